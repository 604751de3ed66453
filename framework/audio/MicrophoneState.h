#pragma once

namespace Microsoft::Xna::Framework::Audio {

enum class MicrophoneState {
    Started = 0,
    Stopped = 1,
};

}  // namespace Microsoft::Xna::Framework::Audio
