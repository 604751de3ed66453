#include "framework/renderers/opengl/vudozi/Buffer.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/MipLevelCount.h"
#include "framework/renderers/opengl/vudozi/Query.h"
#include "framework/renderers/opengl/vudozi/Sampler.h"
#include "framework/renderers/opengl/vudozi/StorageSupport.h"
#include "framework/renderers/opengl/vudozi/Texture.h"
#include "framework/renderers/opengl/vudozi/UnsupportedFeatureException.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using VraTest::CallsNamed;
using VraTest::CountOf;
using VraTest::GlCall;
using VraTest::Recorded;

class VudoziWrapperTest : public VraTest::RecordingGlTest {};

TEST_F(VudoziWrapperTest, DefaultWrapperDestroysWithoutGl)
{
    Load();
    {
        vudozi::Texture texture;
        vudozi::Buffer buffer;
        vudozi::Sampler sampler;
    }
    EXPECT_TRUE(Recorded().calls.empty());
}

TEST_F(VudoziWrapperTest, CreateTwiceMakesOneNameOfTheFirstGeneration)
{
    Load();
    vudozi::Texture texture;
    texture.create();
    const unsigned name = texture.native_handle();
    const std::uint64_t generation = texture.creation_generation();
    texture.create();
    EXPECT_EQ(1u, CountOf("glGenTextures"));
    EXPECT_EQ(name, texture.native_handle());
    EXPECT_EQ(metagl::GetContextGeneration(), generation);
    EXPECT_TRUE(texture.is_valid_for_current_generation());
}

TEST_F(VudoziWrapperTest, DestroyKeepsTheGenerationAndResetForgetsWithoutGl)
{
    Load();
    vudozi::Buffer destroyed;
    destroyed.create();
    const std::uint64_t generation = destroyed.creation_generation();
    destroyed.destroy();
    EXPECT_FALSE(destroyed.is_created());
    EXPECT_EQ(generation, destroyed.creation_generation());
    EXPECT_EQ(1u, CountOf("glDeleteBuffers"));

    {
        vudozi::Buffer reset;
        reset.create();
        reset.reset_handle_no_gl();
        EXPECT_FALSE(reset.is_created());
        EXPECT_EQ(0u, reset.creation_generation());
    }
    EXPECT_EQ(1u, CountOf("glDeleteBuffers"));
}

TEST_F(VudoziWrapperTest, MoveAssignmentDeletesTheTargetOnce)
{
    Load();
    vudozi::Texture source;
    source.create();
    vudozi::Texture target;
    target.create();
    const unsigned sourceName = source.native_handle();
    const unsigned targetName = target.native_handle();
    target = std::move(source);
    EXPECT_EQ((std::vector<GlCall>{{"glDeleteTextures", {1, double(targetName)}}}), CallsNamed({"glDeleteTextures"}));
    EXPECT_EQ(sourceName, target.native_handle());
    EXPECT_FALSE(source.is_created());  // NOLINT(bugprone-use-after-move): moved-from state is specified

    vudozi::Texture& alias = target;
    target = std::move(alias);
    EXPECT_EQ(sourceName, target.native_handle());
    EXPECT_EQ(1u, CountOf("glDeleteTextures"));
}

TEST_F(VudoziWrapperTest, GenerationAdvanceMakesNamesStale)
{
    Load();
    vudozi::Texture texture;
    texture.create();
    metagl::MarkContextLost();
    ASSERT_TRUE(metagl::RestoreCurrentContext(&VraTest::FakeGlContext::GetProcAddress));
    EXPECT_TRUE(texture.is_created());
    EXPECT_FALSE(texture.is_valid_for_current_generation());
    texture.reset_handle_no_gl();
}

TEST_F(VudoziWrapperTest, QueryAndSamplerNeedTheirEntryPoints)
{
    withheld = {"glGenQueries", "glGenSamplers"};
    Load();
    vudozi::Query query;
    try {
        query.create();
        ADD_FAILURE() << "nothing thrown";
    } catch (const vudozi::UnsupportedFeatureException& error) {
        EXPECT_STREQ("Query objects are not supported by the current context.", error.what());
    }
    EXPECT_FALSE(query.is_created());
    try {
        (void)vudozi::Sampler::create_linear_clamp();
        ADD_FAILURE() << "nothing thrown";
    } catch (const vudozi::UnsupportedFeatureException& error) {
        EXPECT_STREQ("Sampler objects are not supported by the current context.", error.what());
    }
    EXPECT_TRUE(Recorded().calls.empty());
}

