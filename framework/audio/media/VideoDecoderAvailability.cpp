#include "framework/audio/media/VideoDecoderAvailability.h"

#include "runtime/NotSupportedException.h"

namespace VRA::Internal::Media {

bool IsVideoDecoderAvailable() noexcept
{
    return false;
}

void RequireVideoDecoderAvailable()
{
    throw System::NotSupportedException(
        "Video playback is unavailable because VRA was built without the optional FFmpeg video backend. "
        "Configure with -DVRA_ENABLE_VIDEO=ON, or use AUTO with all required FFmpeg development packages "
        "installed.");
}

}  // namespace VRA::Internal::Media
