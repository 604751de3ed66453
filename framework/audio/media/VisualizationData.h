#pragma once

#include <array>

namespace Microsoft::Xna::Framework::Media {

// The newest samples of the mix and their spectrum, as the media player
// reports them.
struct VisualizationData {
    static constexpr int Size = 256;

    std::array<float, Size> frequencies{};
    std::array<float, Size> samples{};
};

}  // namespace Microsoft::Xna::Framework::Media
