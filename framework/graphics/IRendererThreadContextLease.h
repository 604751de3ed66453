#pragma once

namespace VRA::Internal::Renderers {

// Holding one keeps the renderer's context current on this thread; destroying
// it releases the lease.
class IRendererThreadContextLease {
public:
    virtual ~IRendererThreadContextLease() = default;
};

}  // namespace VRA::Internal::Renderers
