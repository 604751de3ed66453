#include "framework/audio/media/MediaDisposal.h"

#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Media {

void ThrowIfMediaObjectDisposed(bool isDisposed, const char* objectName)
{
    if (isDisposed) {
        throw System::ObjectDisposedException(objectName, "This object has already been disposed.");
    }
}

}  // namespace Microsoft::Xna::Framework::Media
