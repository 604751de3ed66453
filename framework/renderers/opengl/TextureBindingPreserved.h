#pragma once

#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <memory>

namespace VRA::Internal::Renderers::VudoZI {

// For work that binds textures behind the binding record (creating default
// textures): at its end the record is invalidated and the unit and texture
// that were active before are bound again.
class TextureBindingPreserved {
public:
    // Reads the active unit and what it has bound to target (2D or cube map).
    TextureBindingPreserved(metagl::TextureTarget target, std::shared_ptr<VudoZITextureBindingState> bindingState);
    ~TextureBindingPreserved();
    TextureBindingPreserved(const TextureBindingPreserved&) = delete;
    TextureBindingPreserved& operator=(const TextureBindingPreserved&) = delete;

private:
    metagl::TextureTarget target_;
    unsigned unitToken_ = 0;
    unsigned texture_ = 0;
    std::shared_ptr<VudoZITextureBindingState> bindingState_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
