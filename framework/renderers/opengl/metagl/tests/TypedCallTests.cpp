#include "framework/renderers/opengl/metagl/tests/FakeContextScripts.h"

#include "framework/renderers/opengl/metagl/FramebufferStatusText.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <array>
#include <vector>

namespace {

using metagl::GLboolean;
using metagl::GLdouble;
using metagl::GLenum;
using metagl::GLfloat;
using metagl::GLint;
using metagl::GLuint;
using MetaglTest::MetaglFakeContextTest;
using MetaglTest::ScriptContext;

// What the recording entry points below last received.
struct TypedCallRecord {
    std::vector<double> values;
    GLboolean answer = 0;
};
TypedCallRecord g_typedCallRecord;

template <typename Function>
metagl::GlProcedure as_procedure(Function function)
{
    return reinterpret_cast<metagl::GlProcedure>(function);
}

void METAGL_APIENTRY record_active_texture(GLenum unit)
{
    g_typedCallRecord.values = {static_cast<double>(unit)};
}

GLboolean METAGL_APIENTRY answer_is_texture(GLuint texture)
{
    g_typedCallRecord.values = {static_cast<double>(texture)};
    return g_typedCallRecord.answer;
}

void METAGL_APIENTRY record_depth_range(GLdouble nearValue, GLdouble farValue)
{
    g_typedCallRecord.values = {nearValue, farValue};
}

void METAGL_APIENTRY record_depth_range_f(GLfloat nearValue, GLfloat farValue)
{
    g_typedCallRecord.values = {-1.0, nearValue, farValue};
}

void METAGL_APIENTRY record_clear_depth(GLdouble depth)
{
    g_typedCallRecord.values = {depth};
}

void METAGL_APIENTRY record_clear_buffer_fi(GLenum buffer, GLint drawbuffer, GLfloat depth, GLint stencil)
{
    g_typedCallRecord.values = {static_cast<double>(buffer), static_cast<double>(drawbuffer), depth,
        static_cast<double>(stencil)};
}

void METAGL_APIENTRY record_copy_image(GLuint srcName, GLenum srcTarget, GLint srcLevel, GLint srcX, GLint srcY,
    GLint srcZ, GLuint dstName, GLenum dstTarget, GLint dstLevel, GLint dstX, GLint dstY, GLint dstZ, GLint width,
    GLint height, GLint depth)
{
    g_typedCallRecord.values.clear();
    for (const double value : {double(srcName), double(srcTarget), double(srcLevel), double(srcX), double(srcY),
             double(srcZ), double(dstName), double(dstTarget), double(dstLevel), double(dstX), double(dstY),
             double(dstZ), double(width), double(height), double(depth)}) {
        g_typedCallRecord.values.push_back(value);
    }
}

void METAGL_APIENTRY record_gen_textures(GLint count, GLuint* names)
{
    for (GLint i = 0; i < count; ++i) {
        names[i] = 40u + static_cast<GLuint>(i);
    }
}

class MetaglTypedCallTest : public MetaglFakeContextTest {
protected:
    MetaglTypedCallTest() { g_typedCallRecord = TypedCallRecord{}; }

