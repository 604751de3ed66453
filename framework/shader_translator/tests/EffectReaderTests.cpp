#include "framework/shader_translator/tests/EffectBackend.h"
#include "framework/shader_translator/tests/RecordingAllocator.h"
#include "tools/d3d9asm/CtabBuilder.h"
#include "tools/d3d9asm/EffectWriter.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using VRA::Tools::CtabBuilder;
using VRA::Tools::EffectWriter;
using VRA::Tools::ShaderAssembler;
using VraShaderTest::EffectBackend;
using VraShaderTest::RecordingAllocator;

constexpr uint32_t floatType = 3;
constexpr uint32_t intType = 2;
constexpr uint32_t stringType = 4;
constexpr uint32_t texture2DType = 7;
constexpr uint32_t sampler2DType = 12;
constexpr uint32_t vertexShaderType = 16;
constexpr uint32_t vertexShaderState = 146;

class ReadEffect {
public:
    ReadEffect(const std::vector<unsigned char>& bytes, const VRASHADER_effectShaderContext& ctx)
        : effect_(VRASHADER_compileEffect(bytes.data(), static_cast<unsigned int>(bytes.size()), nullptr, 0, nullptr,
                                          0, &ctx))
    {
    }
    ~ReadEffect() { VRASHADER_deleteEffect(effect_); }
    ReadEffect(const ReadEffect&) = delete;
    ReadEffect& operator=(const ReadEffect&) = delete;

    const VRASHADER_effect& operator*() const { return *effect_; }
    const VRASHADER_effect* operator->() const { return effect_; }
    const VRASHADER_effect* get() const { return effect_; }
    std::string firstError() const { return effect_->error_count > 0 ? effect_->errors[0].error : ""; }

private:
    VRASHADER_effect* effect_;
};

std::vector<unsigned char> wordBytes(const std::vector<uint32_t>& words)
{
    return ShaderAssembler::bytes(words);
}

std::vector<unsigned char> textBytes(const std::string& text, bool withNul)
{
    std::vector<unsigned char> bytes(text.begin(), text.end());
    if (withNul) {
        bytes.push_back(0);
    }
    return bytes;
}

std::vector<unsigned char> worldShader()
{
    CtabBuilder ctab;
    ctab.addConstant("World", 2, 0, 4, ctab.addType(2, 3, 4, 4, 1));
    return ShaderAssembler::bytes(
        ShaderAssembler::assemble("vs_2_0\ndcl_position0 v0\nm4x4 oPos, v0, c0", ctab));
}

// One technique whose pass runs a vertex shader reading the World matrix.
EffectWriter worldEffect()
{
    EffectWriter writer;
    writer.setObjectCount(2);
    std::vector<uint32_t> identity(16, 0);
    for (int i = 0; i < 4; ++i) {
        identity[i * 5] = 0x3F800000;
    }
    writer.addParameter(EffectWriter::numeric("World", floatType, 2, 4, 4, identity),
                        {EffectWriter::numeric("Scale", intType, 0, 1, 1, {7})});
    writer.addParameter(EffectWriter::objects("VS", vertexShaderType, {1}));
    const int technique = writer.addTechnique("Main");
    const int pass = writer.addPass(technique, "P0");
    writer.addState(technique, pass, vertexShaderState, 0, EffectWriter::objects("", vertexShaderType, {1}));
    writer.addLargeObject(0, 0, 0, 0, worldShader());
    return writer;
}

