#include "framework/content/xnb/KnownUnsupportedContentTypeReader.h"

#include "framework/content/ContentLoadException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Content {

KnownUnsupportedContentTypeReader::KnownUnsupportedContentTypeReader(
    std::string readerName, UnsupportedContentReaderReason reason)
    : ContentTypeReaderBase(std::move(readerName))
    , reason_(reason)
{
}

std::any KnownUnsupportedContentTypeReader::ReadUntyped(ContentReader&, std::any)
{
    const char* why = reason_ == UnsupportedContentReaderReason::CompiledPlatformShaderBytecode
        ? "compiled platform shader bytecode is not supported; see docs/fx-compiled-effects.md"
        : "reason unspecified";
    throw ContentLoadException("The '" + getTargetTypeNameProperty()
        + "' content type reader is recognized but not supported by VRA (" + why + ").");
}

void RegisterKnownUnsupportedXnbReaders() {}

}  // namespace Microsoft::Xna::Framework::Content
