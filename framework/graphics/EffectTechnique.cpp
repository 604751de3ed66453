#include "framework/graphics/EffectTechnique.h"

#include <atomic>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

// Techniques may be built on any thread; ids are never reused.
std::atomic<unsigned long long> g_nextTechniqueId{1};

}  // namespace

EffectTechnique::EffectTechnique(Effect* effect, std::string name, unsigned index, bool addDefaultPass)
    : effect_(effect), name_(std::move(name)), id_(NextId()), index_(index)
{
    if (addDefaultPass) {
        passes_.Add(EffectPass(effect, "P0", id_, 0));
    }
}

EffectTechnique::EffectTechnique(Effect* effect, std::string name) : EffectTechnique(effect, std::move(name), 0, true)
{
}

unsigned long long EffectTechnique::NextId()
{
    return g_nextTechniqueId.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Microsoft::Xna::Framework::Graphics
