#pragma once

#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/xnb/ContentTypeReader.h"
#include "framework/content/xnb/XnbElementRead.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace VRA::Internal::Xnb {

// For the target type name N of a value type: the nullable reader's registry
// name and the target type name it reports.
std::string NullableReaderName(const std::string& valueTypeName);
std::string NullableTargetTypeName(const std::string& valueTypeName);

// A presence byte, then the value as the reader named `innerReaderName` reads
// it. The inner reader is looked up afresh for each present value, so absent
// values never need it registered.
template <typename T>
class NullableReader final : public Microsoft::Xna::Framework::Content::ContentTypeReader<std::optional<T>> {
public:
    NullableReader(std::string targetTypeName, std::string innerReaderName)
        : Microsoft::Xna::Framework::Content::ContentTypeReader<std::optional<T>>(std::move(targetTypeName))
        , innerReaderName_(std::move(innerReaderName))
    {
    }

    std::optional<T> Read(Microsoft::Xna::Framework::Content::ContentReader& input, std::optional<std::optional<T>>) override
    {
        if (!input.ReadBoolean()) {
            return std::nullopt;
        }
        const auto inner = Detail::RequireReader(innerReaderName_);
        return Detail::ReadXnbElement<T>(input, inner.get());
    }

private:
    std::string innerReaderName_;
};

template <typename T>
void RegisterNullableXnbReader(const std::string& valueTypeName, const std::string& innerReaderName)
{
    Microsoft::Xna::Framework::Content::ContentTypeReaderManager::AddTypeCreator(
        NullableReaderName(valueTypeName), [valueTypeName, innerReaderName] {
            return std::make_unique<NullableReader<T>>(NullableTargetTypeName(valueTypeName), innerReaderName);
        });
}

}  // namespace VRA::Internal::Xnb
