#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// The service pass of the audio and media framework, run by the game once per
// update.
class FrameworkDispatcher {
public:
    FrameworkDispatcher() = delete;

    static void Update();
    // Passes run so far in this process.
    static std::uint64_t GetUpdateCountEXT();
};

}  // namespace Microsoft::Xna::Framework
