#include "framework/renderers/opengl/vrashader_effect/SamplerTextureParameterMap.h"
#include "framework/renderers/opengl/vrashader_effect/tests/NativeEffect.h"
#include "tools/d3d9asm/EffectWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VRA::Internal::Renderers::VraShaderEffect::BuildSamplerTextureParameterMap;
using VRA::Internal::Renderers::VraShaderEffect::SamplerTextureParameterMap;
using VRA::Tools::EffectWriter;
using VraShaderEffectTest::HandLaidEffect;
using VraShaderEffectTest::NativeEffect;

constexpr uint32_t mapTexture2D = 7;
constexpr uint32_t mapSampler2D = 12;
constexpr uint32_t mapTextureState = 4;
constexpr uint32_t mapAddressUState = 5;

EffectWriter::SamplerState NamesTextureObject(uint32_t slot)
{
    return {mapTextureState, {EffectWriter::objects("", mapTexture2D, {slot})}};
}

void MapTextureName(EffectWriter& writer, uint32_t slot, const std::string& name)
{
    std::vector<unsigned char> payload(name.begin(), name.end());
    payload.push_back(0);
    writer.addSmallObject(slot, payload);
}

TEST(SamplerTextureParameterMap, FirstTextureStateDecides)
{
    EffectWriter writer;
    writer.setObjectCount(6);
    writer.addParameter(EffectWriter::objects("Env", mapTexture2D, {0}));
    writer.addParameter(EffectWriter::objects("Other", mapTexture2D, {1}));
    writer.addParameter(EffectWriter::objects("Env", mapTexture2D, {2}));
    writer.addParameter(EffectWriter::sampler(
        "AfterAddress", mapSampler2D,
        {{mapAddressUState, {EffectWriter::numeric("", 2, 0, 1, 1, {3})}}, NamesTextureObject(3)}));
    writer.addParameter(
        EffectWriter::sampler("MissingFirst", mapSampler2D, {NamesTextureObject(4), NamesTextureObject(5)}));
    writer.addParameter(EffectWriter::sampler("Plain", mapSampler2D, {NamesTextureObject(5)}));
    writer.addParameter(EffectWriter::sampler("NoStates", mapSampler2D, {}));
    MapTextureName(writer, 3, "Env");
    MapTextureName(writer, 4, "Missing");
    MapTextureName(writer, 5, "Other");
    writer.addPass(writer.addTechnique("T"), "P");
    const NativeEffect native(writer);
    ASSERT_EQ(native->error_count, 0) << native.firstError();

    const SamplerTextureParameterMap expected{{"AfterAddress", 2u}, {"Plain", 1u}};
    EXPECT_EQ(BuildSamplerTextureParameterMap(native.get()), expected)
        << "the later of two same-named textures wins; a first state naming no texture parameter ends the search";
}

TEST(SamplerTextureParameterMap, RefusesBrokenSamplerStateTables)
{
    VRASHADER_effectSamplerState state{};
    struct Case {
        const char* what;
        unsigned count;
        VRASHADER_effectSamplerState* states;
    };
    const Case cases[] = {
        {"beyond the limit", 0x10001, &state},
        {"no table", 1, nullptr},
    };
    for (const Case& c : cases) {
        HandLaidEffect laid;
        VRASHADER_effectParam sampler{};
        sampler.value.name = "S";
        sampler.value.type.parameter_class = VRASHADER_SYMCLASS_OBJECT;
        sampler.value.type.parameter_type = VRASHADER_SYMTYPE_SAMPLER2D;
        sampler.value.value_count = c.count;
        sampler.value.valuesSS = c.states;
        laid.SetParameters({sampler});
        try {
            BuildSamplerTextureParameterMap(&laid.effect);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                         "Compiled effect: sampler state table is invalid or exceeds the safety limit.")
                << c.what;
        }
    }
}

}  // namespace
