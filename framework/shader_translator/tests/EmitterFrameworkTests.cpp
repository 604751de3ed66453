#include "framework/shader_translator/ContextLifetime.h"
#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/FloatText.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/RegisterLists.h"
#include "framework/shader_translator/RegisterNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace VRA::Shader;

class EmitterContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx = build_context(bytecode, sizeof(bytecode), nullptr, 0, nullptr, 0, VRASHADER_internal_malloc,
                            VRASHADER_internal_free, nullptr);
        ASSERT_NE(ctx, nullptr);
        ctx->current_position = 12;
    }
    void TearDown() override { destroy_context(ctx); }

    void setShader(ShaderType type, uint8_t major, uint8_t minor)
    {
        ctx->shader_type = type;
        ctx->major_ver = major;
        ctx->minor_ver = minor;
    }

    std::string sectionText(OutputSection section)
    {
        Buffer* buffer = ctx->sections[section];
        if (buffer == nullptr) {
            return "";
        }
        char* text = buffer_flatten(buffer);
        std::string result = text == nullptr ? "" : text;
        Free(ctx, text);
        return result;
    }

    std::vector<std::string> errorTexts()
    {
        std::vector<std::string> texts;
        for (ErrorItem* item = ctx->errors->head.next; item != nullptr; item = item->next) {
            texts.emplace_back(item->error.error);
        }
        return texts;
    }

    const unsigned char bytecode[8] = {0};
    Context* ctx = nullptr;
};

TEST_F(EmitterContext, LinesAreIndentedWithTabs)
{
    ctx->indent = 2;
    output_line(ctx, "x = %d;", 1);
    ctx->indent = 0;
    output_line(ctx, "y");
    output_blank_line(ctx);
    EXPECT_EQ(sectionText(SECTION_MAINLINE), "\t\tx = 1;\ny\n\n");
}

TEST_F(EmitterContext, FailedContextWritesNothing)
{
    fail(ctx, "first");
    output_line(ctx, "lost");
    output_blank_line(ctx);
    EXPECT_EQ(sectionText(SECTION_MAINLINE), "");
    EXPECT_EQ(errorTexts(), std::vector<std::string>{"first"});
    EXPECT_EQ(ctx->errors->head.next->error.error_position, 12);
}

TEST_F(EmitterContext, OutOfMemoryRecordsNoMessages)
{
    out_of_memory(ctx);
    failf(ctx, "ignored %d", 1);
    EXPECT_TRUE(errorTexts().empty());
    EXPECT_TRUE(isfail(ctx));
}

TEST_F(EmitterContext, OutputStackNestsThreeDeep)
{
    push_output(ctx, SECTION_GLOBALS);
    push_output(ctx, SECTION_HELPERS);
    push_output(ctx, SECTION_SUBROUTINES);
    push_output(ctx, SECTION_PREFLIGHT);
    EXPECT_EQ(errorTexts(), std::vector<std::string>{"Shader output nesting is too deep."});
    ctx->isfail = 0;
    output_line(ctx, "sub");
    pop_output(ctx);
    pop_output(ctx);
    pop_output(ctx);
    output_line(ctx, "main");
    pop_output(ctx);
    EXPECT_EQ(errorTexts().back(), "Shader output nesting is unbalanced.");
    EXPECT_EQ(sectionText(SECTION_SUBROUTINES), "sub\n");
    EXPECT_EQ(sectionText(SECTION_MAINLINE), "main\n");
    EXPECT_EQ(sectionText(SECTION_PREFLIGHT), "");
}

TEST_F(EmitterContext, PushRestoresTheIndent)
{
    ctx->indent = 3;
    push_output(ctx, SECTION_GLOBALS);
    EXPECT_EQ(ctx->indent, 0);
    pop_output(ctx);
    EXPECT_EQ(ctx->indent, 3);
}

TEST(ShaderVersions, PackingAndSupport)
{
    EXPECT_EQ(ver_ui32(2, 255), ver_ui32(2, 1));
    EXPECT_TRUE(shader_version_supported(3, 0));
    EXPECT_TRUE(shader_version_supported(3, 1));
    EXPECT_TRUE(shader_version_supported(3, 255));
    EXPECT_FALSE(shader_version_supported(3, 2));
    EXPECT_FALSE(shader_version_supported(4, 0));
}

TEST_F(EmitterContext, RegisterListsStaySorted)
{
    RegisterList* high = reglist_insert(ctx, &ctx->used_registers, static_cast<RegisterType>(4), 0);
    RegisterList* low = reglist_insert(ctx, &ctx->used_registers, static_cast<RegisterType>(2), 5);
    RegisterList* middle = reglist_insert(ctx, &ctx->used_registers, static_cast<RegisterType>(3), 0);
    EXPECT_EQ(ctx->used_registers.next, low);
    EXPECT_EQ(low->next, middle);
    EXPECT_EQ(middle->next, high);
    low->written = 5;
    EXPECT_EQ(reglist_insert(ctx, &ctx->used_registers, static_cast<RegisterType>(2), 5), low);
    EXPECT_EQ(low->written, 5);
    EXPECT_EQ(low->usage, -1);
    EXPECT_EQ(reglist_find(&ctx->used_registers, static_cast<RegisterType>(3), 1), nullptr);
}