TEST(EffectReader, FixedResultsForBadHeaders)
{
    EffectBackend backend;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const VRASHADER_effect* expected;
    };
    const Case cases[] = {
        {"seven bytes", std::vector<unsigned char>(7, 0), &VRASHADER_unexpected_eof_effect},
        {"unknown magic", wordBytes({0x12345678, 0}), &VRASHADER_not_an_effect_effect},
        {"wrapper skip of 4", wordBytes({0xBCF00BCF, 4, 0xFEFF0901, 0}), &VRASHADER_unexpected_eof_effect},
        {"wrapper skip past the end", wordBytes({0xBCF00BCF, 64, 0xFEFF0901, 0}), &VRASHADER_unexpected_eof_effect},
        {"header without offset", wordBytes({0xFEFF0901}), &VRASHADER_unexpected_eof_effect},
        {"offset past the body", wordBytes({0xFEFF0901, 40, 0, 0, 0, 0}), &VRASHADER_unexpected_eof_effect},
        {"counts beyond the bytes", wordBytes({0xFEFF0901, 0, 0, 1, 0, 0}), &VRASHADER_unexpected_eof_effect},
        // Passes the count test (8 / 8) but not the parameter cap (8 / 16).
        {"one parameter in 8 bytes", wordBytes({0xFEFF0901, 0, 1, 0, 0, 0, 0, 0}), &VRASHADER_not_an_effect_effect},
    };
    for (const Case& c : cases) {
        ReadEffect effect(c.bytes, backend.context());
        EXPECT_EQ(effect.get(), c.expected) << c.what;
    }
    const ReadEffect notAnEffect(wordBytes({0x12345678, 0}), backend.context());
    EXPECT_EQ(notAnEffect.firstError(), "Not an Effects Framework binary");
    EXPECT_EQ(notAnEffect->errors[0].error_position, -3);
}

TEST(EffectReader, ContextRules)
{
    const std::vector<unsigned char> bytes = worldEffect().bytes();
    EXPECT_EQ(VRASHADER_compileEffect(bytes.data(), static_cast<unsigned int>(bytes.size()), nullptr, 0, nullptr, 0,
                                      nullptr),
              &VRASHADER_need_a_backend_effect);
    EffectBackend backend;
    backend.context().m = VRASHADER_internal_malloc;
    const ReadEffect halfPair(bytes, backend.context());
    EXPECT_EQ(halfPair.get(), &VRASHADER_out_of_mem_effect);
    EXPECT_TRUE(VRASHADER_isNoEffect(halfPair.get()));
}

TEST(EffectReader, ReadsParametersTechniquesAndShaders)
{
    EffectBackend backend;
    for (const bool wrapped : {false, true}) {
        const ReadEffect effect(worldEffect().bytes(wrapped), backend.context());
        ASSERT_FALSE(VRASHADER_isNoEffect(effect.get()));
        ASSERT_EQ(effect->error_count, 0) << effect.firstError();
        ASSERT_EQ(effect->param_count, 2);
        const VRASHADER_effectValue& world = effect->params[0].value;
        EXPECT_STREQ(world.name, "World");
        EXPECT_EQ(world.type.rows, 4u);
        ASSERT_EQ(world.value_count, 16u);
        EXPECT_EQ(world.valuesF[0], 1.0f);
        EXPECT_EQ(world.valuesF[5], 1.0f);
        EXPECT_EQ(world.valuesF[1], 0.0f);
        ASSERT_EQ(effect->params[0].annotation_count, 1u);
        EXPECT_STREQ(effect->params[0].annotations[0].name, "Scale");
        EXPECT_EQ(effect->params[0].annotations[0].valuesI[0], 7);

        ASSERT_EQ(effect->technique_count, 1);
        EXPECT_EQ(effect->current_technique, &effect->techniques[0]);
        EXPECT_EQ(effect->current_pass, -1);
        EXPECT_STREQ(effect->techniques[0].name, "Main");
        ASSERT_EQ(effect->techniques[0].pass_count, 1u);
        const VRASHADER_effectPass& pass = effect->techniques[0].passes[0];
        EXPECT_STREQ(pass.name, "P0");
        ASSERT_EQ(pass.state_count, 1u);
        EXPECT_EQ(pass.states[0].parameter_reference, -1);

        const VRASHADER_effectShader& shader = effect->objects[1].shader;
        EXPECT_EQ(shader.type, VRASHADER_SYMTYPE_VERTEXSHADER);
        EXPECT_NE(shader.shader, nullptr);
        EXPECT_EQ(shader.technique, 0u);
        EXPECT_EQ(shader.pass, 0u);
        ASSERT_EQ(shader.param_count, 1u);
        EXPECT_EQ(shader.params[0], 0u);
        EXPECT_EQ(backend.mainFunctions.back(), "ShaderFunction1");
    }
    EXPECT_EQ(backend.live, 0);
}

