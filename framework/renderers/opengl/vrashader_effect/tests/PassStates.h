#pragma once

// One pass whose render states come from the effect writer, read back by the
// translator; changes() reports them as beginning the pass would.

#include "framework/renderers/opengl/vrashader_effect/tests/NativeEffect.h"
#include "tools/d3d9asm/EffectWriter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VraShaderEffectTest {

struct PassState {
    std::uint32_t type;
    std::uint32_t index;
    VRA::Tools::EffectWriter::Value value;
};

inline VRA::Tools::EffectWriter::Value Word(std::uint32_t v)
{
    return VRA::Tools::EffectWriter::numeric("", 2, 0, 1, 1, {v});
}

inline VRA::Tools::EffectWriter::Value FloatWord(float v)
{
    return VRA::Tools::EffectWriter::numeric("", 3, 0, 1, 1, VRA::Tools::EffectWriter::floatWords({v}));
}

inline VRA::Tools::EffectWriter::Value NoStoredValue()
{
    return VRA::Tools::EffectWriter::numeric("", 2, 0, 0, 0, {});
}

class PassStates {
public:
    explicit PassStates(const std::vector<PassState>& states)
    {
        VRA::Tools::EffectWriter writer;
        const int technique = writer.addTechnique("T");
        const int pass = writer.addPass(technique, "P");
        for (const PassState& state : states) {
            writer.addState(technique, pass, state.type, state.index, state.value);
        }
        native_ = std::make_unique<NativeEffect>(writer);
    }

    const NativeEffect& native() const { return *native_; }

    VRASHADER_effectStateChanges changes() const
    {
        VRASHADER_effectStateChanges changes{};
        const VRASHADER_effectPass& pass = native_->get()->techniques[0].passes[0];
        changes.render_state_change_count = pass.state_count;
        changes.render_state_changes = pass.states;
        return changes;
    }

private:
    std::unique_ptr<NativeEffect> native_;
};

}  // namespace VraShaderEffectTest
