#include "framework/renderers/opengl/vrashader_effect/SamplerStateTranslation.h"

#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SamplerStateCollection.h"
#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VraShaderEffect {

namespace {

namespace Xna = Microsoft::Xna::Framework::Graphics;

constexpr unsigned samplerSlotCount = 16;

enum SamplerStateNumber : unsigned {
    TextureState = 4,
    AddressUState = 5,
    AddressVState = 6,
    AddressWState = 7,
    MagFilterState = 9,
    MinFilterState = 10,
    MipFilterState = 11,
    MipMapLodBiasState = 12,
    MaxMipLevelState = 13,
    MaxAnisotropyState = 14,
};

// Direct3D filter numbers: 0 none, 1 point, 2 linear, 3 anisotropic.
struct FilterComponents {
    std::uint32_t mag, min, mip;
};

FilterComponents SplitFilter(Xna::TextureFilter filter)
{
    switch (filter) {
    case Xna::TextureFilter::Linear: return {2, 2, 2};
    case Xna::TextureFilter::Point: return {1, 1, 1};
    case Xna::TextureFilter::Anisotropic: return {3, 3, 3};
    case Xna::TextureFilter::LinearMipPoint: return {2, 2, 1};
    case Xna::TextureFilter::PointMipLinear: return {1, 1, 2};
    case Xna::TextureFilter::MinLinearMagPointMipLinear: return {1, 2, 2};
    case Xna::TextureFilter::MinLinearMagPointMipPoint: return {1, 2, 1};
    case Xna::TextureFilter::MinPointMagLinearMipLinear: return {2, 1, 2};
    case Xna::TextureFilter::MinPointMagLinearMipPoint: return {2, 1, 1};
    }
    throw std::runtime_error("Compiled effect: current sampler filter is invalid.");
}

// Anisotropic counts as linear: XNA has no anisotropic mix of components.
Xna::TextureFilter ToFilter(FilterComponents filter)
{
    if (filter.mag < 1 || filter.mag > 3 || filter.min < 1 || filter.min > 3 || filter.mip > 3) {
        throw std::runtime_error("Compiled effect: unsupported sampler filter component.");
    }
    const bool magLinear = filter.mag >= 2;
    const bool minLinear = filter.min >= 2;
    const bool mipLinear = filter.mip >= 2;
    if (magLinear && minLinear) {
        return mipLinear ? Xna::TextureFilter::Linear : Xna::TextureFilter::LinearMipPoint;
    }
    if (!magLinear && !minLinear) {
        return mipLinear ? Xna::TextureFilter::PointMipLinear : Xna::TextureFilter::Point;
    }
    if (minLinear) {
        return mipLinear ? Xna::TextureFilter::MinLinearMagPointMipLinear
                         : Xna::TextureFilter::MinLinearMagPointMipPoint;
    }
    return mipLinear ? Xna::TextureFilter::MinPointMagLinearMipLinear : Xna::TextureFilter::MinPointMagLinearMipPoint;
}

Xna::TextureAddressMode ToAddressMode(std::uint32_t v)
{
    switch (v) {
    case 1: return Xna::TextureAddressMode::Wrap;
    case 2: return Xna::TextureAddressMode::Mirror;
    case 3: return Xna::TextureAddressMode::Clamp;
    default:
        throw std::runtime_error(
            "Compiled effect: Border and MirrorOnce sampler addressing are not representable by XNA 4.0 "
            "SamplerState.");
    }
}

Xna::SamplerState StartingSamplerState(const CompiledEffectDeviceState& device, bool vertex, unsigned slot)
{
    const Xna::SamplerStateCollection* collection = vertex ? device.vertexSamplerStates : device.samplerStates;
    return collection != nullptr ? Xna::SamplerState((*collection)[static_cast<int>(slot)]) : Xna::SamplerState();
}

Xna::Texture* SamplerTexture(const char* samplerName, const SamplerTextureParameterMap& samplerTextures,
                             const ParameterTextures& textures)
{
    const auto parameter = samplerTextures.find(samplerName != nullptr ? samplerName : "");
    if (parameter == samplerTextures.end() || parameter->second >= textures.size()) {
        return nullptr;
    }
    return textures[parameter->second];
}

class SamplerRegisterTranslator {
public:
    SamplerRegisterTranslator(bool vertex, std::size_t slotLimit, const SamplerTextureParameterMap& samplerTextures,
                              const ParameterTextures& textures, const CompiledEffectDeviceState& device,
                              CompiledEffectPassStateChanges& output)
        : vertex_(vertex), slotLimit_(slotLimit), samplerTextures_(samplerTextures), textures_(textures),
          device_(device), output_(output)
    {
    }

