#pragma once

namespace VRA::Internal::Renderers {

// The bump-mapping environment of one sampler stage; a renderer keeps 16.
struct CompiledEffectLegacyBumpMapEnvState {
    float bumpEnvMat00 = 0.0f;
    float bumpEnvMat01 = 0.0f;
    float bumpEnvMat10 = 0.0f;
    float bumpEnvMat11 = 0.0f;
    float bumpEnvLScale = 0.0f;
    float bumpEnvLOffset = 0.0f;

    bool operator==(const CompiledEffectLegacyBumpMapEnvState&) const = default;
};

}  // namespace VRA::Internal::Renderers
