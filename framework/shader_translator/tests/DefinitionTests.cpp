#include "framework/shader_translator/ContextLifetime.h"
#include "framework/shader_translator/Definitions.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/tests/ParsedShader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VRA::Shader;
using VraShaderTest::expectShaderCases;
using VraShaderTest::ParsedShader;

class ConstantArrayContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx = build_context(bytecode, sizeof(bytecode), nullptr, 0, nullptr, 0, VRASHADER_internal_malloc,
                            VRASHADER_internal_free, nullptr);
        ASSERT_NE(ctx, nullptr);
    }
    void TearDown() override { destroy_context(ctx); }

    void define(VRASHADER_uniformType type, int index)
    {
        auto* item = static_cast<ConstantsList*>(Malloc(ctx, sizeof(ConstantsList)));
        std::memset(static_cast<void*>(item), 0, sizeof(*item));
        item->constant.type = type;
        item->constant.index = index;
        item->next = ctx->constants;
        ctx->constants = item;
        ++ctx->constant_count;
    }

    std::vector<std::pair<int, int>> arrays() const
    {
        std::vector<std::pair<int, int>> found;
        for (const VariableList* var = ctx->variables; var != nullptr; var = var->next) {
            found.emplace_back(var->index, var->count);
        }
        return found;
    }

    const unsigned char bytecode[8] = {0};
    Context* ctx = nullptr;
};

TEST_F(ConstantArrayContext, RunsOfDefinedConstantsBecomeArrays)
{
    for (int index : {5, 1, 0}) {
        define(VRASHADER_UNIFORM_FLOAT, index);
    }
    determine_constants_arrays(ctx);
    EXPECT_EQ(arrays(), (std::vector<std::pair<int, int>>{{5, 1}, {0, 2}}));
    EXPECT_EQ(ctx->constants->constant.index, 0);
}

TEST_F(ConstantArrayContext, LoneConstantsMakeNoArray)
{
    define(VRASHADER_UNIFORM_FLOAT, 0);
    define(VRASHADER_UNIFORM_FLOAT, 5);
    define(VRASHADER_UNIFORM_INT, 1);
    determine_constants_arrays(ctx);
    EXPECT_TRUE(arrays().empty());
}

TEST(ParseDataAssembly, ImplicitInputsAndOutputs)
{
    const ParsedShader inputs("vs_1_1\nmov oPos, v7\nmov oT3, v0");
    ASSERT_EQ(inputs.data().error_count, 0) << inputs.allErrors();
    ASSERT_EQ(inputs.data().attribute_count, 2);
    EXPECT_EQ(inputs.data().attributes[0].usage, VRASHADER_USAGE_POSITION);
    EXPECT_EQ(inputs.data().attributes[1].usage, VRASHADER_USAGE_TEXCOORD);
    EXPECT_EQ(inputs.data().attributes[1].index, 0);
    EXPECT_STREQ(inputs.data().attributes[1].name, "v7");
    ASSERT_EQ(inputs.data().output_count, 2);
    EXPECT_EQ(inputs.data().outputs[0].usage, VRASHADER_USAGE_POSITION);
    EXPECT_EQ(inputs.data().outputs[1].usage, VRASHADER_USAGE_TEXCOORD);
    EXPECT_EQ(inputs.data().outputs[1].index, 3);
    EXPECT_STREQ(inputs.data().outputs[1].name, "oT3");
}

TEST(ParseDataAssembly, ModelThreeSemantics)
{
    expectShaderCases({
        {"undeclared output", "vs_3_0\nmov o3, c0", "vs_3 can't use output registers without declaring them first."},
        {"repeated semantic", "vs_3_0\ndcl_texcoord0 o3.xy\ndcl_texcoord1 o3.zw\ndcl_texcoord0 o4.xy",
         "DCL semantic must be unique within its input or output bank"},
        {"partial position", "vs_3_0\ndcl_position0 o0.xyz", "DCL semantic requires a full writemask"},
        {"overlap", "vs_3_0\ndcl_texcoord0 o3.xy\ndcl_texcoord1 o3.yz", "DCL semantic writemasks overlap in one register"},
    });
    const ParsedShader packed(R"(
        vs_3_0
        dcl_position0 v0
        dcl_position0 o0
        dcl_texcoord0 o3.xy
        dcl_texcoord1 o3.zw
        mov o0, v0
        mov o3, v0
    )");
    ASSERT_EQ(packed.data().error_count, 0) << packed.allErrors();
    ASSERT_EQ(packed.data().output_count, 3);
    EXPECT_EQ(packed.data().outputs[1].index, 0);
    EXPECT_EQ(packed.data().outputs[2].index, 1);
    EXPECT_STREQ(packed.data().outputs[2].name, "o3");
}

TEST(ParseDataAssembly, UniformsConstantsAndSamplers)
{
    const ParsedShader shader(R"(
        ps_3_0
        defi i1, 4, 0, 1, 0
        defb b2, true
        def c7, 0.5, 0.25, 0, 1
        dcl_texcoord0 v0
        dcl_cube s1
        texld r0, v0, s1
        rep i0
        add r0, r0, c3
        endrep
        if b1
        mul r0, r0, c7
        endif
        mov oC0, r0
    )");
    ASSERT_EQ(shader.data().error_count, 0) << shader.allErrors();
    ASSERT_EQ(shader.data().constant_count, 3);
    EXPECT_EQ(shader.data().constants[0].type, VRASHADER_UNIFORM_INT);
    EXPECT_EQ(shader.data().constants[1].value.b, 1);
    EXPECT_EQ(shader.data().constants[2].value.f[1], 0.25f);
    ASSERT_EQ(shader.data().uniform_count, 3);
    const char* names[] = {"c3", "i0", "b1"};
    const VRASHADER_uniformType types[] = {VRASHADER_UNIFORM_FLOAT, VRASHADER_UNIFORM_INT, VRASHADER_UNIFORM_BOOL};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(shader.data().uniforms[i].name, names[i]);
        EXPECT_EQ(shader.data().uniforms[i].type, types[i]);
    }
    ASSERT_EQ(shader.data().sampler_count, 1);
    EXPECT_EQ(shader.data().samplers[0].type, VRASHADER_SAMPLER_CUBE);
    EXPECT_EQ(shader.data().samplers[0].index, 1);
    ASSERT_EQ(shader.data().output_count, 1);
    EXPECT_EQ(shader.data().outputs[0].usage, VRASHADER_USAGE_COLOR);
}

}  // namespace
