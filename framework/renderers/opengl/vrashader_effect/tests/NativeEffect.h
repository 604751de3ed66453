#pragma once

// Native effects for the tests: compiled from effect-writer bytes by the
// translator, or laid out by hand where a test needs a table the reader would
// never produce.

#include "framework/shader_translator/vrashader_effects.h"
#include "tools/d3d9asm/EffectWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VraShaderEffectTest {

class NativeEffect {
public:
    explicit NativeEffect(const VRA::Tools::EffectWriter& writer) : NativeEffect(writer.bytes()) {}
    explicit NativeEffect(const std::vector<unsigned char>& bytes)
    {
        // Effects without shaders need no back end; the built-in allocator serves.
        const VRASHADER_effectShaderContext context{};
        effect_ = VRASHADER_compileEffect(bytes.data(), static_cast<unsigned int>(bytes.size()), nullptr, 0, nullptr,
                                          0, &context);
    }
    ~NativeEffect() { VRASHADER_deleteEffect(effect_); }
    NativeEffect(const NativeEffect&) = delete;
    NativeEffect& operator=(const NativeEffect&) = delete;

    const VRASHADER_effect* get() const { return effect_; }
    const VRASHADER_effect* operator->() const { return effect_; }
    std::string firstError() const
    {
        return effect_ != nullptr && effect_->error_count > 0 && effect_->errors[0].error != nullptr
                   ? effect_->errors[0].error
                   : "";
    }

private:
    VRASHADER_effect* effect_ = nullptr;
};

// The words of a value's stored data as little-endian bytes.
inline std::vector<std::uint8_t> WordBytes(const std::vector<std::uint32_t>& words)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(word >> shift));
        }
    }
    return bytes;
}

// A hand-laid effect: one technique with one pass, and whatever a test adds.
struct HandLaidEffect {
    HandLaidEffect()
    {
        pass.name = "P0";
        technique.name = "Main";
        technique.pass_count = 1;
        technique.passes = &pass;
        effect.technique_count = 1;
        effect.techniques = &technique;
    }
    HandLaidEffect(const HandLaidEffect&) = delete;
    HandLaidEffect& operator=(const HandLaidEffect&) = delete;

    void SetParameters(std::vector<VRASHADER_effectParam> parameters)
    {
        params = std::move(parameters);
        effect.param_count = static_cast<int>(params.size());
        effect.params = params.data();
    }

    VRASHADER_effectPass pass{};
    VRASHADER_effectTechnique technique{};
    std::vector<VRASHADER_effectParam> params;
    VRASHADER_effect effect{};
};

}  // namespace VraShaderEffectTest
