#include "framework/graphics/EffectPass.h"

#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectTechnique.h"
#include "runtime/InvalidOperationException.h"

namespace Microsoft::Xna::Framework::Graphics {

EffectPass::EffectPass(Effect* effect, std::string name, unsigned long long techniqueId, unsigned index)
    : effect_(effect), name_(std::move(name)), techniqueId_(techniqueId), index_(index)
{
}

void EffectPass::Apply()
{
    if (effect_ == nullptr) {
        return;
    }
    effect_->ThrowIfDisposedInternal();
    const EffectTechnique* current = effect_->getCurrentTechniqueProperty();
    if (current == nullptr || current->getIdInternal() != techniqueId_) {
        throw System::InvalidOperationException("Applied a pass not in the current technique!");
    }
    effect_->ApplyPassInternal(index_);
}

}  // namespace Microsoft::Xna::Framework::Graphics
