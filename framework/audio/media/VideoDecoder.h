#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Internal::Media {

// The decoding seam. Without a decoder back end every operation but Close
// raises the playback-unavailable NotSupportedException.
class VideoDecoder {
public:
    VideoDecoder() = default;
    ~VideoDecoder() = default;
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    bool Open(const std::string& path);
    void SeekToStart();
    void SetAudioStream(int index);
    void SetVideoStream(int index);
    bool NextFrame(std::vector<std::uint8_t>& rgbaPixels, double& seconds);
    void DrainAudio(std::vector<float>& samples);
    void Close() noexcept {}
};

}  // namespace VRA::Internal::Media
