#include "framework/renderers/opengl/vrashader_effect/LegacyBumpMapEnvTable.h"

namespace VRA::Internal::Renderers::VraShaderEffect {

namespace {

float& BumpValue(CompiledEffectLegacyBumpMapEnvState& stage, unsigned valueNumber)
{
    float* const values[] = {&stage.bumpEnvMat00, &stage.bumpEnvMat01, &stage.bumpEnvMat10,
                             &stage.bumpEnvMat11, &stage.bumpEnvLScale, &stage.bumpEnvLOffset};
    return *values[valueNumber];
}

}  // namespace

void ApplyLegacyBumpMapEnvChanges(LegacyBumpMapEnvTable& table,
                                  const std::vector<CompiledEffectLegacyBumpMapEnvChange>& changes)
{
    for (const CompiledEffectLegacyBumpMapEnvChange& change : changes) {
        if (change.stage >= table.size()) {
            continue;
        }
        for (unsigned i = 0; i < change.values.size(); ++i) {
            if ((change.mask & (1u << i)) != 0) {
                BumpValue(table[change.stage], i) = change.values[i];
            }
        }
    }
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect
