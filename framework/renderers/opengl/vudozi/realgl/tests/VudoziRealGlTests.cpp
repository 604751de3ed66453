#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/EglHeadlessContext.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/vudozi/Buffer.h"
#include "framework/renderers/opengl/vudozi/Device.h"
#include "framework/renderers/opengl/vudozi/Exception.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/Program.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"
#include "framework/renderers/opengl/vudozi/Sampler.h"
#include "framework/renderers/opengl/vudozi/Texture.h"
#include "framework/renderers/opengl/vudozi/VertexArray.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using VRA::Platform::GlContextDescription;
using VRA::Platform::GlContextProfile;

constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
void main() { gl_Position = aPosition; }
)";
constexpr const char* kFragmentSource = R"(#version 330 core
out vec4 color;
uniform vec4 uTint;
void main() { color = uTint; }
)";

// A headless context per test, current on the test's thread, with a device on it.
class VudoziRealGlTest : public ::testing::Test {
protected:
    explicit VudoziRealGlTest(GlContextProfile profile = GlContextProfile::Core, int major = 3, int minor = 3)
    {
        GlContextDescription description;
        description.profile = profile;
        description.majorVersion = major;
        description.minorVersion = minor;
        context = platform.CreateContext(0, description);
        device.initialize(platform.GetProcAddressLoader());
        DrainErrors();
    }

    ~VudoziRealGlTest() override
    {
        platform.MakeCurrent(0, nullptr);
        platform.DestroyContext(context);
    }

    static void DrainErrors()
    {
        for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
        }
    }

    VraTest::ScopedMetaglThreadState threadState;
    VraTest::EglHeadlessContext platform;
    VRA::Platform::GlContextHandle context = nullptr;
    vudozi::Device device;
};

class VudoziRealEsTest : public VudoziRealGlTest {
protected:
    VudoziRealEsTest() : VudoziRealGlTest(GlContextProfile::Es, 3, 0) {}
};

TEST_F(VudoziRealGlTest, DeviceDescribesTheDesktopContext)
{
    const vudozi::Capabilities& capabilities = device.capabilities();
    EXPECT_TRUE(capabilities.is_opengl());
    EXPECT_TRUE(capabilities.is_at_least(3, 3));
    EXPECT_GT(capabilities.get_limit("max_texture_size"), 0);
    EXPECT_FALSE(capabilities.context_info().renderer.empty());
    EXPECT_TRUE(device.supports(vudozi::Feature::SamplerObject));
    device.set_viewport(1, 2, 30, 40);
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    device.get_viewport(x, y, width, height);
    EXPECT_EQ((std::array<int, 4>{1, 2, 30, 40}), (std::array<int, 4>{x, y, width, height}));
    device.set_depth_func(metagl::CompareFunc::GREATER);
    EXPECT_EQ(metagl::CompareFunc::GREATER, device.get_depth_func());
}

TEST_F(VudoziRealGlTest, WrappersMakeRealObjects)
{
    vudozi::Buffer buffer;
    buffer.create();
    buffer.bind(metagl::BufferTarget::ARRAY_BUFFER);
    EXPECT_TRUE(buffer.is_valid_gl_object());
    EXPECT_EQ(metagl::GetContextGeneration(), buffer.creation_generation());
    const unsigned name = buffer.native_handle();
    buffer.destroy();
    EXPECT_FALSE(metagl::glIsBuffer(metagl::BufferId{name}));
    EXPECT_EQ(0u, metagl::glGetError());
}

TEST_F(VudoziRealGlTest, ColorDepthFramebufferIsCompleteAndBlits)
{
    const vudozi::Texture color = vudozi::Texture::create_2d(8, 8, metagl::SizedInternalFormat::RGBA8, false);
    vudozi::Renderbuffer depth;
    depth.create();
    depth.bind();
    depth.set_storage(metagl::InternalFormat::DEPTH_COMPONENT24, 8, 8);
    const vudozi::Framebuffer source = vudozi::Framebuffer::create_color_depth(color, depth);
    EXPECT_TRUE(source.is_complete(metagl::FramebufferTarget::FRAMEBUFFER));

    const vudozi::Texture copy = vudozi::Texture::create_2d(8, 8, metagl::SizedInternalFormat::RGBA8, false);
    vudozi::Framebuffer target;
    target.create();
    target.bind(metagl::FramebufferTarget::FRAMEBUFFER);
    target.attach_texture_2d(metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferAttachment::COLOR_ATTACHMENT0,
        metagl::TextureTarget::TEXTURE_2D, copy, 0);
    source.blit_to(target, 0, 0, 8, 8, 0, 0, 8, 8, metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::NEAREST);
    EXPECT_EQ(0, device.get_integer(metagl::GetParameter::READ_FRAMEBUFFER_BINDING));
    EXPECT_EQ(0, device.get_integer(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING));
    EXPECT_EQ(0u, metagl::glGetError());
}

TEST_F(VudoziRealGlTest, VertexAttributeDescriptionReadsBack)
{
    vudozi::VertexArray vertexArray;
    vertexArray.create();
    vertexArray.bind();
    vudozi::Buffer buffer;
    buffer.create();
    const std::array<float, 12> vertices{};
    buffer.set_data(vertices.data(), sizeof vertices);
    vudozi::VertexAttribute attribute;
    attribute.location = 2;
    attribute.components = 3;
    attribute.stride = 24;
    attribute.offset = 12;
    vertexArray.set_attribute(attribute);
    std::array<int, 3> values{};
    vertexArray.get_attribute_iv(2, metagl::VertexAttribParameter::VERTEX_ATTRIB_ARRAY_ENABLED, &values[0]);
    vertexArray.get_attribute_iv(2, metagl::VertexAttribParameter::VERTEX_ATTRIB_ARRAY_SIZE, &values[1]);
    vertexArray.get_attribute_iv(2, metagl::VertexAttribParameter::VERTEX_ATTRIB_ARRAY_STRIDE, &values[2]);
    EXPECT_EQ((std::array<int, 3>{1, 3, 24}), values);
    EXPECT_EQ(reinterpret_cast<void*>(12), vertexArray.get_attribute_pointer(2));
    EXPECT_EQ(0u, metagl::glGetError());
}

