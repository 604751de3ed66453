#include "framework/shader_translator/tests/RuntimeBackend.h"
#include "tools/d3d9asm/CtabBuilder.h"
#include "tools/d3d9asm/EffectWriter.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using VRA::Tools::CtabBuilder;
using VRA::Tools::EffectWriter;
using VRA::Tools::ShaderAssembler;
using VraShaderTest::RuntimeBackend;
using SamplerMaps = std::vector<std::pair<int, int>>;

constexpr uint32_t legacyIntType = 2;
constexpr uint32_t legacyTexture2D = 7;
constexpr uint32_t legacyTexture3D = 8;
constexpr uint32_t legacyTextureCube = 9;
constexpr uint32_t legacySampler = 10;
constexpr uint32_t legacyPixelShaderType = 15;
constexpr uint32_t legacyPixelShaderState = 147;
constexpr uint32_t legacySamplerState = 178;
constexpr int legacyCube = 1;
constexpr int legacyVolume = 2;

class LegacyEffect {
public:
    LegacyEffect(const std::vector<unsigned char>& bytes, const RuntimeBackend& backend,
                 const std::vector<VRASHADER_samplerMap>& callerMaps = {})
        : effect_(VRASHADER_compileEffect(bytes.data(), static_cast<unsigned int>(bytes.size()), nullptr, 0,
                                          callerMaps.empty() ? nullptr : callerMaps.data(),
                                          static_cast<unsigned int>(callerMaps.size()), &backend.context()))
    {
    }
    ~LegacyEffect() { VRASHADER_deleteEffect(effect_); }
    LegacyEffect(const LegacyEffect&) = delete;
    LegacyEffect& operator=(const LegacyEffect&) = delete;

    std::string firstError() const { return effect_->error_count > 0 ? effect_->errors[0].error : ""; }

private:
    VRASHADER_effect* effect_;
};

std::vector<unsigned char> legacyShader(const std::string& text, const CtabBuilder* ctab = nullptr)
{
    return ShaderAssembler::bytes(ctab != nullptr ? ShaderAssembler::assemble(text, *ctab)
                                                  : ShaderAssembler::assemble(text));
}

// Texture parameters EnvN of the given types, each behind a sampler
// parameter SamplerN; a pixel shader in the last slot; one pass per entry of
// passStages binding Sampler<texture> to that stage (one plain pass when
// there is none).
struct LegacyLayout {
    std::vector<uint32_t> textureTypes;
    std::vector<std::pair<uint32_t, uint32_t>> passStages;  // stage, sampler parameter
    std::vector<unsigned char> shader;
};

EffectWriter legacyEffect(const LegacyLayout& layout)
{
    EffectWriter writer;
    const auto textures = static_cast<uint32_t>(layout.textureTypes.size());
    const uint32_t shaderSlot = 2 * textures;
    writer.setObjectCount(shaderSlot + 1);
    for (uint32_t i = 0; i < textures; ++i) {
        const std::string name = "Env" + std::to_string(i);
        writer.addParameter(EffectWriter::objects(name, layout.textureTypes[i], {2 * i}));
        writer.addParameter(EffectWriter::sampler("Sampler" + std::to_string(i), legacySampler,
                                                  {{4, {EffectWriter::objects("", layout.textureTypes[i], {2 * i + 1})}}}));
        std::vector<unsigned char> mapping(name.begin(), name.end());
        mapping.push_back(0);
        writer.addSmallObject(2 * i + 1, mapping);
    }
    writer.addParameter(EffectWriter::objects("PS", legacyPixelShaderType, {shaderSlot}));
    const int technique = writer.addTechnique("Main");
    if (layout.passStages.empty()) {
        const int pass = writer.addPass(technique, "P0");
        writer.addState(technique, pass, legacyPixelShaderState, 0,
                        EffectWriter::objects("", legacyPixelShaderType, {shaderSlot}));
    }
    for (size_t p = 0; p < layout.passStages.size(); ++p) {
        const int pass = writer.addPass(technique, "P" + std::to_string(p));
        writer.addState(technique, pass, legacyPixelShaderState, 0,
                        EffectWriter::objects("", legacyPixelShaderType, {shaderSlot}));
        writer.addState(technique, pass, legacySamplerState, layout.passStages[p].first,
                        EffectWriter::numeric("", legacyIntType, 0, 0, 0, {}));
        const std::string sampler = "Sampler" + std::to_string(layout.passStages[p].second);
        std::vector<unsigned char> reference(sampler.begin(), sampler.end());
        reference.push_back(0);
        writer.addLargeObject(0, static_cast<uint32_t>(pass), 1, 1, reference);
    }
    writer.addLargeObject(0, 0, 0, 0, layout.shader);
    return writer;
}

