#pragma once

#include "framework/renderers/opengl/RenderTargetColorStorage.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"

#include <memory>
#include <optional>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

class VudoZIRenderTargetRenderer;

// Translated shaders sample rows top first while render targets keep theirs
// bottom-up, so each sampler slot gets an upside-down copy of the target it
// samples. A copy is blitted again on every acquisition and reallocated only
// when the target changes size, level count or format.
class CompiledEffectFlippedSources {
public:
    static constexpr int kSlotCount = 20;

    explicit CompiledEffectFlippedSources(const std::shared_ptr<VudoZITextureBindingState>& bindingState);
    CompiledEffectFlippedSources(const CompiledEffectFlippedSources&) = delete;
    CompiledEffectFlippedSources& operator=(const CompiledEffectFlippedSources&) = delete;

    // The slot must be 0 to kSlotCount - 1; the caller has ruled out a target
    // that is bound for drawing. Leaves the framebuffer bindings as they were.
    const VudoZITrackedTexture& Acquire(int slot, const VudoZIRenderTargetRenderer& target);
    // After a context loss: names are dropped without GL calls.
    void ForgetWithoutGl() noexcept;

    // Storage of a copy; none for a format that cannot be copied. Targets of
    // formats without a storage of their own (Bgr565 among them) hold Color.
    [[nodiscard]] static std::optional<RenderTargetColorStorage> StorageFor(int surfaceFormat) noexcept;

private:
    struct FlippedCopy {
        VudoZITrackedTexture texture;
        vudozi::Framebuffer framebuffer;
        bool valid = false;
        int width = 0;
        int height = 0;
        int levelCount = 0;
        int surfaceFormat = 0;
    };

    static void Reallocate(FlippedCopy& copy, int slot, int width, int height, int levelCount, int surfaceFormat,
        const RenderTargetColorStorage& storage);
    void BlitUpsideDown(const FlippedCopy& copy, const VudoZIRenderTargetRenderer& target);

    std::vector<FlippedCopy> copies_;
    vudozi::Framebuffer readFramebuffer_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
