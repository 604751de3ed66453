#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/metagl/StrongIds.h"

#include <array>
#include <cstdint>
#include <optional>

namespace VRA::Internal::Renderers::VudoZI {

// What the renderer believes is bound on texture units 0 to 19 for the 2D,
// cube and 3D targets, so that binds that change nothing are skipped. A cache
// of GL state: code that binds behind its back must say so.
class VudoZITextureBindingState {
public:
    static constexpr unsigned kTrackedUnits = 20;

    // Selects the unit unless it is already active; binds only when the entry
    // is unknown or differs.
    void Bind(metagl::TextureUnit unit, metagl::TextureTarget target, unsigned name);
    void Activate(metagl::TextureUnit unit);
    // Forgets the bindings and the active unit.
    void Invalidate() noexcept;
    // Entries holding this name become unknown; 0 is never forgotten.
    void Forget(unsigned name) noexcept;
    // For a glBindTexture made without the record.
    void UntrackedBindSent() noexcept;
    [[nodiscard]] std::uint64_t BindCount() const noexcept;
    // Grows by one at every Invalidate, so holders of a cached answer can tell.
    [[nodiscard]] std::uint64_t Generation() const noexcept;

private:
    struct Entry {
        unsigned name = 0;
        bool known = false;
    };

    [[nodiscard]] static std::optional<std::size_t> EntryIndex(
        metagl::TextureUnit unit, metagl::TextureTarget target) noexcept;

    std::array<Entry, kTrackedUnits * 3> entries_{};
    // GL's token of the active unit; 0 while unknown.
    metagl::GLenum activeUnit_ = 0;
    std::uint64_t bindCount_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
