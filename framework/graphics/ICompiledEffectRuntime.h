#pragma once

namespace VRA::Internal::Renderers {

// The runtime of compiled effect data that a renderer makes for an effect;
// the effects add its operations.
class ICompiledEffectRuntime {
public:
    virtual ~ICompiledEffectRuntime() = default;
};

}  // namespace VRA::Internal::Renderers
