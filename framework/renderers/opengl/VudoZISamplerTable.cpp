#include "framework/renderers/opengl/VudoZISamplerTable.h"

#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/GlAddressMode.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

constexpr float kUnlimitedLevelOfDetail = 1000.0f;

float MinimumLevelOfDetail(int maxMipLevel) noexcept
{
    return maxMipLevel < 0 || maxMipLevel > 1000 ? kUnlimitedLevelOfDetail : static_cast<float>(maxMipLevel);
}

}  // namespace

bool VudoZISamplerTable::IsTrackedUnit(int unit) noexcept
{
    return unit >= 0 && unit < kUnits;
}

VudoZISamplerTable::Slot& VudoZISamplerTable::SlotOf(int unit)
{
    if (!IsTrackedUnit(unit)) {
        throw std::out_of_range("Sampler unit " + std::to_string(unit) + " is outside 0 to 19.");
    }
    return slots_[static_cast<std::size_t>(unit)];
}

vudozi::Sampler& VudoZISamplerTable::AcquireSampler(int unit)
{
    Slot& slot = SlotOf(unit);
    if (!slot.sampler.is_created()) {
        slot.sampler.create();
        slot.shadow.fill(ShadowValue{});
        slot.bound = false;
    }
    return slot.sampler;
}

bool VudoZISamplerTable::ShadowMatches(Slot& slot, SamplerShadowField field, std::uint32_t bits) const noexcept
{
    ShadowValue& value = slot.shadow[static_cast<std::size_t>(field)];
    if (value.known && value.bits == bits) {
        return true;
    }
    value = ShadowValue{true, bits};
    return false;
}

void VudoZISamplerTable::WriteSamplerParameter(
    int unit, SamplerShadowField field, metagl::SamplerParameter parameter, int value)
{
    vudozi::Sampler& sampler = AcquireSampler(unit);
    if (!ShadowMatches(SlotOf(unit), field, static_cast<std::uint32_t>(value))) {
        sampler.set_parameter(parameter, value);
    }
}

void VudoZISamplerTable::WriteSamplerParameter(
    int unit, SamplerShadowField field, metagl::SamplerParameter parameter, float value)
{
    vudozi::Sampler& sampler = AcquireSampler(unit);
    if (!ShadowMatches(SlotOf(unit), field, std::bit_cast<std::uint32_t>(value))) {
        sampler.set_parameter(parameter, value);
    }
}

void VudoZISamplerTable::BindSamplerToOwnUnit(int unit)
{
    vudozi::Sampler& sampler = AcquireSampler(unit);
    Slot& slot = SlotOf(unit);
    if (!slot.bound) {
        sampler.bind(static_cast<unsigned>(unit));
        slot.bound = true;
    }
}

void VudoZISamplerTable::ApplySamplerAddressW(int unit, int addressW)
{
    if (metagl::IsContextLost() || !IsTrackedUnit(unit)) {
        return;
    }
    WriteSamplerParameter(
        unit, SamplerShadowField::WrapR, metagl::SamplerParameter::TEXTURE_WRAP_R, ToGlAddressMode(addressW));
    BindSamplerToOwnUnit(unit);
}

void VudoZISamplerTable::ApplySamplerMipState(int unit, int maxMipLevel, float mipMapLevelOfDetailBias)
{
    if (metagl::IsContextLost() || !IsTrackedUnit(unit)) {
        return;
    }
    WriteSamplerParameter(unit, SamplerShadowField::MinLod, metagl::SamplerParameter::TEXTURE_MIN_LOD,
        MinimumLevelOfDetail(maxMipLevel));
    if (ActiveGlProfile() == GlProfile::OpenGL33Core) {
        WriteSamplerParameter(unit, SamplerShadowField::LodBias, metagl::SamplerParameter::TEXTURE_LOD_BIAS,
            mipMapLevelOfDetailBias);
    }
    BindSamplerToOwnUnit(unit);
}

void VudoZISamplerTable::ForgetGlNames() noexcept
{
    for (Slot& slot : slots_) {
        slot.sampler.reset_handle_no_gl();
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
