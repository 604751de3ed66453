#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectFrameworkPreflight.h"
#include "framework/graphics/GraphicsCapability.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ICompiledEffectRuntime.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/StockCloneParameterSnapshot.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <cstring>
#include <stdexcept>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

constexpr std::size_t kMaxEffectBytecode = 64u * 1024 * 1024;

bool isMgfxContainer(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "MGFX", 4) == 0;
}

}  // namespace

Effect::Effect(GraphicsDevice& device, const std::vector<std::uint8_t>& effectCode) : GraphicsResource(&device)
{
    if (effectCode.empty()) {
        throw System::ArgumentException("Compiled effect bytecode must not be empty.", "effectCode");
    }
    if (effectCode.size() > kMaxEffectBytecode) {
        throw System::ArgumentException("Compiled effect bytecode exceeds VRA's 64 MiB safety limit.", "effectCode");
    }
    if (isMgfxContainer(effectCode)) {
        throw System::NotSupportedException(
            "The supplied bytes are an MGFX effect. Effect(GraphicsDevice, byte[]) currently accepts XNA Direct3D 9 "
            "Effect Framework bytecode (.fxb/XNB), not the distinct MGFX container format.");
    }
    if (!VRA::Internal::Graphics::EffectFrameworkPreflight(effectCode).Run()) {
        throw System::ArgumentException(
            "Compiled effect bytecode does not contain a structurally valid XNA Direct3D 9 Effect Framework header.",
            "effectCode");
    }
    if (!device.SupportsCapability(VRA::GraphicsCapability::CompiledEffects)) {
        throw System::NotSupportedException(
            "The active graphics renderer does not support compiled XNA Effect Framework bytecode "
            "(GraphicsCapability::CompiledEffects is false).");
    }
    try {
        compiledRuntime_ = device.GetRenderer()->CreateCompiledEffect(effectCode.data(), effectCode.size());
    } catch (const std::runtime_error& error) {
        throw System::InvalidOperationException(error.what());
    }
    if (!compiledRuntime_) {
        throw System::InvalidOperationException(
            "The active graphics renderer advertised compiled effects but failed to create a compiled-effect runtime.");
    }
    buildCompiledObjectGraph();
}

}  // namespace Microsoft::Xna::Framework::Graphics
