#include "framework/renderers/opengl/VudoZITextureBindingState.h"

#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

namespace VRA::Internal::Renderers::VudoZI {

std::optional<std::size_t> VudoZITextureBindingState::EntryIndex(
    metagl::TextureUnit unit, metagl::TextureTarget target) noexcept
{
    std::size_t targetIndex = 0;
    switch (target) {
    case metagl::TextureTarget::TEXTURE_2D:
        targetIndex = 0;
        break;
    case metagl::TextureTarget::TEXTURE_CUBE_MAP:
        targetIndex = 1;
        break;
    case metagl::TextureTarget::TEXTURE_3D:
        targetIndex = 2;
        break;
    default:
        return std::nullopt;
    }
    const metagl::GLenum token = unit.value();
    if (token < metagl::kTexture0Token || token >= metagl::kTexture0Token + kTrackedUnits) {
        return std::nullopt;
    }
    return (token - metagl::kTexture0Token) * 3 + targetIndex;
}

void VudoZITextureBindingState::Activate(metagl::TextureUnit unit)
{
    if (activeUnit_ == unit.value()) {
        return;
    }
    metagl::glActiveTexture(unit);
    activeUnit_ = unit.value();
}

void VudoZITextureBindingState::Bind(metagl::TextureUnit unit, metagl::TextureTarget target, unsigned name)
{
    Activate(unit);
    const std::optional<std::size_t> index = EntryIndex(unit, target);
    if (!index) {
        Invalidate();
        ++bindCount_;
        metagl::glBindTexture(target, metagl::TextureId{name});
        return;
    }
    Entry& entry = entries_[*index];
    if (entry.known && entry.name == name) {
        return;
    }
    metagl::glBindTexture(target, metagl::TextureId{name});
    entry = Entry{name, true};
    ++bindCount_;
}

void VudoZITextureBindingState::Invalidate() noexcept
{
    entries_.fill(Entry{});
    activeUnit_ = 0;
    ++generation_;
}

std::uint64_t VudoZITextureBindingState::Generation() const noexcept
{
    return generation_;
}

void VudoZITextureBindingState::Forget(unsigned name) noexcept
{
    if (name == 0) {
        return;
    }
    for (Entry& entry : entries_) {
        if (entry.known && entry.name == name) {
            entry.known = false;
        }
    }
}

void VudoZITextureBindingState::UntrackedBindSent() noexcept
{
    Invalidate();
    ++bindCount_;
}

std::uint64_t VudoZITextureBindingState::BindCount() const noexcept
{
    return bindCount_;
}

}  // namespace VRA::Internal::Renderers::VudoZI
