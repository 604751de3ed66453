#pragma once

#include "framework/graphics/SamplerState.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// The 16 sampler slots of a device stage; each starts as LinearWrap. The
// vertex stage offers 4 slots on HiDef and none on Reach.
class SamplerStateCollection {
public:
    static constexpr int SlotCount = 16;

    SamplerStateCollection() : SamplerStateCollection(nullptr, false) {}
    SamplerStateCollection(GraphicsDevice* device, bool vertexSamplers);
    // Slots are device objects: a copy would make unbound clones of them.
    SamplerStateCollection(const SamplerStateCollection&) = delete;
    SamplerStateCollection& operator=(const SamplerStateCollection&) = delete;

    int ActiveSamplerCount() const;

    // Throw ArgumentOutOfRangeException "index" outside the active slots.
    SamplerState& operator[](int index);
    const SamplerState& operator[](int index) const;
    void operator()(int index, const SamplerState& state);
    // All sixteen slots, for the device's per-draw read.
    const SamplerState* SlotsInternal() const { return slots_.data(); }

private:
    void ThrowIfOutside(int index) const;

    std::vector<SamplerState> slots_;
    GraphicsDevice* device_;
    bool vertexSamplers_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
