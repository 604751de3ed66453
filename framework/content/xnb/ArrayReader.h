#pragma once

#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/xnb/ContentTypeReader.h"
#include "framework/content/xnb/ListReader.h"
#include "framework/content/xnb/XnbElementRead.h"
#include "runtime/OverflowException.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VRA::Internal::Xnb {

std::string ArrayReaderName(const std::string& elementTypeName);

// A count, then exactly that many elements; an existing vector only lends its
// storage. The element reader is required even for an empty array.
template <typename T>
class ArrayReader final : public Microsoft::Xna::Framework::Content::ContentTypeReader<std::vector<T>> {
public:
    ArrayReader(std::string targetTypeName, std::string elementReaderName)
        : Microsoft::Xna::Framework::Content::ContentTypeReader<std::vector<T>>(std::move(targetTypeName))
        , elementReaderName_(std::move(elementReaderName))
    {
    }

    std::vector<T> Read(Microsoft::Xna::Framework::Content::ContentReader& input,
        std::optional<std::vector<T>> existingInstance) override
    {
        const int count = input.ReadInt32();
        if (count < 0) {
            throw System::OverflowException("Arithmetic operation resulted in an overflow.");
        }
        input.CheckCollectionElementCount(count, this->getTargetTypeNameProperty());
        std::vector<T> result = existingInstance ? std::move(*existingInstance) : std::vector<T>();
        // Grown as elements arrive rather than sized from the claim up front.
        result.resize(std::min(result.size(), static_cast<std::size_t>(count)));
        result.reserve(static_cast<std::size_t>(std::min(count, kMaxElementsReservedAhead)));
        const auto elementReader = Detail::RequireReader(elementReaderName_);
        for (int index = 0; index < count; ++index) {
            T element = Detail::ReadXnbElement<T>(input, elementReader.get());
            if (static_cast<std::size_t>(index) < result.size()) {
                result[static_cast<std::size_t>(index)] = std::move(element);
            } else {
                result.push_back(std::move(element));
            }
        }
        return result;
    }

private:
    std::string elementReaderName_;
};

}  // namespace VRA::Internal::Xnb