TEST(EffectReader, RowsPaddedToFourLanesAndStructValues)
{
    EffectBackend backend;
    EffectWriter writer;
    // Two elements of a 2x3 matrix: four rows of three lanes, padded to four.
    writer.addParameter(EffectWriter::numeric("Pair", floatType, 2, 2, 3,
                                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2));
    EffectWriter::Value light;
    light.name = "Light";
    light.parameterClass = 5;
    light.members = {EffectWriter::numeric("position", floatType, 1, 1, 3, {}),
                     EffectWriter::numeric("power", floatType, 0, 1, 1, {})};
    light.data = {21, 22, 23, 24};
    writer.addParameter(light);
    const ReadEffect effect(writer.bytes(), backend.context());
    ASSERT_EQ(effect->error_count, 0) << effect.firstError();
    const VRASHADER_effectValue& pair = effect->params[0].value;
    ASSERT_EQ(pair.value_count, 16u);
    const std::vector<int> expected = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0};
    EXPECT_EQ(std::vector<int>(pair.valuesI, pair.valuesI + 16), expected);
    const VRASHADER_effectValue& read = effect->params[1].value;
    ASSERT_EQ(read.type.member_count, 2u);
    EXPECT_STREQ(read.type.members[1].name, "power");
    EXPECT_EQ(read.type.columns, 8u);
    ASSERT_EQ(read.value_count, 8u);
    EXPECT_EQ(std::vector<int>(read.valuesI, read.valuesI + 8), (std::vector<int>{21, 22, 23, 0, 24, 0, 0, 0}));
}

TEST(EffectReader, StateNumbers)
{
    EffectBackend backend;
    struct Case {
        uint32_t number;
        bool accepted;
    };
    for (const Case c : {Case{102, true}, Case{103, false}, Case{111, false}, Case{116, false}, Case{160, true},
                         Case{178, true}, Case{179, false}}) {
        EffectWriter writer;
        const int technique = writer.addTechnique("T");
        writer.addState(technique, writer.addPass(technique, "P"), c.number, 0,
                        EffectWriter::numeric("", intType, 0, 1, 1, {1}));
        const ReadEffect effect(writer.bytes(), backend.context());
        EXPECT_EQ(effect.get() == &VRASHADER_not_an_effect_effect, !c.accepted) << c.number;
    }
}

TEST(EffectReader, StringObjects)
{
    EffectBackend backend;
    for (const bool withNul : {true, false}) {
        EffectWriter writer;
        writer.setObjectCount(1);
        writer.addParameter(EffectWriter::objects("Title", stringType, {0}));
        writer.addSmallObject(0, textBytes("Hello", withNul));
        const ReadEffect effect(writer.bytes(), backend.context());
        ASSERT_EQ(effect->error_count, 0) << effect.firstError();
        EXPECT_STREQ(effect->objects[0].string.string, "Hello");
    }
}

EffectWriter samplerEffect(const std::vector<unsigned char>& mapping)
{
    EffectWriter writer;
    writer.setObjectCount(2);
    writer.addParameter(EffectWriter::objects("Diffuse", texture2DType, {0}));
    writer.addParameter(EffectWriter::sampler(
        "DiffuseSampler", sampler2DType, {{4, {EffectWriter::objects("", texture2DType, {1})}}}));
    writer.addSmallObject(1, mapping);
    return writer;
}

TEST(EffectReader, TextureMappings)
{
    EffectBackend backend;
    const ReadEffect bounded(samplerEffect(textBytes("Diffuse", true)).bytes(), backend.context());
    ASSERT_EQ(bounded->error_count, 0) << bounded.firstError();
    EXPECT_EQ(bounded->objects[1].type, VRASHADER_SYMTYPE_SAMPLER2D);
    EXPECT_STREQ(bounded->objects[1].mapping.name, "Diffuse");
    ASSERT_EQ(bounded->params[1].value.value_count, 1u);
    EXPECT_EQ(bounded->params[1].value.valuesSS[0].type, 4u);

    const ReadEffect unbounded(samplerEffect(textBytes("Diffuse", false)).bytes(), backend.context());
    ASSERT_EQ(unbounded->error_count, 1);
    EXPECT_EQ(unbounded.firstError(), "Effect texture mapping is not a bounded string.");
}

