#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/MrtOutputScope.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

bool HasClearFlag(vudozi::ClearFlags flags, vudozi::ClearFlags flag)
{
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(flag)) != 0;
}

}  // namespace

// XNA clears ignore the scissor box and every write mask, so each gate is
// opened for the one GL clear and closed again from the kept state.
void VudoZIRenderer::ClearBuffers(
    vudozi::ClearFlags flags, float r, float g, float b, float a, float depth, int stencil)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    const bool color = HasClearFlag(flags, vudozi::ClearFlags::Color);
    const bool depthCleared = HasClearFlag(flags, vudozi::ClearFlags::Depth);
    const bool stencilCleared = HasClearFlag(flags, vudozi::ClearFlags::Stencil);

    const bool scissorWasOn = device_.is_enabled(metagl::Capability::SCISSOR_TEST);
    if (scissorWasOn) {
        device_.set_scissor_test_enabled(false);
    }
    if (color) {
        device_.set_clear_color(r, g, b, a);
    }
    if (depthCleared) {
        device_.set_clear_depth(depth);
        device_.set_depth_mask(true);
    }
    if (stencilCleared) {
        device_.set_clear_stencil(stencil);
        device_.set_stencil_mask(~0u);
    }
    const bool colorGateOpened = color && HasRestrictedActiveColorWriteMask();
    if (colorGateOpened) {
        ForceAllColorWriteMasks();
    }

    device_.clear(flags);

    if (colorGateOpened) {
        ApplyCurrentColorWriteMasks();
    }
    RestoreWriteMasksAfterClear(depthCleared, stencilCleared);
    if (scissorWasOn) {
        device_.set_scissor_test_enabled(true);
    }
}

void VudoZIRenderer::RestoreWriteMasksAfterClear(bool depth, bool stencil) const
{
    if (depth) {
        device_.set_depth_mask(state_.depthWrite && TargetHasDepth());
    }
    if (!stencil || !state_.stencilEnable) {
        return;
    }
    const auto writeMask = static_cast<unsigned>(state_.stencilWriteMask);
    if (state_.twoSidedConfigured) {
        device_.set_stencil_mask_separate(metagl::CullFace::FRONT, writeMask);
        device_.set_stencil_mask_separate(metagl::CullFace::BACK, writeMask);
    } else {
        device_.set_stencil_mask(writeMask);
    }
}

void VudoZIRenderer::Clear(float r, float g, float b, float a)
{
    ClearBuffers(vudozi::ClearFlags::Color, r, g, b, a, 0.0f, 0);
}

void VudoZIRenderer::ClearDepth(float depth)
{
    ClearBuffers(vudozi::ClearFlags::Depth, 0, 0, 0, 0, depth, 0);
}

void VudoZIRenderer::ClearStencil(int stencil)
{
    ClearBuffers(vudozi::ClearFlags::Stencil, 0, 0, 0, 0, 0.0f, stencil);
}

void VudoZIRenderer::ClearDepthAndStencil(float depth, int stencil)
{
    ClearBuffers(vudozi::ClearFlags::Depth | vudozi::ClearFlags::Stencil, 0, 0, 0, 0, depth, stencil);
}

void VudoZIRenderer::ClearColorAndDepth(float r, float g, float b, float a, float depth)
{
    ClearBuffers(vudozi::ClearFlags::Color | vudozi::ClearFlags::Depth, r, g, b, a, depth, 0);
}

void VudoZIRenderer::ClearColorAndStencil(float r, float g, float b, float a, int stencil)
{
    ClearBuffers(vudozi::ClearFlags::Color | vudozi::ClearFlags::Stencil, r, g, b, a, 0.0f, stencil);
}

void VudoZIRenderer::ClearColorDepthAndStencil(float r, float g, float b, float a, float depth, int stencil)
{
    ClearBuffers(vudozi::ClearFlags::Color | vudozi::ClearFlags::Depth | vudozi::ClearFlags::Stencil, r, g, b, a,
        depth, stencil);
}

void VudoZIRenderer::DiscardRenderTargetColorsEXT(unsigned slots, float r, float g, float b, float a)
{
    if (slots == 0) {
        return;
    }
    const int outputs = std::min(boundTarget_->attachmentCount, 4);
    bool narrowed = false;
    std::array<metagl::DrawBuffer, 4> buffers{};
    for (int i = 0; i < outputs; ++i) {
        const bool selected = (slots & (1u << i)) != 0;
        narrowed = narrowed || !selected;
        buffers[static_cast<std::size_t>(i)] = selected
            ? static_cast<metagl::DrawBuffer>(
                static_cast<std::uint32_t>(metagl::DrawBuffer::COLOR_ATTACHMENT0) + static_cast<std::uint32_t>(i))
            : metagl::DrawBuffer::NONE;
    }
    if (outputs < 2 || !narrowed) {
        Clear(r, g, b, a);
        return;
    }
    metagl::glDrawBuffers(outputs, buffers.data());
    const MrtOutputScope restoreOutputs(outputs);
    Clear(r, g, b, a);
}

}  // namespace VRA::Internal::Renderers::VudoZI
