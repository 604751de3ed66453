#pragma once

#include "framework/renderers/opengl/RenderTargetColorStorage.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"

#include <memory>

namespace VRA::Internal::Renderers::VudoZI {

// The multisample count a render target of this storage gets: 0, 2 or 4,
// never more than requested nor than the format allows. 16-bit normalized
// storages must also survive a real multisample resolve on this context,
// which some drivers get wrong; a failed probe means no multisampling.
[[nodiscard]] int ClampRenderTargetSamples(const RenderTargetColorStorage& storage, int requested, bool cube,
    const std::shared_ptr<VudoZITextureBindingState>& bindingState);

}  // namespace VRA::Internal::Renderers::VudoZI
