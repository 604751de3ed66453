#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// Held by a device for as long as it lives; resources keep weak references to
// it, so they can tell a live device from a destroyed one, even from a new
// device that happens to reuse the old one's address.
struct GraphicsDeviceLifetime {
    std::uint64_t deviceId = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
