#include "framework/audio/media/VideoDecoderAvailability.h"

#include "runtime/NotSupportedException.h"

namespace VRA::Internal::Media {

bool IsVideoDecoderAvailable() noexcept
{
    return false;
}

void RequireVideoDecoderAvailable()
{
    // Names no build switch: this system has no decoder to switch on.
    throw System::NotSupportedException("Video playback is unavailable: this build has no video decoder.");
}

}  // namespace VRA::Internal::Media
