#pragma once

#include "framework/renderers/opengl/AnisotropyLimits.h"
#include "framework/renderers/opengl/SamplerShadowField.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/vudozi/Sampler.h"

#include <array>
#include <cstdint>
#include <optional>

namespace VRA::Internal::Renderers::VudoZI {

// One GL sampler object per texture unit 0 to 19, each with a shadow of the
// values it holds, so that re-applying unchanged states makes no GL call.
// Samplers are made on first use; a new sampler starts with a clear shadow.
class VudoZISamplerTable {
public:
    static constexpr int kUnits = 20;

    [[nodiscard]] static bool IsTrackedUnit(int unit) noexcept;

    // Throws std::out_of_range for a unit outside 0 to 19.
    vudozi::Sampler& AcquireSampler(int unit);
    void WriteSamplerParameter(int unit, SamplerShadowField field, metagl::SamplerParameter parameter, int value);
    void WriteSamplerParameter(int unit, SamplerShadowField field, metagl::SamplerParameter parameter, float value);
    void BindSamplerToOwnUnit(int unit);

    // Nothing while the context is lost or for a unit outside 0 to 19 (so for
    // the three below). Filters and anisotropy from the XNA filter, wrap S, T
    // and R from U and V, the full LOD range, no bias, no comparison; the
    // mip-state and W calls that follow then override LOD, bias and wrap R.
    void ApplySamplerState(int unit, int filter, int addressU, int addressV, int maxAnisotropy);
    void ApplySamplerAddressW(int unit, int addressW);
    // The XNA maximum mip level is GL's minimum level of detail; the bias is
    // written only on OpenGL 3.3 core, the one dialect with a sampler bias.
    void ApplySamplerMipState(int unit, int maxMipLevel, float mipMapLevelOfDetailBias);

    // The context is gone: drop every sampler name, and what was known of the
    // context, without GL.
    void ForgetGlNames() noexcept;

private:
    struct ShadowValue {
        bool known = false;
        std::uint32_t bits = 0;
    };

    struct Slot {
        vudozi::Sampler sampler;
        std::array<ShadowValue, kSamplerShadowFieldCount> shadow{};
        bool bound = false;
    };

    Slot& SlotOf(int unit);
    void TraceAppliedSampler(int unit, int filter);
    // Asked of the context once per context generation.
    const AnisotropyLimits& Anisotropy();
    // True when the field already holds these bits; records them otherwise.
    [[nodiscard]] bool ShadowMatches(Slot& slot, SamplerShadowField field, std::uint32_t bits) const noexcept;

    std::array<Slot, kUnits> slots_;
    std::optional<AnisotropyLimits> anisotropy_;
    std::uint64_t anisotropyGeneration_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
