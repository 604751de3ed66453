#pragma once

namespace VRA::Audio::Mix {

// Bounds on what a decoder accepts from an image, so that a damaged header
// cannot make the mixer allocate without limit.
inline constexpr int kMaxDecodedChannels = 8;
inline constexpr int kMaxDecodedRate = 768000;

inline bool IsAcceptedDecodedFormat(int channels, long rate)
{
    return channels >= 1 && channels <= kMaxDecodedChannels && rate >= 1 && rate <= kMaxDecodedRate;
}

}  // namespace VRA::Audio::Mix
