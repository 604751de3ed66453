#include "framework/graphics/SamplerStateCollection.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/renderers/opengl/vrashader_effect/LegacyBumpMapEnvTable.h"
#include "framework/renderers/opengl/vrashader_effect/SamplerStateTranslation.h"
#include "framework/renderers/opengl/vrashader_effect/tests/NativeEffect.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "tools/d3d9asm/EffectWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VRA::Internal::Renderers::CompiledEffectDeviceState;
using VRA::Internal::Renderers::CompiledEffectLegacyBumpMapEnvState;
using VRA::Internal::Renderers::CompiledEffectPassStateChanges;
using VRA::Internal::Renderers::CompiledEffectSamplerChange;
using VRA::Tools::EffectWriter;
using VraShaderEffectTest::NativeEffect;
namespace Effect = VRA::Internal::Renderers::VraShaderEffect;
namespace Xna = Microsoft::Xna::Framework::Graphics;

constexpr uint32_t ssInt = 2;
constexpr uint32_t ssFloat = 3;
constexpr uint32_t ssTexture2D = 7;
constexpr uint32_t ssSampler2D = 12;
constexpr uint32_t ssTexture = 4;
constexpr uint32_t ssAddressU = 5;
constexpr uint32_t ssAddressV = 6;
constexpr uint32_t ssAddressW = 7;
constexpr uint32_t ssMagFilter = 9;
constexpr uint32_t ssMinFilter = 10;
constexpr uint32_t ssMipFilter = 11;
constexpr uint32_t ssLodBias = 12;
constexpr uint32_t ssMaxMipLevel = 13;
constexpr uint32_t ssMaxAnisotropy = 14;
constexpr uint32_t ssLegacyAssignment = 178;

class StandInTexture : public Xna::Texture {
public:
    StandInTexture() : Texture(nullptr) {}
    const std::string& GetTypeName() const override
    {
        static const std::string name = "StandInTexture";
        return name;
    }
};

EffectWriter::SamplerState Entry(uint32_t type, uint32_t v)
{
    return {type, {EffectWriter::numeric("", ssInt, 0, 1, 1, {v})}};
}

EffectWriter::SamplerState FloatEntry(uint32_t type, float v)
{
    return {type, {EffectWriter::numeric("", ssFloat, 0, 1, 1, EffectWriter::floatWords({v}))}};
}

// Its texture entry names the texture parameter Env (native index 0).
EffectWriter::SamplerState TextureEntry()
{
    return {ssTexture, {EffectWriter::objects("", ssTexture2D, {1})}};
}

// Env (a texture), then the sampler S with the given states, then Tint (a float).
EffectWriter SamplerEffectWriter(const std::vector<EffectWriter::SamplerState>& states)
{
    EffectWriter writer;
    writer.setObjectCount(2);
    writer.addParameter(EffectWriter::objects("Env", ssTexture2D, {0}));
    writer.addParameter(EffectWriter::sampler("S", ssSampler2D, states));
    writer.addParameter(EffectWriter::numeric("Tint", ssFloat, 0, 1, 1, {0}));
    // The reader refuses a mapping that no sampler state types.
    if (std::any_of(states.begin(), states.end(), [](const auto& state) { return state.state == ssTexture; })) {
        writer.addSmallObject(1, {'E', 'n', 'v', 0});
    }
    return writer;
}

class SamplerEffect {
public:
    explicit SamplerEffect(const std::vector<EffectWriter::SamplerState>& states)
        : SamplerEffect(
              [&] {
                  EffectWriter writer = SamplerEffectWriter(states);
                  writer.addPass(writer.addTechnique("T"), "P");
                  return writer;
              }())
    {
    }
    explicit SamplerEffect(const EffectWriter& writer) : native_(writer)
    {
        EXPECT_EQ(native_->error_count, 0) << native_.firstError();
    }

    const VRASHADER_effect* get() const { return native_.get(); }

    VRASHADER_samplerStateRegister Register(unsigned slot) const
    {
        const VRASHADER_effectValue& sampler = native_->params[1].value;
        return {sampler.name, slot, sampler.value_count, sampler.valuesSS};
    }

private:
    NativeEffect native_;
};

