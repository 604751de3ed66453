#pragma once

#include <cstddef>
#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class Texture;
}

namespace VRA::Internal::Renderers {

struct CompiledEffectDescription;
struct CompiledEffectDeviceState;
struct CompiledEffectPassStateChanges;

// The renderer object of one compiled effect, owned by its Effect.
class ICompiledEffectRuntime {
public:
    virtual ~ICompiledEffectRuntime() = default;

    // An independent runtime with the same state, or null.
    virtual std::unique_ptr<ICompiledEffectRuntime> Clone() const = 0;
    // Valid while the runtime lives.
    virtual const CompiledEffectDescription& GetDescription() const = 0;
    virtual void SetTechnique(unsigned techniqueIndex) = 0;
    // Copies a parameter's value cells.
    virtual void SetParameterValue(unsigned runtimeIndex, const void* bytes, std::size_t size) = 0;
    virtual void SetParameterTexture(unsigned runtimeIndex, Microsoft::Xna::Framework::Graphics::Texture* texture) = 0;
    // Makes the pass current for the next draws and reports the states it asks for.
    virtual void ApplyPass(unsigned pass, const CompiledEffectDeviceState& deviceState,
                           CompiledEffectPassStateChanges& changes) = 0;
};

}  // namespace VRA::Internal::Renderers
