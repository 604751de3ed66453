#include "framework/renderers/opengl/vrashader_effect/EffectDescriptionBuilder.h"
#include "framework/renderers/opengl/vrashader_effect/NativeEffectValidation.h"
#include "framework/renderers/opengl/vrashader_effect/tests/NativeEffect.h"
#include "tools/d3d9asm/EffectWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VRA::Internal::Renderers::CompiledEffectDescription;
using VRA::Internal::Renderers::CompiledEffectParameterDescription;
using VRA::Tools::EffectWriter;
using VraShaderEffectTest::HandLaidEffect;
using VraShaderEffectTest::NativeEffect;
using VraShaderEffectTest::WordBytes;
namespace Effect = VRA::Internal::Renderers::VraShaderEffect;

constexpr uint32_t describeInt = 2;
constexpr uint32_t describeFloat = 3;
constexpr uint32_t describeString = 4;
constexpr uint32_t describeSampler2D = 12;
constexpr uint32_t describeStructClass = 5;

std::vector<unsigned char> TextPayload(const std::string& text)
{
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// A matrix with annotations, a sampler the description leaves out, a string
// and a structure; two techniques.
EffectWriter DescribedEffect()
{
    EffectWriter writer;
    writer.setObjectCount(3);
    EffectWriter::Value world = EffectWriter::numeric("World", describeFloat, 3, 4, 4, std::vector<uint32_t>(16, 0));
    world.semantic = "WORLD";
    writer.addParameter(world, {EffectWriter::numeric("Scale", describeInt, 0, 1, 1, {7}),
                                EffectWriter::objects("UIName", describeString, {1})});
    writer.addParameter(EffectWriter::sampler("Diffuse", describeSampler2D, {}));
    writer.addParameter(EffectWriter::objects("Title", describeString, {0}));
    EffectWriter::Value light;
    light.name = "Light";
    light.parameterClass = describeStructClass;
    light.members = {EffectWriter::numeric("Color", describeFloat, 1, 1, 3, {}),
                     EffectWriter::numeric("Power", describeFloat, 0, 1, 1, {})};
    light.data = EffectWriter::floatWords({1, 0.5f, 0.25f, 2});
    writer.addParameter(light);
    writer.addSmallObject(0, TextPayload("Hello"));
    writer.addSmallObject(1, TextPayload("World matrix"));

    const int main = writer.addTechnique("Main", {EffectWriter::numeric("Order", describeInt, 0, 1, 1, {3})});
    writer.addPass(main, "P0", {EffectWriter::numeric("Blend", describeInt, 0, 1, 1, {1})});
    writer.addPass(main, "P1");
    writer.addPass(writer.addTechnique("Alt"), "");
    return writer;
}

TEST(EffectDescription, DescribesParametersTechniquesAndPasses)
{
    const NativeEffect native(DescribedEffect());
    ASSERT_NO_THROW(Effect::ValidateNativeEffect(native.get(), "create")) << native.firstError();
    const CompiledEffectDescription description = Effect::BuildDescription(native.get());

    ASSERT_EQ(description.parameters.size(), 3u);
    const CompiledEffectParameterDescription& world = description.parameters[0];
    EXPECT_EQ(world.name, "World");
    EXPECT_EQ(world.semantic, "WORLD");
    EXPECT_EQ(world.nativeIndex, 0u);
    EXPECT_EQ(world.parameterClass, 2u) << "a column-major matrix is a Matrix";
    EXPECT_EQ(world.parameterType, describeFloat);
    EXPECT_EQ(world.rows, 4u);
    EXPECT_EQ(world.columns, 4u);
    EXPECT_EQ(world.data.size(), 64u);
    ASSERT_EQ(world.annotations.size(), 2u);
    EXPECT_EQ(world.annotations[0].name, "Scale");
    // A scalar fills a whole register of the effect's storage.
    EXPECT_EQ(world.annotations[0].data, WordBytes({7, 0, 0, 0}));
    EXPECT_EQ(world.annotations[1].stringValue, "World matrix");

    const CompiledEffectParameterDescription& title = description.parameters[1];
    EXPECT_EQ(title.nativeIndex, 2u) << "the skipped sampler still counts";
    EXPECT_EQ(title.parameterClass, 3u);
    EXPECT_EQ(title.parameterType, describeString);
    EXPECT_EQ(title.stringValue, "Hello");

    const CompiledEffectParameterDescription& light = description.parameters[2];
    EXPECT_EQ(light.nativeIndex, 3u);
    EXPECT_EQ(light.parameterClass, 4u);
    ASSERT_EQ(light.members.size(), 2u);
    EXPECT_EQ(light.members[0].name, "Color");
    EXPECT_EQ(light.members[0].parameterClass, 1u);
    EXPECT_EQ(light.members[0].columns, 3u);
    EXPECT_EQ(light.members[1].name, "Power");
    EXPECT_EQ(light.members[1].nativeIndex, 0u);
    EXPECT_TRUE(light.members[1].data.empty());

    ASSERT_EQ(description.techniques.size(), 2u);
    EXPECT_EQ(description.techniques[0].name, "Main");
    ASSERT_EQ(description.techniques[0].annotations.size(), 1u);
    ASSERT_EQ(description.techniques[0].passes.size(), 2u);
    EXPECT_EQ(description.techniques[0].passes[0].name, "P0");
    ASSERT_EQ(description.techniques[0].passes[0].annotations.size(), 1u);
    EXPECT_EQ(description.techniques[0].passes[0].annotations[0].name, "Blend");
    EXPECT_EQ(description.techniques[1].name, "Alt");
    ASSERT_EQ(description.techniques[1].passes.size(), 1u);
    EXPECT_EQ(description.techniques[1].passes[0].name, "");
}

TEST(EffectDescription, CopiesShareNothingWithTheirSource)
{
    const NativeEffect native(DescribedEffect());
    auto source = std::make_unique<CompiledEffectDescription>(Effect::BuildDescription(native.get()));
    CompiledEffectParameterDescription deep;
    deep.name = "Outer";
    deep.annotations.push_back(source->parameters[0].annotations[0]);
    deep.members.push_back(source->parameters[2]);
    deep.members[0].members[0].members.push_back(source->parameters[2].members[1]);
    source->parameters.push_back(deep);

    const CompiledEffectDescription copy = *source;
    ASSERT_EQ(copy, *source);
    const std::string innermost = source->parameters[3].members[0].members[0].members[0].name;
    source.reset();
    EXPECT_EQ(copy.parameters[3].members[0].members[0].members[0].name, innermost);
    EXPECT_EQ(copy.parameters[1].stringValue, "Hello");
}

TEST(EffectDescription, AllSamplerEffectHasNoParameters)
{
    EffectWriter writer;
    writer.addParameter(EffectWriter::sampler("A", describeSampler2D, {}));
    writer.addParameter(EffectWriter::sampler("B", describeSampler2D, {}));
    writer.addPass(writer.addTechnique("T"), "P");
    const NativeEffect native(writer);
    const CompiledEffectDescription description = Effect::BuildDescription(native.get());
    EXPECT_TRUE(description.parameters.empty());
    EXPECT_EQ(description.techniques.size(), 1u);
}

TEST(EffectDescription, ValidationRefusals)
{
    VRASHADER_error errors[9];
    std::vector<std::string> texts;
    for (int i = 0; i < 9; ++i) {
        texts.push_back("e" + std::to_string(i));
    }
    for (int i = 0; i < 9; ++i) {
        errors[i] = VRASHADER_error{};
        errors[i].error = texts[i].c_str();
    }
    errors[3].error = nullptr;
    VRASHADER_effectParam parameter{};
    VRASHADER_effectObject object{};
    VRASHADER_effectTechnique technique{};
    struct Case {
        const char* what;
        int errorCount;
        VRASHADER_error* errors;
        int params;
        VRASHADER_effectParam* paramTable;
        int objects;
        VRASHADER_effectObject* objectTable;
        int techniques;
        VRASHADER_effectTechnique* techniqueTable;
        std::string message;
    };
    const std::string parameterMessage = "Compiled effect: parameter table is invalid or exceeds the safety limit.";
    const std::string objectMessage = "Compiled effect: object table is invalid or exceeds the safety limit.";
    const std::string techniqueMessage = "Compiled effect: technique table is invalid or exceeds the safety limit.";
    const Case cases[] = {
        {"nine errors", 9, errors, 0, nullptr, 0, nullptr, 1, &technique,
         "Compiled effect: VraShader reported 9 error(s) while attempting to create the bytecode: e0; e1; e2; ; e4; "
         "e5; e6; e7"},
        {"errors without a list", 2, nullptr, 0, nullptr, 0, nullptr, 1, &technique,
         "Compiled effect: VraShader reported 2 error(s) while attempting to create the bytecode"},
        {"parameters beyond the limit", 0, nullptr, 0x10001, &parameter, 0, nullptr, 1, &technique,
         parameterMessage},
        {"negative parameter count", 0, nullptr, -1, &parameter, 0, nullptr, 1, &technique, parameterMessage},
        {"parameters without a table", 0, nullptr, 1, nullptr, 0, nullptr, 1, &technique, parameterMessage},
        {"objects without a table", 0, nullptr, 1, &parameter, 2, nullptr, 1, &technique, objectMessage},
        {"objects beyond the limit", 0, nullptr, 0, nullptr, 0x10001, &object, 1, &technique, objectMessage},
        {"no techniques", 0, nullptr, 0, nullptr, 0, nullptr, 0, &technique, techniqueMessage},
        {"techniques without a table", 0, nullptr, 0, nullptr, 0, nullptr, 1, nullptr, techniqueMessage},
        {"techniques beyond the limit", 0, nullptr, 0, nullptr, 0, nullptr, 0x10001, &technique, techniqueMessage},
    };
    for (const Case& c : cases) {
        VRASHADER_effect effect{};
        effect.error_count = c.errorCount;
        effect.errors = c.errors;
        effect.param_count = c.params;
        effect.params = c.paramTable;
        effect.object_count = c.objects;
        effect.objects = c.objectTable;
        effect.technique_count = c.techniques;
        effect.techniques = c.techniqueTable;
        try {
            Effect::ValidateNativeEffect(&effect, "create");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
    try {
        Effect::ValidateNativeEffect(nullptr, "create");
        ADD_FAILURE() << "a null effect was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Compiled effect: VraShader failed to create the Effect Framework bytecode.");
    }

    std::vector<VRASHADER_effectTechnique> most(0x10000);
    VRASHADER_effect largest{};
    largest.technique_count = 0x10000;
    largest.techniques = most.data();
    EXPECT_NO_THROW(Effect::ValidateNativeEffect(&largest, "create"));
}

TEST(EffectDescription, TranslatorFailuresAreRefusedAndNeverDeleted)
{
    const NativeEffect notAnEffect(std::vector<unsigned char>{0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0});
    ASSERT_EQ(notAnEffect.get(), &VRASHADER_not_an_effect_effect);
    try {
        Effect::ValidateNativeEffect(notAnEffect.get(), "create");
        ADD_FAILURE() << "a failure result was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Compiled effect: VraShader reported 1 error(s) while attempting to create the bytecode: " +
                      notAnEffect.firstError());
    }
    EXPECT_FALSE(Effect::CanSafelyDeleteNativeEffect(notAnEffect.get()));
    EXPECT_FALSE(Effect::CanSafelyDeleteNativeEffect(nullptr));
    const NativeEffect real(DescribedEffect());
    EXPECT_TRUE(Effect::CanSafelyDeleteNativeEffect(real.get()));
}

std::string DescriptionFailure(const VRASHADER_effect& effect)
{
    try {
        Effect::BuildDescription(&effect);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "accepted";
}

VRASHADER_effectValue IntValue(const char* name, unsigned count = 0, void* values = nullptr)
{
    VRASHADER_effectValue value{};
    value.name = name;
    value.type.parameter_class = VRASHADER_SYMCLASS_SCALAR;
    value.type.parameter_type = VRASHADER_SYMTYPE_INT;
    value.value_count = count;
    value.values = values;
    return value;
}

TEST(EffectDescription, ItemBudgetCountsAnnotationsMembersAndPasses)
{
    // The pass of the hand-laid technique is one item; annotations fill the rest.
    std::vector<VRASHADER_effectAnnotation> annotations(0xFFFF, IntValue("a"));
    HandLaidEffect laid;
    VRASHADER_effectParam parameter{};
    parameter.value = IntValue("P");
    parameter.annotation_count = 0xFFFF;
    parameter.annotations = annotations.data();
    laid.SetParameters({parameter});
    EXPECT_EQ(DescriptionFailure(laid.effect), "accepted");

    annotations.push_back(IntValue("a"));
    laid.params[0].annotation_count = 0x10000;
    laid.params[0].annotations = annotations.data();
    EXPECT_EQ(DescriptionFailure(laid.effect), "Compiled effect: pass table is invalid or exceeds the safety limit.");

    VRASHADER_symbolStructMember member{};
    member.name = "m";
    laid.params[0].value.type.parameter_class = VRASHADER_SYMCLASS_STRUCT;
    laid.params[0].value.type.parameter_type = VRASHADER_SYMTYPE_VOID;
    laid.params[0].value.type.member_count = 1;
    laid.params[0].value.type.members = &member;
    EXPECT_EQ(DescriptionFailure(laid.effect),
              "Compiled effect: structure member count exceeds the safety limit.");

    laid.params[0].value.type.member_count = 0;
    laid.pass.annotation_count = 1;
    laid.pass.annotations = annotations.data();
    laid.params[0].annotation_count = 0xFFFF;
    EXPECT_EQ(DescriptionFailure(laid.effect), "Compiled effect: annotation count exceeds the safety limit.");
}

TEST(EffectDescription, StructureNestingLimit)
{
    std::vector<VRASHADER_symbolStructMember> chain(33);
    for (size_t i = 0; i < chain.size(); ++i) {
        chain[i].name = "level";
        chain[i].info.parameter_class = VRASHADER_SYMCLASS_STRUCT;
        if (i + 1 < chain.size()) {
            chain[i].info.member_count = 1;
            chain[i].info.members = &chain[i + 1];
        }
    }
    HandLaidEffect laid;
    VRASHADER_effectParam parameter{};
    parameter.value.name = "Deep";
    parameter.value.type.parameter_class = VRASHADER_SYMCLASS_STRUCT;
    parameter.value.type.member_count = 1;
    parameter.value.type.members = &chain[0];
    laid.SetParameters({parameter});
    EXPECT_EQ(DescriptionFailure(laid.effect), "Compiled effect: structure nesting exceeds the safety limit.");

    chain[31].info.member_count = 0;
    const CompiledEffectDescription description = Effect::BuildDescription(&laid.effect);
    const CompiledEffectParameterDescription* level = &description.parameters[0];
    int depth = 0;
    while (!level->members.empty()) {
        level = &level->members[0];
        ++depth;
    }
    EXPECT_EQ(depth, 32);
}

TEST(EffectDescription, ValueByteBudget)
{
    std::vector<int> whole(0x1000000, 0);
    whole.back() = 0x7E57;
    int one = 1;
    HandLaidEffect laid;
    VRASHADER_effectParam big{};
    big.value = IntValue("Big", 0x1000000, whole.data());
    laid.SetParameters({big});
    const CompiledEffectDescription description = Effect::BuildDescription(&laid.effect);
    ASSERT_EQ(description.parameters[0].data.size(), 0x4000000u);
    EXPECT_EQ(description.parameters[0].data[0x4000000 - 4], 0x57);

    VRASHADER_effectParam later{};
    later.value = IntValue("Later", 1, &one);
    laid.SetParameters({big, later});
    EXPECT_EQ(DescriptionFailure(laid.effect),
              "Compiled effect: aggregate reflected values exceed the safety limit.");

    VRASHADER_effectParam tooMany{};
    tooMany.value = IntValue("TooMany", 0x1000001, whole.data());
    laid.SetParameters({tooMany});
    EXPECT_EQ(DescriptionFailure(laid.effect), "Compiled effect: reflected value exceeds the safety limit.");
}

TEST(EffectDescription, RefusesBrokenValues)
{
    int minusOne = -1;
    int two = 2;
    int zero = 0;
    VRASHADER_effectObject objects[2]{};
    VRASHADER_effectAnnotation samplerAnnotation = IntValue("s");
    samplerAnnotation.type.parameter_type = VRASHADER_SYMTYPE_SAMPLER2D;
    samplerAnnotation.type.parameter_class = VRASHADER_SYMCLASS_OBJECT;
    struct Case {
        const char* what;
        VRASHADER_effectParam parameter;
        std::string message;
    };
    auto withType = [](VRASHADER_effectValue value, int parameterClass, int type) {
        value.type.parameter_class = static_cast<VRASHADER_symbolClass>(parameterClass);
        value.type.parameter_type = static_cast<VRASHADER_symbolType>(type);
        return value;
    };
    const std::string objectMessage = "Compiled effect: a string parameter references an invalid object table index.";
    const Case cases[] = {
        {"string index -1", {withType(IntValue("S", 1, &minusOne), 4, 4), 0, nullptr}, objectMessage},
        {"string index at the object count", {withType(IntValue("S", 1, &two), 4, 4), 0, nullptr}, objectMessage},
        {"values without storage", {IntValue("V", 3, nullptr), 0, nullptr},
         "Compiled effect: reflected value storage is missing."},
        {"annotations without storage", {IntValue("V"), 2, nullptr}, "Compiled effect: annotation storage is missing."},
        {"members without storage", {withType(IntValue("V"), 5, 0), 0, nullptr},
         "Compiled effect: top-level structure member storage is missing."},
        {"sampler annotation", {IntValue("V"), 1, &samplerAnnotation},
         "Compiled effect: unsupported public VraShader parameter type 12."},
        {"unknown class", {withType(IntValue("V", 1, &zero), 6, 2), 0, nullptr},
         "Compiled effect: unsupported VraShader parameter class 6."},
    };
    for (const Case& c : cases) {
        HandLaidEffect laid;
        laid.effect.object_count = 2;
        laid.effect.objects = objects;
        VRASHADER_effectParam parameter = c.parameter;
        if (std::string(c.what) == "members without storage") {
            parameter.value.type.member_count = 1;
        }
        laid.SetParameters({parameter});
        EXPECT_EQ(DescriptionFailure(laid.effect), c.message) << c.what;
    }

    HandLaidEffect empty;
    VRASHADER_effectParam noValues{};
    noValues.value = withType(IntValue("S"), 4, 4);
    empty.SetParameters({noValues});
    EXPECT_EQ(Effect::BuildDescription(&empty.effect).parameters[0].stringValue, "");
}

TEST(EffectDescription, TechniqueWithoutPassesIsRefused)
{
    HandLaidEffect laid;
    laid.technique.pass_count = 0;
    laid.technique.passes = nullptr;
    EXPECT_EQ(DescriptionFailure(laid.effect), "Compiled effect: technique 'Main' declares no passes.");
}

}  // namespace
