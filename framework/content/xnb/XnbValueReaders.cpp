#include "framework/content/xnb/XnbValueReaders.h"

#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/xnb/MathContentTypeReaders.h"
#include "framework/content/xnb/PrimitiveContentTypeReaders.h"

namespace Microsoft::Xna::Framework::Content::detail {

namespace {

void RegisterPrimitiveAndMathXnbReaders()
{
    VRA::Internal::Xnb::RegisterPrimitiveXnbReaders();
    VRA::Internal::Xnb::RegisterMathXnbReaders();
}

}  // namespace

void RegisterValueXnbReaders()
{
    RegisterDeclaredXnbReaders(&RegisterPrimitiveAndMathXnbReaders);
}

}  // namespace Microsoft::Xna::Framework::Content::detail