    void Translate(const VRASHADER_samplerStateRegister& samplerRegister)
    {
        if (samplerRegister.sampler_state_count == 0) {
            return;
        }
        const unsigned slot = samplerRegister.sampler_register;
        if (slot >= slotLimit_ || slot >= samplerSlotCount) {
            throw std::runtime_error("Compiled effect: sampler register exceeds VRA's XNA slot limit.");
        }
        Xna::SamplerState state = StartingSamplerState(device_, vertex_, slot);
        FilterComponents filter = SplitFilter(state.getFilterProperty());
        if (samplerRegister.sampler_state_count > NativeTableLimit || samplerRegister.sampler_states == nullptr) {
            throw std::runtime_error("Compiled effect: sampler state changes exceed the safety limit.");
        }
        Outcome outcome;
        for (unsigned i = 0; i < samplerRegister.sampler_state_count; ++i) {
            Apply(samplerRegister.sampler_states[i], state, filter, outcome);
        }
        if (outcome.filterSet) {
            state.setFilterProperty(ToFilter(filter));
            outcome.stateChanged = true;
        }
        Xna::Texture* texture =
            outcome.namesTexture ? SamplerTexture(samplerRegister.sampler_name, samplerTextures_, textures_) : nullptr;
        if (outcome.stateChanged || texture != nullptr) {
            output_.samplers.push_back({slot, vertex_, outcome.stateChanged, state, texture != nullptr, texture});
        }
    }

private:
    struct Outcome {
        bool stateChanged = false;
        bool filterSet = false;
        bool namesTexture = false;
    };

    static void Apply(const VRASHADER_effectSamplerState& entry, Xna::SamplerState& state, FilterComponents& filter,
                      Outcome& outcome)
    {
        const std::uint32_t v = FirstValueWord(entry.value, "sampler state");
        switch (entry.type) {
        case TextureState: outcome.namesTexture = true; return;
        case MagFilterState: filter.mag = v; outcome.filterSet = true; return;
        case MinFilterState: filter.min = v; outcome.filterSet = true; return;
        case MipFilterState: filter.mip = v; outcome.filterSet = true; return;
        case AddressUState: state.setAddressUProperty(ToAddressMode(v)); break;
        case AddressVState: state.setAddressVProperty(ToAddressMode(v)); break;
        case AddressWState: state.setAddressWProperty(ToAddressMode(v)); break;
        case MipMapLodBiasState: state.setMipMapLevelOfDetailBiasProperty(WordAsFloat(v)); break;
        case MaxMipLevelState: state.setMaxMipLevelProperty(static_cast<int>(v)); break;
        case MaxAnisotropyState: state.setMaxAnisotropyProperty(static_cast<int>(v)); break;
        default:
            throw std::runtime_error("Compiled effect: unsupported sampler state " + std::to_string(entry.type) + ".");
        }
        outcome.stateChanged = true;
    }

    bool vertex_;
    std::size_t slotLimit_;
    const SamplerTextureParameterMap& samplerTextures_;
    const ParameterTextures& textures_;
    const CompiledEffectDeviceState& device_;
    CompiledEffectPassStateChanges& output_;
};

const VRASHADER_effectParam& AssignedSamplerParameter(const VRASHADER_effect& effect,
                                                      const VRASHADER_effectState& assignment)
{
    const int reference = assignment.parameter_reference;
    if (reference < 0 || reference >= effect.param_count) {
        throw std::runtime_error("Compiled effect: pass sampler assignment has no valid parameter.");
    }
    const VRASHADER_effectParam& parameter = effect.params[reference];
    if (static_cast<unsigned>(parameter.value.type.parameter_class) != NativeObjectClass ||
        !IsNativeSamplerType(static_cast<unsigned>(parameter.value.type.parameter_type))) {
        throw std::runtime_error("Compiled effect: pass sampler assignment references a non-sampler parameter.");
    }
    return parameter;
}

}  // namespace

void TranslateSamplers(const VRASHADER_samplerStateRegister* registers, unsigned count, bool vertex,
                       std::size_t slotLimit, const SamplerTextureParameterMap& samplerTextures,
                       const ParameterTextures& textures, const CompiledEffectDeviceState& device,
                       CompiledEffectPassStateChanges& output)
{
    SamplerRegisterTranslator translator(vertex, slotLimit, samplerTextures, textures, device, output);
    for (unsigned i = 0; i < count; ++i) {
        translator.Translate(registers[i]);
    }
}

void TranslateLegacySamplerAssignments(const VRASHADER_effect* effect, const VRASHADER_effectStateChanges& changes,
                                       std::size_t slotLimit, const SamplerTextureParameterMap& samplerTextures,
                                       const ParameterTextures& textures, const CompiledEffectDeviceState& device,
                                       CompiledEffectPassStateChanges& output)
{
    if (effect == nullptr) {
        throw std::runtime_error("Compiled effect: native effect is missing.");
    }
    SamplerRegisterTranslator translator(false, slotLimit, samplerTextures, textures, device, output);
    for (unsigned i = 0; i < changes.render_state_change_count; ++i) {
        const VRASHADER_effectState& assignment = changes.render_state_changes[i];
        if (assignment.type != NativeSamplerAssignmentState) {
            continue;
        }
        const VRASHADER_effectValue& sampler = AssignedSamplerParameter(*effect, assignment).value;
        const VRASHADER_samplerStateRegister samplerRegister{sampler.name, assignment.index, sampler.value_count,
                                                             sampler.valuesSS};
        translator.Translate(samplerRegister);
    }
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect
