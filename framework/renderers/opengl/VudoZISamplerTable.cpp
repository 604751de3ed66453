#include "framework/renderers/opengl/VudoZISamplerTable.h"

#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/AnisotropyLimits.h"
#include "framework/renderers/opengl/DeferredGlErrors.h"
#include "framework/renderers/opengl/GlAddressMode.h"
#include "framework/renderers/opengl/GlTraceChannels.h"
#include "framework/renderers/opengl/XnaTextureFilter.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"

#include <bit>
#include <sstream>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

constexpr float kUnlimitedLevelOfDetail = 1000.0f;
constexpr int kGlNone = 0;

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

void VudoZISamplerTable::ApplySamplerState(int unit, int filter, int addressU, int addressV, int maxAnisotropy)
{
    if (metagl::IsContextLost() || !IsTrackedUnit(unit)) {
        return;
    }
    using metagl::SamplerParameter;
    const GlTextureFilters filters = ToGlTextureFilters(filter);
    WriteSamplerParameter(unit, SamplerShadowField::MinFilter, SamplerParameter::TEXTURE_MIN_FILTER, filters.minFilter);
    WriteSamplerParameter(unit, SamplerShadowField::MagFilter, SamplerParameter::TEXTURE_MAG_FILTER, filters.magFilter);
    const AnisotropyLimits& anisotropy = Anisotropy();
    if (anisotropy.supported) {
        WriteSamplerParameter(unit, SamplerShadowField::MaxAnisotropy, SamplerParameter::TEXTURE_MAX_ANISOTROPY,
            SamplerAnisotropyFor(filter, maxAnisotropy, anisotropy));
    }
    WriteSamplerParameter(unit, SamplerShadowField::WrapS, SamplerParameter::TEXTURE_WRAP_S, ToGlAddressMode(addressU));
    WriteSamplerParameter(unit, SamplerShadowField::WrapT, SamplerParameter::TEXTURE_WRAP_T, ToGlAddressMode(addressV));
    WriteSamplerParameter(unit, SamplerShadowField::WrapR, SamplerParameter::TEXTURE_WRAP_R, ToGlAddressMode(addressU));
    WriteSamplerParameter(unit, SamplerShadowField::MinLod, SamplerParameter::TEXTURE_MIN_LOD, 0.0f);
    WriteSamplerParameter(unit, SamplerShadowField::MaxLod, SamplerParameter::TEXTURE_MAX_LOD, kUnlimitedLevelOfDetail);
    if (ActiveGlProfile() == GlProfile::OpenGL33Core) {
        WriteSamplerParameter(unit, SamplerShadowField::LodBias, SamplerParameter::TEXTURE_LOD_BIAS, 0.0f);
    }
    WriteSamplerParameter(unit, SamplerShadowField::CompareMode, SamplerParameter::TEXTURE_COMPARE_MODE, kGlNone);
    BindSamplerToOwnUnit(unit);
    TraceAppliedSampler(unit, filter);
}

const AnisotropyLimits& VudoZISamplerTable::Anisotropy()
{
    const std::uint64_t generation = metagl::GetContextGeneration();
    if (!anisotropy_ || anisotropyGeneration_ != generation) {
        anisotropy_ = QueryAnisotropyLimits();
        anisotropyGeneration_ = generation;
    }
    return *anisotropy_;
}

void VudoZISamplerTable::TraceAppliedSampler(int unit, int filter)
{
    if (!SamplerTraceEnabled()) {
        return;
    }
    // Pending errors belong to the application and stay pending; what the
    // read-back raises is the trace's own.
    DeferredGlErrors::Defer();
    const vudozi::Sampler& sampler = AcquireSampler(unit);
    auto integer = [&sampler](metagl::SamplerParameter parameter) {
        int value = 0;
        sampler.get_parameter_iv(parameter, &value);
        return value;
    };
    const int minFilter = integer(metagl::SamplerParameter::TEXTURE_MIN_FILTER);
    const int magFilter = integer(metagl::SamplerParameter::TEXTURE_MAG_FILTER);
    const int wrapS = integer(metagl::SamplerParameter::TEXTURE_WRAP_S);
    const int wrapT = integer(metagl::SamplerParameter::TEXTURE_WRAP_T);
    float anisotropy = 1.0f;
    if (Anisotropy().supported) {
        sampler.get_parameter_fv(metagl::SamplerParameter::TEXTURE_MAX_ANISOTROPY, &anisotropy);
    }
    DeferredGlErrors::DiscardFresh();

    std::ostringstream detail;
    detail << "slot=" << unit << " ordinal=" << filter << '(' << TextureFilterName(filter) << ')' << std::hex
           << " min=0x" << minFilter << " mag=0x" << magFilter << " wrapS=0x" << wrapS << " wrapT=0x" << wrapT
           << std::dec << " aniso=" << static_cast<double>(anisotropy)
           << " minUsesMipChain=" << int(IsMipmappingMinFilter(minFilter));
    SamplerTrace("apply-sampler", detail.str());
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
    anisotropy_.reset();
}

}  // namespace VRA::Internal::Renderers::VudoZI
