#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"

#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VraShaderEffect {

std::uint32_t ToParameterClass(unsigned nativeClass)
{
    switch (nativeClass) {
    case 0: return 0;
    case 1: return 1;
    case 2:
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default:
        throw std::runtime_error("Compiled effect: unsupported VraShader parameter class " +
                                 std::to_string(static_cast<std::int32_t>(nativeClass)) + ".");
    }
}

std::uint32_t ToParameterType(unsigned nativeType)
{
    if (nativeType > 9) {
        throw std::runtime_error("Compiled effect: unsupported public VraShader parameter type " +
                                 std::to_string(static_cast<std::int32_t>(nativeType)) + ".");
    }
    return nativeType;
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect
