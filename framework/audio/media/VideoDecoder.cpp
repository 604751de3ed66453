#include "framework/audio/media/VideoDecoder.h"

#include "framework/audio/media/VideoDecoderAvailability.h"

namespace VRA::Internal::Media {

bool VideoDecoder::Open(const std::string&)
{
    RequireVideoDecoderAvailable();
}

void VideoDecoder::SeekToStart()
{
    RequireVideoDecoderAvailable();
}

void VideoDecoder::SetAudioStream(int)
{
    RequireVideoDecoderAvailable();
}

void VideoDecoder::SetVideoStream(int)
{
    RequireVideoDecoderAvailable();
}

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>&, double&)
{
    RequireVideoDecoderAvailable();
}

void VideoDecoder::DrainAudio(std::vector<float>&)
{
    RequireVideoDecoderAvailable();
}

}  // namespace VRA::Internal::Media
