#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers {

class IRenderTargetRenderer;
class IRenderTargetCubeRenderer;

// One bound colour target of a multiple-render-target set.
struct RenderTargetBindingDescriptor {
    static constexpr std::int32_t Texture2DKind = 0;

    std::int32_t kind = Texture2DKind;
    IRenderTargetRenderer* renderTarget = nullptr;
    IRenderTargetCubeRenderer* renderTargetCube = nullptr;
    std::int32_t cubeFace = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t multiSampleCount = 0;
};

}  // namespace VRA::Internal::Renderers