TEST_F(VudoziWrapperTest, SamplerPresetsSetFourParametersInOrder)
{
    Load();
    struct PresetCase {
        vudozi::Sampler (*make)();
        double minFilter;
        double magFilter;
        double wrap;
    };
    for (const PresetCase& c : {PresetCase{&vudozi::Sampler::create_nearest_clamp, 0x2600, 0x2600, 0x812F},
             PresetCase{&vudozi::Sampler::create_linear_clamp, 0x2601, 0x2601, 0x812F},
             PresetCase{&vudozi::Sampler::create_linear_repeat, 0x2601, 0x2601, 0x2901},
             PresetCase{&vudozi::Sampler::create_mipmap_linear, 0x2703, 0x2601, 0x2901}}) {
        ClearCalls();
        const vudozi::Sampler sampler = c.make();
        const double name = sampler.native_handle();
        EXPECT_EQ((std::vector<GlCall>{{"glSamplerParameteri", {name, 0x2801, c.minFilter}},
                      {"glSamplerParameteri", {name, 0x2800, c.magFilter}},
                      {"glSamplerParameteri", {name, 0x2802, c.wrap}},
                      {"glSamplerParameteri", {name, 0x2803, c.wrap}}}),
            CallsNamed({"glSamplerParameteri"}));
    }
}

TEST_F(VudoziWrapperTest, BufferSubDataGoesThroughTheArrayBuffer)
{
    Load();
    vudozi::Buffer buffer;
    buffer.create();
    ClearCalls();
    const std::array<unsigned char, 16> bytes{};
    buffer.set_sub_data(bytes.data(), 16, 32);
    EXPECT_EQ((std::vector<GlCall>{{"glBindBuffer", {0x8892, double(buffer.native_handle())}},
                  {"glBufferSubData", {0x8892, 32, 16}}}),
        Recorded().calls);
}

TEST_F(VudoziWrapperTest, BlitToLeavesBothFramebufferBindingsAtZero)
{
    Load();
    vudozi::Framebuffer source;
    source.create();
    vudozi::Framebuffer target;
    target.create();
    ClearCalls();
    source.blit_to(target, 0, 0, 4, 4, 0, 0, 8, 8, metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::LINEAR);
    EXPECT_EQ((std::vector<GlCall>{{"glBindFramebuffer", {0x8CA8, double(source.native_handle())}},
                  {"glBindFramebuffer", {0x8CA9, double(target.native_handle())}},
                  {"glBlitFramebuffer", {0, 0, 4, 4, 0, 0, 8, 8, 0x4000, 0x2601}},
                  {"glBindFramebuffer", {0x8CA8, 0}}, {"glBindFramebuffer", {0x8CA9, 0}}}),
        Recorded().calls);
}

TEST(VudoziMipLevels, FullChainFollowsTheLargerSide)
{
    struct LevelCase {
        int width;
        int height;
        int levels;
    };
    for (const LevelCase& c : {LevelCase{1, 1, 1}, LevelCase{2, 2, 2}, LevelCase{4, 1, 3}, LevelCase{3, 5, 3},
             LevelCase{256, 256, 9}, LevelCase{1, 1000, 10}, LevelCase{0, 0, 1}, LevelCase{-4, 2, 2}}) {
        EXPECT_EQ(c.levels, vudozi::full_mip_level_count(c.width, c.height)) << c.width << "x" << c.height;
    }
}

TEST_F(VudoziWrapperTest, Create2dAllocatesTheChainTheSizeAllows)
{
    Load("4.6.0");
    struct StorageCase {
        int width;
        int height;
        bool mipmaps;
        double levels;
    };
    for (const StorageCase& c : {StorageCase{2, 2, true, 2}, StorageCase{1, 1, true, 1},
             StorageCase{64, 16, true, 7}, StorageCase{64, 16, false, 1}}) {
        ClearCalls();
        const vudozi::Texture texture = vudozi::Texture::create_2d(c.width, c.height, metagl::SizedInternalFormat::RGBA8, c.mipmaps);
        EXPECT_EQ((std::vector<GlCall>{{"glTexStorage2D", {0x0DE1, c.levels, 0x8058, double(c.width), double(c.height)}}}),
            CallsNamed({"glTexStorage2D"}));
        EXPECT_EQ(c.mipmaps ? 1u : 0u, CountOf("glGenerateMipmap"));
        EXPECT_EQ(0u, CountOf("glTexImage2D"));
    }
}

