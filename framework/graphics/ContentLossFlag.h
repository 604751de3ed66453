#pragma once

#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsResource;

// The content-lost state of a dynamic buffer: set by a context loss or by
// finding the device gone or not Normal, cleared by an upload.
class ContentLossFlag {
public:
    void Notify(System::Object* sender, const System::EventHandler<System::EventArgs>& contentLost);
    void Clear() { lost_ = false; }
    // Latches: once the device check fails the flag stays set until cleared.
    bool IsLost(const GraphicsResource& resource) const;

private:
    mutable bool lost_ = false;
};

}  // namespace Microsoft::Xna::Framework::Graphics
