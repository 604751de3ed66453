#pragma once

#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/xnb/ContentTypeReader.h"
#include "framework/content/xnb/XnbElementRead.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VRA::Internal::Xnb {

// For the target type name of the element type: the list reader's registry
// name and the target type name it reports.
std::string ListReaderName(const std::string& elementTypeName);
std::string ListTargetTypeName(const std::string& elementTypeName);

// Room reserved ahead of the elements: a declared count is only a claim until
// the elements have been read.
inline constexpr int kMaxElementsReservedAhead = 4096;

// A count, then the elements, appended to the existing list. A count of 0 or
// less reads nothing more.
template <typename T>
class ListReader final : public Microsoft::Xna::Framework::Content::ContentTypeReader<std::vector<T>> {
public:
    ListReader(std::string targetTypeName, std::string elementReaderName)
        : Microsoft::Xna::Framework::Content::ContentTypeReader<std::vector<T>>(std::move(targetTypeName))
        , elementReaderName_(std::move(elementReaderName))
    {
    }

    bool getCanDeserializeIntoExistingObjectProperty() const override { return true; }

    std::vector<T> Read(Microsoft::Xna::Framework::Content::ContentReader& input,
        std::optional<std::vector<T>> existingInstance) override
    {
        const int count = input.ReadInt32();
        std::vector<T> result = existingInstance ? std::move(*existingInstance) : std::vector<T>();
        if (count <= 0) {
            return result;
        }
        input.CheckCollectionElementCount(count, this->getTargetTypeNameProperty());
        result.reserve(result.size() + static_cast<std::size_t>(std::min(count, kMaxElementsReservedAhead)));
        const auto elementReader = Detail::RequireInlineElementReader<T>(elementReaderName_);
        for (int index = 0; index < count; ++index) {
            result.push_back(Detail::ReadXnbElement<T>(input, elementReader.get()));
        }
        return result;
    }

private:
    std::string elementReaderName_;
};

template <typename T>
void RegisterListXnbReader(const std::string& elementTypeName, const std::string& elementReaderName)
{
    Microsoft::Xna::Framework::Content::ContentTypeReaderManager::AddTypeCreator(
        ListReaderName(elementTypeName), [elementTypeName, elementReaderName] {
            return std::make_unique<ListReader<T>>(ListTargetTypeName(elementTypeName), elementReaderName);
        });
}

}  // namespace VRA::Internal::Xnb