TEST_F(VudoziWrapperTest, StorageNeedsDesktop42OrItsExtension)
{
    struct GateCase {
        const char* version;
        std::vector<std::string> extensions;
        bool storage;
        bool formatQuery;
    };
    const std::vector<GateCase> cases{
        {"3.3.0", {}, false, false},
        {"4.1.0", {"GL_ARB_texture_storage"}, true, false},
        {"4.1.0", {"GL_ARB_internalformat_query"}, false, true},
        {"4.2.0", {}, true, true},
        {"OpenGL ES 3.0", {}, true, true},
    };
    for (const GateCase& c : cases) {
        VraTest::ScopedMetaglThreadState fresh;
        Load(c.version, c.extensions);
        EXPECT_EQ(c.storage, vudozi::supports_texture_storage()) << c.version;
        EXPECT_EQ(c.formatQuery, vudozi::supports_internalformat_query()) << c.version;
    }
}

TEST_F(VudoziWrapperTest, StorageEntryPointMissingMeansNoStorage)
{
    withheld = {"glTexStorage2D"};
    Load("4.6.0");
    EXPECT_FALSE(vudozi::supports_texture_storage());
}

TEST_F(VudoziWrapperTest, Create2dOnGl33AllocatesEveryLevelAndCapsTheChain)
{
    Load("3.3.0");
    const vudozi::Texture texture = vudozi::Texture::create_2d(4, 2, metagl::SizedInternalFormat::RGBA16F, true);
    EXPECT_EQ(0u, CountOf("glTexStorage2D"));
    EXPECT_EQ((std::vector<GlCall>{{"glBindTexture", {0x0DE1, double(texture.native_handle())}},
                  {"glTexImage2D", {0x0DE1, 0, 0x881A, 4, 2, 0, 0x1908, 0x140B}},
                  {"glTexImage2D", {0x0DE1, 1, 0x881A, 2, 1, 0, 0x1908, 0x140B}},
                  {"glTexImage2D", {0x0DE1, 2, 0x881A, 1, 1, 0, 0x1908, 0x140B}},
                  {"glTexParameteri", {0x0DE1, 0x813D, 2}}, {"glGenerateMipmap", {0x0DE1}}}),
        CallsNamed({"glBindTexture", "glTexImage2D", "glTexParameteri", "glGenerateMipmap"}));
}

TEST_F(VudoziWrapperTest, Rgba8UploadSetsAlignmentAndLinearClamp)
{
    Load();
    const std::array<unsigned char, 4> pixel{};
    const vudozi::Texture texture = vudozi::Texture::create_2d_rgba8(1, 1, pixel.data(), false);
    const double name = texture.native_handle();
    EXPECT_EQ((std::vector<GlCall>{{"glBindTexture", {0x0DE1, name}}, {"glPixelStorei", {0x0CF5, 1}},
                  {"glTexImage2D", {0x0DE1, 0, 0x1908, 1, 1, 0, 0x1908, 0x1401}},
                  {"glTexParameteri", {0x0DE1, 0x2801, 0x2601}}, {"glTexParameteri", {0x0DE1, 0x2800, 0x2601}},
                  {"glTexParameteri", {0x0DE1, 0x2802, 0x812F}}, {"glTexParameteri", {0x0DE1, 0x2803, 0x812F}}}),
        CallsNamed({"glBindTexture", "glPixelStorei", "glTexImage2D", "glTexParameteri", "glActiveTexture"}));
}

TEST_F(VudoziWrapperTest, LevelQueriesNeedTheirEntryPoints)
{
    withheld = {"glGetTexLevelParameteriv"};
    Load();
    const vudozi::Texture texture;
    EXPECT_THROW((void)texture.get_level_parameter(metagl::TextureTarget::TEXTURE_2D, 0,
                     metagl::TextureLevelParameter::TEXTURE_WIDTH),
        vudozi::UnsupportedFeatureException);
}

}  // namespace
