#pragma once

namespace VRA::Internal::Graphics {

// A resource whose GPU content goes with the GL context (render targets,
// dynamic buffers).
class IContentLosable {
public:
    virtual ~IContentLosable() = default;

    // Marks the content lost and raises the resource's own content-lost event.
    virtual void NotifyContentLostEXT() = 0;
    virtual void ClearContentLostEXT() = 0;
};

}  // namespace VRA::Internal::Graphics
