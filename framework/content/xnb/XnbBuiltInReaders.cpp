#include "framework/content/xnb/XnbBuiltInReaders.h"

#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/xnb/DecimalDateTimeContentTypeReaders.h"
#include "framework/content/xnb/KnownUnsupportedContentTypeReader.h"
#include "framework/content/xnb/MathContentTypeReaders.h"
#include "framework/content/xnb/PrimitiveContentTypeReaders.h"

namespace VRA::Internal::Xnb {

void RegisterAllBuiltInXnbReaders()
{
    const Microsoft::Xna::Framework::Content::detail::BuiltinXnbRegistrationScope scope;
    RegisterPrimitiveXnbReaders();
    RegisterMathXnbReaders();
    RegisterDecimalDateTimeXnbReaders();
    // The curve, texture, sprite font, audio, video, effect, model and effect
    // material families take their places here once their readers exist.
    Microsoft::Xna::Framework::Content::RegisterKnownUnsupportedXnbReaders();
    Microsoft::Xna::Framework::Content::detail::NoteEveryBuiltinXnbReaderRegistered();
}

}  // namespace VRA::Internal::Xnb

namespace Microsoft::Xna::Framework::Content::detail {

void RegisterEveryBuiltinXnbReader()
{
    RegisterDeclaredXnbReaders(&VRA::Internal::Xnb::RegisterAllBuiltInXnbReaders);
}

}  // namespace Microsoft::Xna::Framework::Content::detail
