#pragma once

// Effects for runtime and cloning tests, laid out by the effect writer.

#include "framework/shader_translator/vrashader_effects.h"
#include "tools/d3d9asm/CtabBuilder.h"
#include "tools/d3d9asm/EffectWriter.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <cstring>
#include <vector>

namespace VraShaderTest {

// Slots of the drawing effect's objects and positions of its parameters.
struct DrawingEffectLayout {
    static constexpr int worldParameter = 0;
    static constexpr int samplerParameter = 2;
    static constexpr unsigned int vertexSlot = 2;
    static constexpr unsigned int pixelSlot = 3;
};

// Technique "Main": one pass with a render state, a vertex shader reading the
// World matrix from c0 and a pixel shader sampling DiffuseSampler at s0.
// Technique "Second": one pass with the vertex shader only.
inline std::vector<unsigned char> drawingEffectBytes()
{
    using VRA::Tools::CtabBuilder;
    using VRA::Tools::EffectWriter;
    using VRA::Tools::ShaderAssembler;
    EffectWriter writer;
    writer.setObjectCount(4);
    std::vector<uint32_t> identity(16, 0);
    for (int i = 0; i < 4; ++i) {
        identity[i * 5] = 0x3F800000;
    }
    writer.addParameter(EffectWriter::numeric("World", 3, 2, 4, 4, identity));
    writer.addParameter(EffectWriter::objects("Diffuse", 7, {0}));
    writer.addParameter(EffectWriter::sampler("DiffuseSampler", 12, {{4, {EffectWriter::objects("", 7, {1})}}}));
    writer.addParameter(EffectWriter::objects("VS", 16, {DrawingEffectLayout::vertexSlot}));
    writer.addParameter(EffectWriter::objects("PS", 15, {DrawingEffectLayout::pixelSlot}));
    writer.addSmallObject(1, {'D', 'i', 'f', 'f', 'u', 's', 'e', 0});

    const int main = writer.addTechnique("Main");
    const int pass = writer.addPass(main, "P0");
    writer.addState(main, pass, 146, 0, EffectWriter::objects("", 16, {DrawingEffectLayout::vertexSlot}));
    writer.addState(main, pass, 147, 0, EffectWriter::objects("", 15, {DrawingEffectLayout::pixelSlot}));
    writer.addState(main, pass, 8, 0, EffectWriter::numeric("", 2, 0, 1, 1, {3}));
    const int second = writer.addTechnique("Second");
    const int secondPass = writer.addPass(second, "P0");
    writer.addState(second, secondPass, 146, 0, EffectWriter::objects("", 16, {DrawingEffectLayout::vertexSlot}));

    CtabBuilder vertexTable;
    vertexTable.addConstant("World", 2, 0, 4, vertexTable.addType(2, 3, 4, 4, 1));
    writer.addLargeObject(0, 0, 0, 0,
                          ShaderAssembler::bytes(ShaderAssembler::assemble(
                              "vs_2_0\ndcl_position0 v0\nm4x4 oPos, v0, c0", vertexTable)));
    CtabBuilder pixelTable;
    pixelTable.addConstant("DiffuseSampler", 3, 0, 1, pixelTable.addType(4, 12, 1, 1, 1));
    writer.addLargeObject(0, 0, 1, 0,
                          ShaderAssembler::bytes(ShaderAssembler::assemble(
                              "ps_2_0\ndcl_2d s0\ndcl t0.xy\ntexld r0, t0, s0\nmov oC0, r0", pixelTable)));
    return writer.bytes();
}

struct SelectorEffectLayout {
    static constexpr int indexParameter = 0;
    static constexpr unsigned int selectorSlot = 0;
    static constexpr unsigned int firstShaderSlot = 1;
};

// One pass whose vertex shader is chosen from the array Shaders (slots 1 and
// 2) by a selector that returns the float parameter Index.
inline std::vector<unsigned char> selectorEffectBytes(float index)
{
    using VRA::Tools::CtabBuilder;
    using VRA::Tools::EffectWriter;
    using VRA::Tools::ShaderAssembler;
    EffectWriter writer;
    writer.setObjectCount(3);
    writer.addParameter(EffectWriter::numeric("Index", 3, 0, 1, 1, EffectWriter::floatWords({index})));
    writer.addParameter(EffectWriter::objects("Shaders", 16, {1, 2}, 2));
    writer.addParameter(EffectWriter::objects("Chooser", 16, {SelectorEffectLayout::selectorSlot}));
    writer.addSmallObject(1, ShaderAssembler::bytes(ShaderAssembler::assemble("vs_2_0\ndcl_position0 v0\nmov oPos, v0")));
    writer.addSmallObject(2, ShaderAssembler::bytes(ShaderAssembler::assemble("vs_2_0\ndcl_position0 v0\nadd oPos, v0, v0")));
    const int technique = writer.addTechnique("Main");
    const int pass = writer.addPass(technique, "P0");
    writer.addState(technique, pass, 146, 0, EffectWriter::objects("", 16, {SelectorEffectLayout::selectorSlot}));

    const uint32_t version = 0x46580201;
    CtabBuilder table;
    table.addConstant("Index", 2, 0, 1, table.addType(0, 3, 1, 1, 1));
    auto block = [](uint32_t tag, const std::vector<uint32_t>& data) {
        std::vector<uint32_t> words = {0xFFFE | (static_cast<uint32_t>(data.size() + 1) << 16), tag};
        words.insert(words.end(), data.begin(), data.end());
        return words;
    };
    std::vector<uint32_t> preshader = {version};
    for (const auto& part : {block(0x42415443, table.words(version)), block(0x54494C43, {1, 0, 0}),
                             // Output 0 = input 0.
                             block(0x434C5846, {1, 0x10000001, 1, 0, 2, 0, 0, 4, 0})}) {
        preshader.insert(preshader.end(), part.begin(), part.end());
    }
    preshader.push_back(0x0000FFFF);
    std::vector<unsigned char> payload = {8, 0, 0, 0, 'S', 'h', 'a', 'd', 'e', 'r', 's', 0};
    const std::vector<unsigned char> preshaderBytes = ShaderAssembler::bytes(preshader);
    payload.insert(payload.end(), preshaderBytes.begin(), preshaderBytes.end());
    writer.addLargeObject(0, 0, 0, 2, payload);
    return writer.bytes();
}

// Owns a compiled effect.
class OwnedEffect {
public:
    OwnedEffect(const std::vector<unsigned char>& bytes, const VRASHADER_effectShaderContext& ctx)
        : effect_(VRASHADER_compileEffect(bytes.data(), static_cast<unsigned int>(bytes.size()), nullptr, 0, nullptr,
                                          0, &ctx))
    {
    }
    explicit OwnedEffect(VRASHADER_effect* effect) : effect_(effect) {}
    ~OwnedEffect() { VRASHADER_deleteEffect(effect_); }
    OwnedEffect(const OwnedEffect&) = delete;
    OwnedEffect& operator=(const OwnedEffect&) = delete;

    VRASHADER_effect* get() const { return effect_; }
    VRASHADER_effect* operator->() const { return effect_; }
    const char* firstError() const { return effect_->error_count > 0 ? effect_->errors[0].error : ""; }
    void* handle(unsigned int slot) const { return effect_->objects[slot].shader.shader; }
    void setFloats(const char* name, const std::vector<float>& values, unsigned int offset = 0) const
    {
        VRASHADER_effectSetRawValueName(effect_, name, values.data(), offset,
                                        static_cast<unsigned int>(values.size() * sizeof(float)));
    }

private:
    VRASHADER_effect* effect_;
};

}  // namespace VraShaderTest