TEST(EffectLegacySamplers, InferredFromPassSamplerStates)
{
    const std::vector<unsigned char> samplesStage0 = legacyShader("ps_1_1\ntex t0\nmov r0, t0");
    const std::vector<unsigned char> samplesStage1 = legacyShader("ps_1_1\ntex t1\nmov r0, t1");
    struct Case {
        const char* what;
        LegacyLayout layout;
        std::vector<VRASHADER_samplerMap> callerMaps;
        SamplerMaps expected;
    };
    const Case cases[] = {
        {"cube at stage 0", {{legacyTextureCube}, {{0, 0}}, samplesStage0}, {}, {{0, legacyCube}}},
        {"volume after the caller's map", {{legacyTexture3D}, {{0, 0}}, samplesStage0},
         {{3, VRASHADER_SAMPLER_2D}}, {{3, 0}, {0, legacyVolume}}},
        {"caller's map wins", {{legacyTextureCube}, {{0, 0}}, samplesStage0}, {{0, VRASHADER_SAMPLER_2D}}, {{0, 0}}},
        {"stage not sampled", {{legacyTextureCube}, {{0, 0}}, samplesStage1}, {}, {}},
        {"stage above 5", {{legacyTextureCube}, {{6, 0}}, samplesStage0}, {}, {}},
        {"same type in two passes", {{legacyTextureCube, legacyTextureCube}, {{0, 0}, {0, 1}}, samplesStage0}, {},
         {{0, legacyCube}}},
        {"shader model 2 is left alone", {{legacyTextureCube}, {{0, 0}}, legacyShader("ps_2_0\ndcl t0\nmov oC0, t0")},
         {}, {}},
    };
    for (const Case& c : cases) {
        RuntimeBackend backend;
        const LegacyEffect effect(legacyEffect(c.layout).bytes(), backend, c.callerMaps);
        ASSERT_EQ(backend.compiles.size(), 1u) << c.what << ": " << effect.firstError();
        EXPECT_EQ(backend.compiles[0].maps, c.expected) << c.what;
        if (c.expected.size() == c.callerMaps.size()) {
            EXPECT_EQ(backend.compiles[0].mapPointer, c.callerMaps.empty() ? nullptr : c.callerMaps.data())
                << c.what << ": nothing inferred passes the caller's own array";
        }
    }
}

TEST(EffectLegacySamplers, ConflictingPassesRefuseTheShader)
{
    RuntimeBackend backend;
    const LegacyLayout layout{{legacyTexture2D, legacyTextureCube}, {{0, 0}, {0, 1}},
                              legacyShader("ps_1_1\ntex t0\nmov r0, t0")};
    const LegacyEffect effect(legacyEffect(layout).bytes(), backend);
    EXPECT_EQ(effect.firstError(), "Legacy sampler inference: conflicting texture dimensions across passes.");
    EXPECT_TRUE(backend.compiles.empty());
}

TEST(EffectLegacySamplers, ConstantTableSamplers)
{
    struct Case {
        const char* what;
        std::string name;
        uint16_t ctabType;
        uint16_t registerIndex;
        uint16_t registerCount;
        SamplerMaps expected;
        std::string error;
    };
    const Case cases[] = {
        {"type from the effect's sampler", "Sampler0", 10, 1, 1, {{1, legacyCube}}, ""},
        {"type from the table", "Other", 13, 2, 1, {{2, legacyVolume}}, ""},
        {"untyped sampler left out", "Other", 10, 2, 1, {}, ""},
        {"inferable array", "Sampler0", 10, 0, 2, {},
         "Legacy sampler inference: sampler arrays or register out of range unsupported."},
        {"inferable register above 5", "Other", 12, 6, 1, {},
         "Legacy sampler inference: sampler arrays or register out of range unsupported."},
        {"uninferable array left out", "Other", 10, 0, 2, {}, ""},
    };
    for (const Case& c : cases) {
        CtabBuilder ctab;
        ctab.addConstant(c.name, 3, c.registerIndex, c.registerCount, ctab.addType(4, c.ctabType, 1, 1, 1));
        // No pass binds the sampler, so only the table can type it.
        const LegacyLayout layout{{legacyTextureCube}, {}, legacyShader("ps_1_1\ntex t0\nmov r0, t0", &ctab)};
        RuntimeBackend backend;
        const LegacyEffect effect(legacyEffect(layout).bytes(), backend);
        if (!c.error.empty()) {
            EXPECT_EQ(effect.firstError(), c.error) << c.what;
            EXPECT_TRUE(backend.compiles.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(backend.compiles.size(), 1u) << c.what;
        EXPECT_EQ(backend.compiles[0].maps, c.expected) << c.what;
    }
}

}  // namespace