TEST_F(VudoziRealGlTest, SmallMipmappedTexturesAllocateCleanly)
{
    for (const std::array<int, 2> size : {std::array<int, 2>{1, 1}, std::array<int, 2>{2, 2}, std::array<int, 2>{8, 2}}) {
        const vudozi::Texture texture =
            vudozi::Texture::create_2d(size[0], size[1], metagl::SizedInternalFormat::RGBA8, true);
        EXPECT_EQ(0u, metagl::glGetError()) << size[0] << "x" << size[1];
        EXPECT_TRUE(texture.is_valid_gl_object());
    }
}

TEST_F(VudoziRealGlTest, SamplerPresetReadsBack)
{
    const vudozi::Sampler sampler = vudozi::Sampler::create_nearest_clamp();
    std::array<int, 4> values{};
    sampler.get_parameter_iv(metagl::SamplerParameter::TEXTURE_MIN_FILTER, &values[0]);
    sampler.get_parameter_iv(metagl::SamplerParameter::TEXTURE_MAG_FILTER, &values[1]);
    sampler.get_parameter_iv(metagl::SamplerParameter::TEXTURE_WRAP_S, &values[2]);
    sampler.get_parameter_iv(metagl::SamplerParameter::TEXTURE_WRAP_T, &values[3]);
    EXPECT_EQ((std::array<int, 4>{0x2600, 0x2600, 0x812F, 0x812F}), values);
    sampler.set_parameter(metagl::SamplerParameter::TEXTURE_MIN_LOD, 2.5f);
    float minLod = 0.0f;
    sampler.get_parameter_fv(metagl::SamplerParameter::TEXTURE_MIN_LOD, &minLod);
    EXPECT_FLOAT_EQ(2.5f, minLod);
}

TEST_F(VudoziRealGlTest, ProgramsCompileLinkAndReportLogs)
{
    vudozi::Program program = vudozi::Program::from_sources(kVertexSource, kFragmentSource);
    EXPECT_TRUE(program.is_linked());
    EXPECT_TRUE(program.owned_shaders().empty());
    EXPECT_GE(program.uniform_location("uTint"), 0);
    EXPECT_EQ(0, program.attrib_location("aPosition"));

    try {
        (void)vudozi::Program::from_sources(kVertexSource, "#version 330 core\nvoid main() { nonsense; }\n");
        ADD_FAILURE() << "nothing thrown";
    } catch (const vudozi::Exception& error) {
        const std::string text = error.what();
        EXPECT_EQ(0u, text.find("Fragment shader compilation failed:\n")) << text;
        EXPECT_GT(text.size(), std::string("Fragment shader compilation failed:\n").size());
    }
    try {
        (void)vudozi::Program::from_sources(kVertexSource,
            "#version 330 core\nout vec4 c;\nvec4 missing();\nvoid main() { c = missing(); }\n");
        ADD_FAILURE() << "nothing thrown";
    } catch (const vudozi::Exception& error) {
        EXPECT_EQ(0u, std::string(error.what()).find("Program linking failed:\n")) << error.what();
    }
    EXPECT_EQ(0u, metagl::glGetError());
}

// Holds a texture that forgets its name on loss and rebuilds it on restore.
class RebuiltTexture final : public vudozi::RecoverableResource {
public:
    RebuiltTexture() { recreate_gl_resource(); }
    void release_gl_handle_only() override { texture.reset_handle_no_gl(); }
    // GL makes the texture object at its first bind.
    void recreate_gl_resource() override
    {
        texture.create();
        texture.bind(metagl::TextureTarget::TEXTURE_2D);
    }

    vudozi::Texture texture;
};

TEST_F(VudoziRealGlTest, RegistryCarriesResourcesAcrossAContextLoss)
{
    RebuiltTexture resource;
    vudozi::ResourceRegistry registry;
    registry.add(&resource);
    registry.register_with_meta_gl();
    const std::uint64_t before = resource.texture.creation_generation();

    metagl::NotifyContextLost();
    EXPECT_FALSE(resource.texture.is_created());
    ASSERT_TRUE(metagl::RestoreCurrentContext(platform.GetProcAddressLoader()));
    EXPECT_TRUE(resource.texture.is_valid_for_current_generation());
    EXPECT_GT(resource.texture.creation_generation(), before);
    EXPECT_TRUE(resource.texture.is_valid_gl_object());
    registry.unregister_from_meta_gl();
}

TEST_F(VudoziRealEsTest, EsContextGetsStorageAndSamplers)
{
    EXPECT_TRUE(device.capabilities().is_opengles());
    const vudozi::Texture texture = vudozi::Texture::create_2d(2, 2, metagl::SizedInternalFormat::RGBA8, true);
    EXPECT_EQ(0u, metagl::glGetError());
    int levels = 0;
    texture.get_parameter_iv(metagl::TextureTarget::TEXTURE_2D, metagl::TextureParameterQuery::TEXTURE_IMMUTABLE_LEVELS, &levels);
    EXPECT_EQ(2, levels);
    const vudozi::Sampler sampler = vudozi::Sampler::create_linear_repeat();
    EXPECT_TRUE(sampler.is_valid_gl_object());
}

}  // namespace
