#include "framework/renderers/opengl/vrashader_effect/SamplerTextureParameterMap.h"

#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"

#include <stdexcept>

namespace VRA::Internal::Renderers::VraShaderEffect {

namespace {

SamplerTextureParameterMap TextureParametersByName(const VRASHADER_effect& effect)
{
    SamplerTextureParameterMap byName;
    for (unsigned i = 0; i < static_cast<unsigned>(effect.param_count); ++i) {
        const VRASHADER_effectValue& value = effect.params[i].value;
        if (IsNativeTextureType(static_cast<unsigned>(value.type.parameter_type))) {
            byName[TextOrEmpty(value.name)] = i;
        }
    }
    return byName;
}

// The texture object a sampler state names, or null.
const VRASHADER_effectObject* NamedTextureObject(const VRASHADER_effect& effect,
                                                 const VRASHADER_effectSamplerState& state)
{
    const VRASHADER_effectValue& value = state.value;
    if (!IsNativeTextureType(static_cast<unsigned>(value.type.parameter_type)) || value.values == nullptr ||
        value.value_count == 0) {
        return nullptr;
    }
    const int objectIndex = value.valuesI[0];
    if (objectIndex < 0 || objectIndex >= effect.object_count) {
        return nullptr;
    }
    return &effect.objects[objectIndex];
}

}  // namespace

SamplerTextureParameterMap BuildSamplerTextureParameterMap(const VRASHADER_effect* effect)
{
    const SamplerTextureParameterMap textures = TextureParametersByName(*effect);
    SamplerTextureParameterMap result;
    for (unsigned i = 0; i < static_cast<unsigned>(effect->param_count); ++i) {
        const VRASHADER_effectValue& sampler = effect->params[i].value;
        if (static_cast<unsigned>(sampler.type.parameter_class) != NativeObjectClass ||
            !IsNativeSamplerType(static_cast<unsigned>(sampler.type.parameter_type))) {
            continue;
        }
        if (sampler.value_count > NativeTableLimit || (sampler.value_count != 0 && sampler.values == nullptr)) {
            throw std::runtime_error("Compiled effect: sampler state table is invalid or exceeds the safety limit.");
        }
        for (unsigned s = 0; s < sampler.value_count; ++s) {
            const VRASHADER_effectObject* object = NamedTextureObject(*effect, sampler.valuesSS[s]);
            if (object == nullptr) {
                continue;
            }
            const auto texture = textures.find(TextOrEmpty(object->texture.name));
            if (texture != textures.end()) {
                result[TextOrEmpty(sampler.name)] = texture->second;
            }
            break;
        }
    }
    return result;
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect
