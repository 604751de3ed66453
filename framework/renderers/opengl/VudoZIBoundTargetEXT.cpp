#include "framework/renderers/opengl/VudoZIBoundTargetEXT.h"

#include <algorithm>

namespace VRA::Internal::Renderers::VudoZI {

int VudoZIBoundTargetEXT::UsedSlotCount() const noexcept
{
    return std::clamp(attachmentCount, 0, static_cast<int>(kSlotCount));
}

void VudoZIBoundTargetEXT::EndAttachmentsWhenNoSlotHolds(int slotCount) noexcept
{
    const bool anyHeld = std::any_of(slots.begin(), slots.begin() + slotCount,
        [](const Slot& slot) { return slot.target2D != nullptr || slot.targetCube != nullptr; });
    if (slotCount > 0 && !anyHeld) {
        attachmentCount = 0;
        multipleTargetFramebuffer = 0;
        width = 0;
        height = 0;
    }
}

void VudoZIBoundTargetEXT::Forget(const VudoZIRenderTargetRenderer* target) noexcept
{
    if (current2D == target) {
        current2D = nullptr;
        width = 0;
        height = 0;
    }
    const int slotCount = UsedSlotCount();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slots[static_cast<std::size_t>(slot)].target2D == target) {
            slots[static_cast<std::size_t>(slot)] = {};
        }
    }
    EndAttachmentsWhenNoSlotHolds(slotCount);
}

void VudoZIBoundTargetEXT::Forget(const VudoZIRenderTargetCubeRenderer* target) noexcept
{
    if (currentCube == target) {
        currentCube = nullptr;
        width = 0;
        height = 0;
    }
    const int slotCount = UsedSlotCount();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slots[static_cast<std::size_t>(slot)].targetCube == target) {
            slots[static_cast<std::size_t>(slot)] = {};
        }
    }
    EndAttachmentsWhenNoSlotHolds(slotCount);
}

}  // namespace VRA::Internal::Renderers::VudoZI