TEST(EffectReader, ObjectBlockErrors)
{
    EffectBackend backend;
    struct Case {
        const char* what;
        void (*change)(EffectWriter&);
        const char* error;
    };
    const Case cases[] = {
        {"slot beyond the objects", [](EffectWriter& w) { w.addSmallObject(9, {1, 2}); },
         "Effect object block is out of range."},
        {"unnamed slot", [](EffectWriter& w) { w.setObjectCount(3); w.addSmallObject(2, {1}); },
         "Effect small object type is unknown."},
        {"shader named twice", [](EffectWriter& w) { w.addLargeObject(0, 0, 0, 0, worldShader()); },
         "Effect object payload is duplicated."},
        {"no such pass", [](EffectWriter& w) { w.addLargeObject(0, 3, 0, 0, {1}); },
         "Effect object names no pass state."},
        {"no such sampler state", [](EffectWriter& w) { w.addLargeObject(0xFFFFFFFF, 0, 0, 0, {1}); },
         "Effect object names no sampler state."},
        {"unknown parameter reference", [](EffectWriter& w) { w.addLargeObject(0, 0, 0, 1, textBytes("Nope", true)); },
         "Shader parameter not found in effect."},
        {"unbounded parameter reference", [](EffectWriter& w) { w.addLargeObject(0, 0, 0, 1, textBytes("VS", false)); },
         "Effect parameter reference is not a bounded string."},
    };
    for (const Case& c : cases) {
        EffectWriter writer = worldEffect();
        c.change(writer);
        const ReadEffect effect(writer.bytes(), backend.context());
        ASSERT_FALSE(VRASHADER_isNoEffect(effect.get())) << c.what;
        EXPECT_EQ(effect.firstError(), c.error) << c.what;
        EXPECT_EQ(effect->errors[0].error_position, -3) << c.what;
    }
    EXPECT_EQ(backend.live, 0);
}

TEST(EffectReader, ParameterReferenceNamesParameter)
{
    EffectBackend backend;
    EffectWriter writer = worldEffect();
    // A state with no value of its own takes the named parameter's.
    writer.addState(0, 0, 10, 0, EffectWriter::numeric("", intType, 0, 0, 0, {}));
    writer.addLargeObject(0, 0, 1, 1, textBytes("World", true));
    const ReadEffect effect(writer.bytes(), backend.context());
    ASSERT_EQ(effect->error_count, 0) << effect.firstError();
    EXPECT_EQ(effect->techniques[0].passes[0].states[1].parameter_reference, 0);
    EXPECT_EQ(effect->techniques[0].passes[0].states[0].parameter_reference, -1);
}

TEST(EffectReader, BackEndRefusalBecomesError)
{
    EffectBackend backend;
    backend.refuse = true;
    const ReadEffect effect(worldEffect().bytes(), backend.context());
    EXPECT_EQ(effect.firstError(), "back end refused the shader");
}

EffectWriter::Value nestedSampler(int depth)
{
    EffectWriter::Value value = EffectWriter::numeric("", intType, 0, 1, 1, {0});
    for (int i = 0; i < depth; ++i) {
        value = EffectWriter::sampler("", sampler2DType, {{1, {value}}});
    }
    return value;
}

TEST(EffectReader, SamplerStatesNestThirtyTwoLevels)
{
    EffectBackend backend;
    for (const int depth : {32, 33}) {
        EffectWriter writer;
        writer.addParameter(nestedSampler(depth));
        const ReadEffect effect(writer.bytes(), backend.context());
        EXPECT_EQ(effect.get() == &VRASHADER_not_an_effect_effect, depth == 33) << depth;
    }
}