    void Load(const char* version = "4.6.0")
    {
        fake.SetString(MetaglTest::kVersion, version);
        ASSERT_TRUE(metagl::Initialize(&VraTest::FakeGlContext::GetProcAddress));
    }
};

TEST_F(MetaglTypedCallTest, ValuesReachGlUnchanged)
{
    fake.ProvideAll();
    fake.Override("glActiveTexture", as_procedure(&record_active_texture));
    fake.Override("glGenTextures", as_procedure(&record_gen_textures));
    Load();

    metagl::glActiveTexture(metagl::texture_unit(3));
    EXPECT_EQ(std::vector<double>{0x84C3}, g_typedCallRecord.values);

    std::array<metagl::TextureId, 2> names{};
    metagl::glGenTextures(2, names.data());
    EXPECT_EQ(metagl::TextureId{40}, names[0]);
    EXPECT_EQ(metagl::TextureId{41}, names[1]);
}

TEST_F(MetaglTypedCallTest, IsCallsAnswerTrueForAnyNonZeroBoolean)
{
    fake.ProvideAll();
    fake.Override("glIsTexture", as_procedure(&answer_is_texture));
    Load();
    for (const GLboolean answer : {GLboolean{0}, GLboolean{1}, GLboolean{2}, GLboolean{255}}) {
        g_typedCallRecord.answer = answer;
        EXPECT_EQ(answer != 0, metagl::glIsTexture(metagl::TextureId{7})) << int(answer);
    }
    EXPECT_EQ(std::vector<double>{7}, g_typedCallRecord.values);
}

TEST_F(MetaglTypedCallTest, DepthCallsFallBackToTheDesktopDoubleForms)
{
    ScriptContext(fake, "4.6.0");
    fake.Withhold("glDepthRangef");
    fake.Withhold("glClearDepthf");
    fake.Override("glDepthRange", as_procedure(&record_depth_range));
    fake.Override("glClearDepth", as_procedure(&record_clear_depth));
    Load();

    metagl::glDepthRangef(0.25f, 0.75f);
    EXPECT_EQ((std::vector<double>{0.25, 0.75}), g_typedCallRecord.values);
    metagl::glClearDepthf(0.5f);
    EXPECT_EQ(std::vector<double>{0.5}, g_typedCallRecord.values);
}

TEST_F(MetaglTypedCallTest, DepthRangePrefersTheEsForm)
{
    ScriptContext(fake, "4.6.0");
    fake.Override("glDepthRangef", as_procedure(&record_depth_range_f));
    Load();
    metagl::glDepthRangef(0.25f, 0.75f);
    EXPECT_EQ((std::vector<double>{-1.0, 0.25, 0.75}), g_typedCallRecord.values);
}

TEST_F(MetaglTypedCallTest, ClearBufferfiClearsDepthAndStencilOfDrawBufferZero)
{
    fake.ProvideAll();
    fake.Override("glClearBufferfi", as_procedure(&record_clear_buffer_fi));
    Load();
    metagl::glClearBufferfi(1.0f, 0);
    EXPECT_EQ((std::vector<double>{0x84F9, 0, 1.0, 0}), g_typedCallRecord.values);
}

TEST_F(MetaglTypedCallTest, CopyImageSubDataFillsInRenderbufferSides)
{
    fake.ProvideAll();
    fake.Override("glCopyImageSubData", as_procedure(&record_copy_image));
    Load();
    constexpr double kRenderbuffer = 0x8D41;
    constexpr double kTexture2D = 0x0DE1;

    metagl::glCopyImageSubData(metagl::RenderbufferId{5}, 1, 2, metagl::RenderbufferId{6}, 3, 4, 16, 8);
    EXPECT_EQ((std::vector<double>{5, kRenderbuffer, 0, 1, 2, 0, 6, kRenderbuffer, 0, 3, 4, 0, 16, 8, 1}),
        g_typedCallRecord.values);

    metagl::glCopyImageSubData(metagl::TextureId{5}, metagl::ImageCopyTextureTarget::TEXTURE_2D, 2, 1, 2, 3,
        metagl::RenderbufferId{6}, 4, 5, 16, 8);
    EXPECT_EQ((std::vector<double>{5, kTexture2D, 2, 1, 2, 3, 6, kRenderbuffer, 0, 4, 5, 0, 16, 8, 1}),
        g_typedCallRecord.values);

    metagl::glCopyImageSubData(metagl::RenderbufferId{5}, 1, 2, metagl::TextureId{6},
        metagl::ImageCopyTextureTarget::TEXTURE_2D, 3, 4, 5, 6, 16, 8);
    EXPECT_EQ((std::vector<double>{5, kRenderbuffer, 0, 1, 2, 0, 6, kTexture2D, 3, 4, 5, 6, 16, 8, 1}),
        g_typedCallRecord.values);
}

TEST(MetaglFramebufferStatusText, NamesEachCompletenessResult)
{
    const std::pair<GLenum, std::string_view> cases[] = {
        {0x8CD5, "Complete"},
        {0x8219, "Undefined"},
        {0x8CD6, "IncompleteAttachment"},
        {0x8CD7, "IncompleteMissingAttachment"},
        {0x8CDD, "Unsupported"},
        {0x8CD9, "IncompleteDimensions"},
        {0x8D56, "IncompleteMultisample"},
        {0x8DA8, "IncompleteLayerTargets"},
        {0, "?"},
        {0x0500, "?"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(text, metagl::to_string(static_cast<metagl::FramebufferStatus>(value))) << value;
    }
}

TEST(MetaglTypedValues, CarryGlTokensAndGlLayout)
{
    EXPECT_EQ(0x0DE1u, static_cast<GLenum>(metagl::TextureTarget::TEXTURE_2D));
    EXPECT_EQ(0x8892u, static_cast<GLenum>(metagl::BufferTarget::ARRAY_BUFFER));
    EXPECT_EQ(0x4100u, static_cast<GLenum>(metagl::ClearBufferBit::COLOR_BUFFER_BIT
                                           | metagl::ClearBufferBit::DEPTH_BUFFER_BIT));
    EXPECT_EQ(0x84C0u, metagl::texture_unit(0).value());
    static_assert(sizeof(std::array<metagl::BufferId, 4>) == 4 * sizeof(GLuint));
    static_assert(sizeof(metagl::UniformLocation) == sizeof(GLint));
    EXPECT_EQ(-1, metagl::UniformLocation{-1}.value());
}

using MetaglTypedCallDeathTest = MetaglTypedCallTest;

TEST_F(MetaglTypedCallDeathTest, CallWithoutALoadedTableEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(metagl::glFlush(), "");
}

TEST_F(MetaglTypedCallDeathTest, CallToAnEntryPointTheContextLacksEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScriptContext(fake, "OpenGL ES 3.0");
    fake.Withhold("glBlendBarrier");
    fake.Withhold("glDepthRange");
    Load("OpenGL ES 3.0");
    EXPECT_DEATH(metagl::glBlendBarrier(), "");
}

}  // namespace
