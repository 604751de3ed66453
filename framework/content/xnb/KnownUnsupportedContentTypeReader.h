#pragma once

#include "framework/content/ContentTypeReaderBase.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Content {

enum class UnsupportedContentReaderReason : std::int32_t {
    CompiledPlatformShaderBytecode = 0,
    Unspecified = 1,
};

// Stands for a reader name that is recognised but refused: every read fails
// with a message naming it and why.
class KnownUnsupportedContentTypeReader final : public ContentTypeReaderBase {
public:
    KnownUnsupportedContentTypeReader(std::string readerName, UnsupportedContentReaderReason reason);

    std::any ReadUntyped(ContentReader& input, std::any existingInstance) override;

private:
    UnsupportedContentReaderReason reason_;
};

// No reader name is refused this way at present; the step keeps its place in
// the built-in registration.
void RegisterKnownUnsupportedXnbReaders();

}  // namespace Microsoft::Xna::Framework::Content