struct SamplerRun {
    CompiledEffectDeviceState device;
    Effect::SamplerTextureParameterMap samplerTextures{{"S", 0u}};
    Effect::ParameterTextures textures;
    bool vertex = false;
    std::size_t slotLimit = 16;

    CompiledEffectPassStateChanges Translate(const VRASHADER_samplerStateRegister& samplerRegister) const
    {
        CompiledEffectPassStateChanges output;
        Effect::TranslateSamplers(&samplerRegister, 1, vertex, slotLimit, samplerTextures, textures, device, output);
        return output;
    }

    std::string Failure(const VRASHADER_samplerStateRegister& samplerRegister) const
    {
        try {
            Translate(samplerRegister);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "accepted";
    }
};

TEST(SamplerStateTranslation, FilterComponentsRecombine)
{
    using F = Xna::TextureFilter;
    struct Case {
        const char* what;
        F start;
        std::vector<EffectWriter::SamplerState> states;
        F expected;
    };
    const Case cases[] = {
        {"linear magnification on point", F::Point, {Entry(ssMagFilter, 2)}, F::MinPointMagLinearMipPoint},
        {"point mip on anisotropic", F::Anisotropic, {Entry(ssMipFilter, 1)}, F::LinearMipPoint},
        {"anisotropy alone keeps anisotropic", F::Anisotropic, {Entry(ssMaxAnisotropy, 8)}, F::Anisotropic},
        {"no mip filter counts as point", F::Linear, {Entry(ssMipFilter, 0)}, F::LinearMipPoint},
        {"point minification on linear", F::Linear, {Entry(ssMinFilter, 1)}, F::MinPointMagLinearMipLinear},
        {"anisotropic minification on point", F::Point, {Entry(ssMinFilter, 3)}, F::MinLinearMagPointMipPoint},
        {"linear magnification completes linear", F::MinLinearMagPointMipLinear, {Entry(ssMagFilter, 2)}, F::Linear},
        {"all three point", F::Linear, {Entry(ssMagFilter, 1), Entry(ssMinFilter, 1), Entry(ssMipFilter, 1)},
         F::Point},
        {"point with linear mip", F::Point, {Entry(ssMipFilter, 2)}, F::PointMipLinear},
        {"min linear mag point mip point", F::MinPointMagLinearMipPoint,
         {Entry(ssMagFilter, 1), Entry(ssMinFilter, 2)}, F::MinLinearMagPointMipPoint},
        {"address alone keeps the filter", F::PointMipLinear, {Entry(ssAddressU, 3)}, F::PointMipLinear},
    };
    for (const Case& c : cases) {
        const SamplerEffect effect(c.states);
        Xna::SamplerStateCollection samplers;
        Xna::SamplerState start;
        start.setFilterProperty(c.start);
        samplers(2, start);
        SamplerRun run;
        run.device.samplerStates = &samplers;
        const CompiledEffectPassStateChanges output = run.Translate(effect.Register(2));
        ASSERT_EQ(output.samplers.size(), 1u) << c.what;
        EXPECT_TRUE(output.samplers[0].hasSamplerState) << c.what;
        EXPECT_EQ(output.samplers[0].samplerState.getFilterProperty(), c.expected) << c.what;
    }
}

TEST(SamplerStateTranslation, StatesBuildOnTheDeviceSlot)
{
    const SamplerEffect effect({Entry(ssAddressU, 2), Entry(ssAddressW, 1), FloatEntry(ssLodBias, -1.5f),
                                Entry(ssMaxMipLevel, 3), Entry(ssMaxAnisotropy, 8)});
    Xna::SamplerStateCollection samplers;
    samplers(5, Xna::SamplerState::PointClamp);
    SamplerRun run;
    run.device.samplerStates = &samplers;
    const CompiledEffectPassStateChanges output = run.Translate(effect.Register(5));

    ASSERT_EQ(output.samplers.size(), 1u);
    const CompiledEffectSamplerChange& change = output.samplers[0];
    EXPECT_EQ(change.slot, 5u);
    EXPECT_FALSE(change.vertex);
    EXPECT_FALSE(change.hasTexture) << "no texture entry, so no texture is bound";
    const Xna::SamplerState& state = change.samplerState;
    EXPECT_EQ(state.getAddressUProperty(), Xna::TextureAddressMode::Mirror);
    EXPECT_EQ(state.getAddressVProperty(), Xna::TextureAddressMode::Clamp) << "kept from the device's slot";
    EXPECT_EQ(state.getAddressWProperty(), Xna::TextureAddressMode::Wrap);
    EXPECT_EQ(state.getFilterProperty(), Xna::TextureFilter::Point);
    EXPECT_EQ(state.getMipMapLevelOfDetailBiasProperty(), -1.5f);
    EXPECT_EQ(state.getMaxMipLevelProperty(), 3);
    EXPECT_EQ(state.getMaxAnisotropyProperty(), 8);
    EXPECT_EQ(samplers[5].getAddressUProperty(), Xna::TextureAddressMode::Clamp) << "the device's slot is untouched";
    EXPECT_EQ(Xna::SamplerState::PointClamp.getAddressUProperty(), Xna::TextureAddressMode::Clamp);
}

TEST(SamplerStateTranslation, RefusesWhatSamplerStateCannotExpress)
{
    const std::string addressing =
        "Compiled effect: Border and MirrorOnce sampler addressing are not representable by XNA 4.0 SamplerState.";
    const std::string component = "Compiled effect: unsupported sampler filter component.";
    const std::string slotLimit = "Compiled effect: sampler register exceeds VRA's XNA slot limit.";
    EffectWriter::SamplerState noValue{ssAddressU, {EffectWriter::numeric("", ssInt, 0, 0, 0, {})}};
    struct Case {
        const char* what;
        std::vector<EffectWriter::SamplerState> states;
        unsigned slot;
        std::size_t limit;
        std::string message;
    };
    const Case cases[] = {
        {"pixel register 16", {Entry(ssAddressU, 1)}, 16, 16, slotLimit},
        {"register at a smaller limit", {Entry(ssAddressU, 1)}, 4, 4, slotLimit},
        {"register 16 with a larger limit", {Entry(ssAddressU, 1)}, 16, 32, slotLimit},
        {"register 16 without states", {}, 16, 16, "accepted"},
        {"border addressing", {Entry(ssAddressU, 4)}, 0, 16, addressing},
        {"mirror-once addressing", {Entry(ssAddressW, 5)}, 0, 16, addressing},
        {"address 0", {Entry(ssAddressV, 0)}, 0, 16, addressing},
        {"state 8", {Entry(8, 1)}, 0, 16, "Compiled effect: unsupported sampler state 8."},
        {"state 15", {Entry(15, 1)}, 0, 16, "Compiled effect: unsupported sampler state 15."},
        {"no magnification filter", {Entry(ssMagFilter, 0)}, 0, 16, component},
        {"minification filter 4", {Entry(ssMinFilter, 4)}, 0, 16, component},
        {"mip filter 4", {Entry(ssMipFilter, 4)}, 0, 16, component},
        {"entry without a value", {noValue}, 0, 16, "Compiled effect: sampler state value storage is missing."},
    };
    for (const Case& c : cases) {
        const SamplerEffect effect(c.states);
        SamplerRun run;
        run.slotLimit = c.limit;
        EXPECT_EQ(run.Failure(effect.Register(c.slot)), c.message) << c.what;
    }

    VRASHADER_effectSamplerState entry{};
    const VRASHADER_samplerStateRegister tooMany{"S", 0, 0x10001, &entry};
    const VRASHADER_samplerStateRegister noTable{"S", 0, 1, nullptr};
    for (const VRASHADER_samplerStateRegister& broken : {tooMany, noTable}) {
        EXPECT_EQ(SamplerRun().Failure(broken), "Compiled effect: sampler state changes exceed the safety limit.");
    }

    Xna::SamplerStateCollection samplers;
    Xna::SamplerState corrupt;
    corrupt.setFilterProperty(static_cast<Xna::TextureFilter>(9));
    samplers(0, corrupt);
    SamplerRun run;
    run.device.samplerStates = &samplers;
    EXPECT_EQ(run.Failure(SamplerEffect({Entry(ssAddressU, 1)}).Register(0)),
              "Compiled effect: current sampler filter is invalid.");
}

TEST(SamplerStateTranslation, TextureEntryBindsTheMappedParametersTexture)
{
    StandInTexture texture;
    const SamplerEffect effect({TextureEntry()});
    struct Case {
        const char* what;
        Effect::SamplerTextureParameterMap samplerTextures;
        Effect::ParameterTextures textures;
        bool record;
    };
    const Case cases[] = {
        {"bound texture", {{"S", 0u}}, {&texture, nullptr}, true},
        {"parameter without texture", {{"S", 0u}}, {nullptr, nullptr}, false},
        {"sampler not in the map", {{"Other", 0u}}, {&texture}, false},
        {"index beyond the list", {{"S", 2u}}, {&texture, &texture}, false},
    };
    for (const Case& c : cases) {
        SamplerRun run;
        run.samplerTextures = c.samplerTextures;
        run.textures = c.textures;
        const CompiledEffectPassStateChanges output = run.Translate(effect.Register(3));
        ASSERT_EQ(output.samplers.size(), c.record ? 1u : 0u) << c.what;
        if (c.record) {
            EXPECT_EQ(output.samplers[0].slot, 3u);
            EXPECT_FALSE(output.samplers[0].hasSamplerState);
            EXPECT_TRUE(output.samplers[0].hasTexture);
            EXPECT_EQ(output.samplers[0].texture, &texture);
            EXPECT_EQ(output.samplers[0].samplerState.getFilterProperty(), Xna::TextureFilter::Linear)
                << "the state is complete even when unchanged";
        }
    }
}

class VertexSamplerTranslation : public VraTest::DeviceFixture {};

TEST_F(VertexSamplerTranslation, StartsFromTheVertexSlotsAndTheirCount)
{
    const SamplerEffect effect({Entry(ssAddressV, 3)});
    const auto device = MakeDevice(Windowed(), Xna::GraphicsProfile::HiDef);
    Xna::SamplerStateCollection pixelSamplers(device.get(), false);
    Xna::SamplerStateCollection vertexSamplers(device.get(), true);
    vertexSamplers(1, Xna::SamplerState::PointWrap);
    SamplerRun run;
    run.vertex = true;
    run.device.samplerStates = &pixelSamplers;
    run.device.vertexSamplerStates = &vertexSamplers;

    const CompiledEffectPassStateChanges output = run.Translate(effect.Register(1));
    ASSERT_EQ(output.samplers.size(), 1u);
    EXPECT_TRUE(output.samplers[0].vertex);
    EXPECT_EQ(output.samplers[0].samplerState.getFilterProperty(), Xna::TextureFilter::Point);
    EXPECT_EQ(output.samplers[0].samplerState.getAddressVProperty(), Xna::TextureAddressMode::Clamp);

    EXPECT_THROW(run.Translate(effect.Register(5)), System::ArgumentOutOfRangeException);
    run.device.vertexSamplerStates = nullptr;
    const CompiledEffectPassStateChanges fromDefault = run.Translate(effect.Register(5));
    ASSERT_EQ(fromDefault.samplers.size(), 1u);
    EXPECT_EQ(fromDefault.samplers[0].samplerState.getFilterProperty(), Xna::TextureFilter::Linear);
}

// A pass that assigns the sampler S to stage 2 and then to stage 2 again
// through a reference the effect resolves to `reference`.
EffectWriter LegacyAssignmentWriter(const std::string& reference)
{
    EffectWriter writer = SamplerEffectWriter({Entry(ssAddressU, 3), TextureEntry()});
    const int technique = writer.addTechnique("T");
    const int pass = writer.addPass(technique, "P");
    writer.addState(technique, pass, 0, 0, EffectWriter::numeric("", ssInt, 0, 1, 1, {1}));
    writer.addState(technique, pass, ssLegacyAssignment, 2, EffectWriter::numeric("", ssInt, 0, 0, 0, {}));
    if (!reference.empty()) {
        std::vector<unsigned char> name(reference.begin(), reference.end());
        name.push_back(0);
        writer.addLargeObject(0, 0, 1, 1, name);
    }
    return writer;
}

VRASHADER_effectStateChanges PassChanges(const VRASHADER_effect* effect)
{
    const VRASHADER_effectPass& pass = effect->techniques[0].passes[0];
    return {pass.state_count, pass.states, 0, nullptr, 0, nullptr};
}

TEST(SamplerStateTranslation, LegacyAssignmentsAppendAfterRegisterChanges)
{
    StandInTexture texture;
    const SamplerEffect effect(LegacyAssignmentWriter("S"));
    SamplerRun run;
    run.textures = {&texture};
    CompiledEffectPassStateChanges output;
    const VRASHADER_samplerStateRegister sameSlot = effect.Register(2);
    Effect::TranslateSamplers(&sameSlot, 1, false, 16, run.samplerTextures, run.textures, run.device, output);
    Effect::TranslateLegacySamplerAssignments(effect.get(), PassChanges(effect.get()), 16, run.samplerTextures,
                                              run.textures, run.device, output);
    ASSERT_EQ(output.samplers.size(), 2u) << "earlier records are never merged";
    for (const CompiledEffectSamplerChange& change : output.samplers) {
        EXPECT_EQ(change.slot, 2u);
        EXPECT_FALSE(change.vertex);
        EXPECT_TRUE(change.hasSamplerState);
        EXPECT_EQ(change.samplerState.getAddressUProperty(), Xna::TextureAddressMode::Clamp);
        EXPECT_EQ(change.texture, &texture);
    }
    EXPECT_FALSE(output.hasDepthStencilState) << "other pass states are not this translation's";
}

TEST(SamplerStateTranslation, LegacyAssignmentRefusals)
{
    struct Case {
        const char* what;
        std::string reference;
        std::string message;
    };
    const Case cases[] = {
        {"no parameter", "", "Compiled effect: pass sampler assignment has no valid parameter."},
        {"a float parameter", "Tint", "Compiled effect: pass sampler assignment references a non-sampler parameter."},
        {"a texture parameter", "Env", "Compiled effect: pass sampler assignment references a non-sampler parameter."},
    };
    for (const Case& c : cases) {
        const SamplerEffect effect(LegacyAssignmentWriter(c.reference));
        const SamplerRun run;
        CompiledEffectPassStateChanges output;
        try {
            Effect::TranslateLegacySamplerAssignments(effect.get(), PassChanges(effect.get()), 16, run.samplerTextures,
                                                      run.textures, run.device, output);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
    const SamplerRun run;
    CompiledEffectPassStateChanges output;
    EXPECT_THROW(Effect::TranslateLegacySamplerAssignments(nullptr, {}, 16, run.samplerTextures, run.textures,
                                                           run.device, output),
                 std::runtime_error);
}

TEST(LegacyBumpMapEnvTable, OnlyMarkedValuesOfValidStagesChange)
{
    Effect::LegacyBumpMapEnvTable table{};
    table[2] = {1, 1, 1, 1, 1, 1};
    Effect::ApplyLegacyBumpMapEnvChanges(table, {{2, 0x11, {7, 8, 8, 8, 9, 8}}, {16, 0x3F, {5, 5, 5, 5, 5, 5}}});
    EXPECT_EQ(table[2], (CompiledEffectLegacyBumpMapEnvState{7, 1, 1, 1, 9, 1}));
    for (std::size_t stage = 0; stage < table.size(); ++stage) {
        if (stage != 2) {
            EXPECT_EQ(table[stage], CompiledEffectLegacyBumpMapEnvState{}) << stage;
        }
    }
}

}  // namespace