TEST_F(EmitterContext, ColourOutputsAboveZeroMarkMultipleOutputs)
{
    set_used_register(ctx, REG_TYPE_COLOROUT, 0, true);
    EXPECT_FALSE(ctx->uses_multiple_color_outputs);
    RegisterList* second = set_used_register(ctx, REG_TYPE_COLOROUT, 1, true);
    EXPECT_TRUE(ctx->uses_multiple_color_outputs);
    EXPECT_EQ(second->written, 0xF);
}

TEST(MasksAndSwizzles, Helpers)
{
    EXPECT_EQ(vecsize_from_writemask(0xA), 2);
    EXPECT_TRUE(replicate_swizzle(0x55));
    EXPECT_FALSE(replicate_swizzle(0xE4));
    EXPECT_TRUE(no_swizzle(0xE4));
    EXPECT_TRUE(writemask_xy(3));
    EXPECT_FALSE(writemask_xyz(0xF));
}

TEST_F(EmitterContext, RegisterNamesAndScalars)
{
    setShader(SHADER_TYPE_VERTEX, 2, 0);
    struct NameCase {
        RegisterType type;
        int number;
        const char* name;
    };
    const NameCase vertexTwo[] = {{REG_TYPE_CONST, 12, "c12"}, {REG_TYPE_RASTOUT, 0, "oPos"},
                                  {REG_TYPE_ADDRESS, 0, "a0"}, {REG_TYPE_OUTPUT, 3, "oT3"},
                                  {REG_TYPE_LOOP, 0, "aL"},    {REG_TYPE_MISCTYPE, 1, "vFace"}};
    char buffer[64];
    for (const NameCase& c : vertexTwo) {
        EXPECT_STREQ(get_D3D_varname_in_buf(ctx, c.type, c.number, buffer, sizeof(buffer)), c.name);
    }
    EXPECT_TRUE(isscalar(ctx, REG_TYPE_RASTOUT, 1));
    EXPECT_FALSE(isscalar(ctx, REG_TYPE_RASTOUT, 0));
    setShader(SHADER_TYPE_VERTEX, 3, 0);
    EXPECT_STREQ(get_D3D_varname_in_buf(ctx, REG_TYPE_OUTPUT, 3, buffer, sizeof(buffer)), "o3");
    EXPECT_FALSE(isscalar(ctx, REG_TYPE_OUTPUT, 0));
    setShader(SHADER_TYPE_PIXEL, 1, 4);
    EXPECT_STREQ(get_D3D_varname_in_buf(ctx, REG_TYPE_TEXTURE, 2, buffer, sizeof(buffer)), "t2");
    EXPECT_TRUE(errorTexts().empty());

    char* name = get_D3D_varname(ctx, static_cast<RegisterType>(12), 0);
    EXPECT_STREQ(name, "???");
    Free(ctx, name);
    EXPECT_EQ(errorTexts(), std::vector<std::string>{"unknown register type"});
}

struct ShaderFloatTextCase {
    uint32_t bits;
    bool leaveDecimal;
    const char* text;
};

TEST_F(EmitterContext, FloatTextDropsAZeroFraction)
{
    const ShaderFloatTextCase cases[] = {
        {0x3F800000, false, "1"},    {0x3F800000, true, "1.0"},     {0x4E6E6B28, false, "1e9"},
        {0x3FC00000, false, "1.5"},  {0x00000001, false, "1e-45"},  {0x80000000, false, "-0"},
    };
    for (const ShaderFloatTextCase& c : cases) {
        char buffer[32];
        EXPECT_STREQ(floatstr(ctx, buffer, sizeof(buffer), &c.bits, c.leaveDecimal), c.text) << std::hex << c.bits;
    }
    EXPECT_TRUE(errorTexts().empty());
}

TEST_F(EmitterContext, NonFiniteFloatsNeedASpelling)
{
    char buffer[32];
    const uint32_t negativeInfinity = 0xFF800000;
    const uint32_t quietNan = 0x7FC00000;
    floatstr(ctx, buffer, sizeof(buffer), &negativeInfinity, false);
    ASSERT_EQ(errorTexts().size(), 1u);
    EXPECT_EQ(errorTexts()[0], "Float constant -inf (0xff800000) cannot be written in this profile: its language "
                               "defines no spelling for it");

    ctx->infinity_literal = "1.0e39";
    EXPECT_STREQ(floatstr(ctx, buffer, sizeof(buffer), &negativeInfinity, false), "-1.0e39");
    floatstr(ctx, buffer, sizeof(buffer), &quietNan, false);
    EXPECT_EQ(errorTexts().back(), "Float constant NaN (0x7fc00000) cannot be written in this profile: its "
                                   "language defines no spelling for it");

    ctx->float_bits_function = "uintBitsToFloat";
    EXPECT_STREQ(floatstr(ctx, buffer, sizeof(buffer), &quietNan, false), "uintBitsToFloat(0x7fc00000u)");

    char tiny[4];
    const uint32_t oneAndAQuarter = 0x3FA00000;
    floatstr(ctx, tiny, sizeof(tiny), &oneAndAQuarter, false);
    EXPECT_EQ(errorTexts().back(), "BUG: internal buffer is too small");
}

}  // namespace
