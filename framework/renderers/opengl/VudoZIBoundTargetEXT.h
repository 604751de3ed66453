#pragma once

#include <array>
#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

class VudoZIRenderTargetRenderer;
class VudoZIRenderTargetCubeRenderer;

// What the renderer has bound for drawing; null targets and a 0 x 0 size
// while the back buffer is bound. Filled by the render-target code on every
// change of render targets.
struct VudoZIBoundTargetEXT {
    struct Slot {
        const VudoZIRenderTargetRenderer* target2D = nullptr;
        const VudoZIRenderTargetCubeRenderer* targetCube = nullptr;
        std::int32_t face = 0;
    };

    static constexpr std::size_t kSlotCount = 4;

    const VudoZIRenderTargetRenderer* current2D = nullptr;
    const VudoZIRenderTargetCubeRenderer* currentCube = nullptr;
    std::array<Slot, kSlotCount> slots{};
    std::int32_t attachmentCount = 0;
    std::uint32_t multipleTargetFramebuffer = 0;
    std::int32_t depthFormat = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    // A target being destroyed leaves the record: as the current target and
    // from every attachment slot; with no slot left the attachments end.
    void Forget(const VudoZIRenderTargetRenderer* target) noexcept;
    void Forget(const VudoZIRenderTargetCubeRenderer* target) noexcept;

private:
    [[nodiscard]] int UsedSlotCount() const noexcept;
    void EndAttachmentsWhenNoSlotHolds(int slotCount) noexcept;
};

}  // namespace VRA::Internal::Renderers::VudoZI
