#pragma once

#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/xnb/ContentTypeReader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace VRA::Internal::Xnb {

// A reader of one fixed-layout value: `Decode` is a read of the content reader
// (a member such as &BinaryReader::ReadInt32) or a function taking it. The
// existing instance plays no part.
template <typename T, auto Decode>
class ValueReader final : public Microsoft::Xna::Framework::Content::ContentTypeReader<T> {
public:
    explicit ValueReader(std::string targetTypeName)
        : Microsoft::Xna::Framework::Content::ContentTypeReader<T>(std::move(targetTypeName))
    {
    }

    T Read(Microsoft::Xna::Framework::Content::ContentReader& input, std::optional<T>) override
    {
        return std::invoke(Decode, input);
    }
};

// Built-in readers are named "Microsoft.Xna.Framework.Content." + their class.
inline std::string BuiltInReaderName(const std::string& className)
{
    return "Microsoft.Xna.Framework.Content." + className;
}

template <typename Reader>
void RegisterValueReader(const std::string& readerName, const std::string& targetTypeName)
{
    Microsoft::Xna::Framework::Content::ContentTypeReaderManager::AddTypeCreator(
        readerName, [targetTypeName] { return std::make_unique<Reader>(targetTypeName); });
}

}  // namespace VRA::Internal::Xnb
