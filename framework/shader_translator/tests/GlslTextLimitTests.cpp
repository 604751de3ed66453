#include "framework/shader_translator/ContextLifetime.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/GlslText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace VRA::Shader;

class GlslTextLimits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx = build_context(bytecode, sizeof(bytecode), nullptr, 0, nullptr, 0, VRASHADER_internal_malloc,
                            VRASHADER_internal_free, nullptr);
        ASSERT_NE(ctx, nullptr);
        ctx->shader_type = SHADER_TYPE_VERTEX;
        ctx->shader_type_str = "vs";
        ctx->major_ver = 2;
        ctx->endline = "\n";
        ctx->endline_len = 1;
        ctx->dest_arg.regtype = REG_TYPE_TEMP;
        ctx->dest_arg.writemask = 0xF;
        ASSERT_TRUE(set_output(ctx, SECTION_MAINLINE));
    }
    void TearDown() override { destroy_context(ctx); }

    std::string firstError() const
    {
        const ErrorItem* item = ctx->errors->head.next;
        return item == nullptr ? "" : item->error.error;
    }

    std::string mainline()
    {
        char* text = buffer_flatten(ctx->sections[SECTION_MAINLINE]);
        std::string result = text == nullptr ? "" : text;
        Free(ctx, text);
        return result;
    }

    const unsigned char bytecode[8] = {0};
    Context* ctx = nullptr;
};

TEST_F(GlslTextLimits, StatementThatFitsIsWrittenWhole)
{
    output_GLSL_assign(ctx, 128, "%s", "vs_r1 + vs_r2");
    EXPECT_FALSE(isfail(ctx));
    EXPECT_EQ(mainline(), "vs_r0 = vs_r1 + vs_r2;\n");
}

// A statement longer than its buffer used to be cut into broken GLSL.
TEST_F(GlslTextLimits, StatementTooLongForItsBufferFails)
{
    const std::string operation(40, 'a');
    output_GLSL_assign(ctx, 32, "%s", operation.c_str());
    EXPECT_TRUE(isfail(ctx));
    EXPECT_EQ(firstError(), "GLSL text longer than its 32-byte buffer");
    EXPECT_EQ(mainline().find("aaaa"), std::string::npos);
}

TEST_F(GlslTextLimits, OperationOverFiveHundredElevenCharactersFails)
{
    const std::string operation(512, 'b');
    output_GLSL_assign(ctx, 512, "%s", operation.c_str());
    EXPECT_EQ(firstError(), "operation string too large");
}

TEST_F(GlslTextLimits, SourceOperandTooLongForItsBufferFails)
{
    SourceArgInfo& source = ctx->source_args[0];
    source.regtype = REG_TYPE_CONST;
    source.regnum = 123;
    source.swizzle = 0x1B;
    source.src_mod = SRCMOD_SIGNNEGATE;
    char roomy[64];
    make_GLSL_srcarg_string(ctx, 0, 0xF, roomy, sizeof(roomy));
    EXPECT_STREQ(roomy, "-((vs_c123.wzyx - 0.5) * 2.0)");
    EXPECT_FALSE(isfail(ctx));

    char tight[16];
    make_GLSL_srcarg_string(ctx, 0, 0xF, tight, sizeof(tight));
    EXPECT_STREQ(tight, "");
    EXPECT_EQ(firstError(), "GLSL text longer than its 16-byte buffer");
}

TEST_F(GlslTextLimits, SourceIndexAboveFourFails)
{
    char text[64];
    make_GLSL_srcarg_string(ctx, 5, 0xF, text, sizeof(text));
    EXPECT_STREQ(text, "");
    EXPECT_EQ(firstError(), "Too many source args");
}

}  // namespace
