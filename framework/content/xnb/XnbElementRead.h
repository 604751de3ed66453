#pragma once

#include "framework/content/ContentReader.h"
#include "framework/content/ContentTypeReaderBase.h"
#include "framework/content/xnb/ContentTypeReader.h"

#include <memory>
#include <optional>
#include <string>

namespace VRA::Internal::Xnb::Detail {

// A new reader from the registry; ContentLoadException when none is registered.
std::unique_ptr<Microsoft::Xna::Framework::Content::ContentTypeReaderBase> RequireReader(const std::string& readerName);

// The reader of inline elements of E, created once per collection read; none
// for elements that are always read as objects.
template <typename E>
std::unique_ptr<Microsoft::Xna::Framework::Content::ContentTypeReaderBase> RequireInlineElementReader(
    const std::string& readerName)
{
    if constexpr (Microsoft::Xna::Framework::Content::detail::IsXnbValueType<E>::value) {
        return RequireReader(readerName);
    } else {
        return nullptr;
    }
}

// One element of a nullable or collection: inline when its reader reads a value
// type, otherwise an object behind a reader index (0 gives E's default).
template <typename E>
E ReadXnbElement(Microsoft::Xna::Framework::Content::ContentReader& input,
    Microsoft::Xna::Framework::Content::ContentTypeReaderBase* inlineReader)
{
    if (inlineReader != nullptr && inlineReader->TargetIsValueType()) {
        return input.InvokeReader<E>(*inlineReader, std::nullopt);
    }
    return input.InnerReadObject<E>(std::nullopt);
}

}  // namespace VRA::Internal::Xnb::Detail
