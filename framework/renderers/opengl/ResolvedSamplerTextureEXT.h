#pragma once

#include "framework/graphics/ITexture3DRenderer.h"
#include "framework/graphics/ITextureCubeRenderer.h"
#include "framework/graphics/ITextureRenderer.h"

#include <memory>

namespace VRA::Internal::Renderers::VudoZI {

// The renderer object behind a texture, when an OpenGL renderer made it; at
// most one kind is set, and the owner keeps it alive.
struct ResolvedSamplerTextureEXT {
    ITextureRenderer* texture2D = nullptr;
    std::shared_ptr<ITextureRenderer> texture2DOwner;
    ITexture3DRenderer* texture3D = nullptr;
    std::shared_ptr<ITexture3DRenderer> texture3DOwner;
    ITextureCubeRenderer* textureCube = nullptr;
    std::shared_ptr<ITextureCubeRenderer> textureCubeOwner;

    [[nodiscard]] bool Resolved() const noexcept
    {
        return texture2D != nullptr || texture3D != nullptr || textureCube != nullptr;
    }
};

}  // namespace VRA::Internal::Renderers::VudoZI