TEST(EffectReader, ObjectIndicesMustLieInsideTheObjects)
{
    EffectBackend backend;
    for (const uint32_t slot : {2u, 0xFFFFFFFFu, 0x80000000u}) {
        EffectWriter writer;
        writer.setObjectCount(2);
        writer.addParameter(EffectWriter::objects("T", texture2DType, {slot}));
        const ReadEffect effect(writer.bytes(), backend.context());
        EXPECT_EQ(effect.get(), &VRASHADER_not_an_effect_effect) << slot;
    }
}

TEST(EffectReader, ElementCountsThatWrapIn32BitsAreRefused)
{
    EffectBackend backend;
    EffectWriter writer;
    // 4 rows times 0x40000001 elements is 4 once cut to 32 bits.
    writer.addParameter(EffectWriter::numeric("Huge", floatType, 2, 4, 4, std::vector<uint32_t>(16, 0), 0x40000001));
    const ReadEffect effect(writer.bytes(), backend.context());
    EXPECT_EQ(effect.get(), &VRASHADER_not_an_effect_effect);
}

TEST(EffectReader, RecordArraysSizedFromTheirRecords)
{
    RecordingAllocator allocator;
    EffectBackend backend;
    backend.context().m = RecordingAllocator::allocate;
    backend.context().f = RecordingAllocator::release;
    backend.context().malloc_data = &allocator;
    {
        const ReadEffect effect(worldEffect().bytes(), backend.context());
        ASSERT_EQ(effect->error_count, 0) << effect.firstError();
        const auto requested = [&](size_t bytes) {
            for (const int request : allocator.requests) {
                if (static_cast<size_t>(request) == bytes) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(requested(sizeof(VRASHADER_effect)));
        EXPECT_TRUE(requested(2 * sizeof(VRASHADER_effectParam)));
        EXPECT_TRUE(requested(2 * sizeof(VRASHADER_effectObject)));
        EXPECT_TRUE(requested(sizeof(VRASHADER_effectTechnique)));
        EXPECT_TRUE(requested(sizeof(VRASHADER_effectState)));
    }
    EXPECT_TRUE(allocator.live.empty());
}

TEST(EffectReader, EveryFailedAllocationReleasesEverything)
{
    EffectWriter writer = worldEffect();
    writer.setObjectCount(4);
    writer.addParameter(EffectWriter::objects("Title", stringType, {2}));
    writer.addSmallObject(2, textBytes("Hello", true));
    const std::vector<unsigned char> bytes = writer.bytes();
    bool refusedAny = true;
    for (int refuseFrom = 0; refusedAny && refuseFrom < 1000; ++refuseFrom) {
        RecordingAllocator allocator;
        allocator.refuseFrom = refuseFrom;
        EffectBackend backend;
        backend.context().m = RecordingAllocator::allocate;
        backend.context().f = RecordingAllocator::release;
        backend.context().malloc_data = &allocator;
        { const ReadEffect effect(bytes, backend.context()); }
        refusedAny = static_cast<int>(allocator.requests.size()) > refuseFrom;
        EXPECT_TRUE(allocator.live.empty()) << refuseFrom;
        EXPECT_EQ(backend.live, 0) << refuseFrom;
    }
}

}  // namespace

namespace {

TEST(EffectReader, UnknownTypeAndClassNumbers)
{
    EffectBackend backend;
    EffectWriter unknownType;
    unknownType.addParameter(EffectWriter::numeric("Odd", 0x00F70007, 0, 1, 1, {1}));
    const ReadEffect typed(unknownType.bytes(), backend.context());
    ASSERT_EQ(typed->error_count, 0) << typed.firstError();
    EXPECT_EQ(typed->params[0].value.type.parameter_type, VRASHADER_SYMTYPE_UNSUPPORTED);

    EffectWriter unknownClass;
    unknownClass.addParameter(EffectWriter::numeric("Odd", floatType, 9, 1, 1, {1}));
    EXPECT_EQ(ReadEffect(unknownClass.bytes(), backend.context()).get(), &VRASHADER_not_an_effect_effect);
}

}  // namespace
