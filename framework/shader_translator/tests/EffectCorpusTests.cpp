// Writes the effect_read seed corpus when VRA_WRITE_EFFECT_CORPUS names a
// folder; otherwise checks that every seed still reads as intended.
#include "framework/shader_translator/tests/EffectBackend.h"
#include "framework/shader_translator/tests/RuntimeEffects.h"
#include "tools/d3d9asm/CtabBuilder.h"
#include "tools/d3d9asm/EffectWriter.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

using VRA::Tools::CtabBuilder;
using VRA::Tools::EffectWriter;
using VRA::Tools::ShaderAssembler;

std::vector<unsigned char> corpusShader()
{
    CtabBuilder ctab;
    ctab.addConstant("World", 2, 0, 4, ctab.addType(2, 3, 4, 4, 1));
    return ShaderAssembler::bytes(ShaderAssembler::assemble("vs_2_0\ndcl_position0 v0\nm4x4 oPos, v0, c0", ctab));
}

std::map<std::string, std::vector<unsigned char>> corpusSeeds()
{
    EffectWriter full;
    full.setObjectCount(5);
    full.addParameter(EffectWriter::numeric("World", 3, 2, 4, 4, std::vector<uint32_t>(16, 0x3F800000)),
                      {EffectWriter::numeric("Scale", 2, 0, 1, 1, {7})});
    full.addParameter(EffectWriter::objects("VS", 16, {1}));
    full.addParameter(EffectWriter::objects("Diffuse", 7, {2}));
    full.addParameter(EffectWriter::sampler("DiffuseSampler", 12, {{4, {EffectWriter::objects("", 7, {3})}}}));
    full.addParameter(EffectWriter::objects("Title", 4, {4}));
    const int technique = full.addTechnique("Main");
    const int pass = full.addPass(technique, "P0");
    full.addState(technique, pass, 146, 0, EffectWriter::objects("", 16, {1}));
    full.addState(technique, pass, 178, 0, EffectWriter::numeric("", 2, 0, 0, 0, {}));
    full.addSmallObject(3, {'D', 'i', 'f', 'f', 'u', 's', 'e', 0});
    full.addSmallObject(4, {'H', 'i'});
    full.addLargeObject(0, 0, 0, 0, corpusShader());
    full.addLargeObject(0, 0, 1, 1, {'D', 'i', 'f', 'f', 'u', 's', 'e', 'S', 'a', 'm', 'p', 'l', 'e', 'r', 0});

    // A shader model 1 pixel shader whose pass binds a cube sampler to the stage it samples.
    EffectWriter legacy;
    legacy.setObjectCount(3);
    legacy.addParameter(EffectWriter::objects("Env", 9, {0}));
    legacy.addParameter(EffectWriter::sampler("EnvSampler", 14, {{4, {EffectWriter::objects("", 9, {1})}}}));
    legacy.addParameter(EffectWriter::objects("PS", 15, {2}));
    legacy.addSmallObject(1, {'E', 'n', 'v', 0});
    const int legacyTechnique = legacy.addTechnique("Main");
    const int legacyPass = legacy.addPass(legacyTechnique, "P0");
    legacy.addState(legacyTechnique, legacyPass, 147, 0, EffectWriter::objects("", 15, {2}));
    legacy.addState(legacyTechnique, legacyPass, 178, 0, EffectWriter::numeric("", 2, 0, 0, 0, {}));
    legacy.addLargeObject(0, 0, 1, 1, {'E', 'n', 'v', 'S', 'a', 'm', 'p', 'l', 'e', 'r', 0});
    legacy.addLargeObject(0, 0, 0, 0, ShaderAssembler::bytes(ShaderAssembler::assemble("ps_1_1\ntex t0\nmov r0, t0")));

    EffectWriter empty;
    return {{"full.fx", full.bytes()},
            {"wrapped.fx", full.bytes(true)},
            {"empty.fx", empty.bytes()},
            {"legacy.fx", legacy.bytes()},
            {"drawing.fx", VraShaderTest::drawingEffectBytes()},
            {"selector.fx", VraShaderTest::selectorEffectBytes(1.0f)}};
}

TEST(EffectCorpus, SeedsReadWithoutErrors)
{
    const char* folder = std::getenv("VRA_WRITE_EFFECT_CORPUS");
    VraShaderTest::EffectBackend backend;
    for (const auto& [name, bytes] : corpusSeeds()) {
        VRASHADER_effect* effect = VRASHADER_compileEffect(bytes.data(), static_cast<unsigned int>(bytes.size()),
                                                           nullptr, 0, nullptr, 0, &backend.context());
        ASSERT_FALSE(VRASHADER_isNoEffect(effect)) << name;
        EXPECT_EQ(effect->error_count, 0) << name << ": " << (effect->error_count ? effect->errors[0].error : "");
        VRASHADER_deleteEffect(effect);
        if (folder != nullptr) {
            std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
}

}  // namespace
