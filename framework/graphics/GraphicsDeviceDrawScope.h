#pragma once

// Internal to the device's draw sources: the mark that one draw of the device
// is running.

#include "framework/graphics/GraphicsDevice.h"

namespace Microsoft::Xna::Framework::Graphics {

// Held for the whole of one public draw call. A second draw while it is held
// (from an effect's fill or a renderer callback) is refused: the running draw
// holds the draw record and pointers into the user-draw scratch, which the
// second draw would write over or reallocate.
class GraphicsDevice::DrawScope {
public:
    explicit DrawScope(GraphicsDevice& device) : device_(device)
    {
        device.ThrowIfDrawInProgress();
        device.drawInProgress_ = true;
    }
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;
    ~DrawScope() { device_.drawInProgress_ = false; }

private:
    GraphicsDevice& device_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
