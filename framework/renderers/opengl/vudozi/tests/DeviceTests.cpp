#include "framework/renderers/opengl/vudozi/Device.h"
#include "framework/renderers/opengl/vudozi/Exception.h"
#include "framework/renderers/opengl/vudozi/UnsupportedFeatureException.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include "framework/renderers/opengl/metagl/Loader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using VraTest::CallsNamed;
using VraTest::GlCall;
using VraTest::Recorded;

class VudoziDeviceTest : public VraTest::RecordingGlTest {
protected:
    // Scripts the context without loading it: the device loads it.
    void Script(const std::string& version, std::vector<std::string> extensions = {})
    {
        fake.ProvideAll();
        fake.SetString(0x1F02, version);
        fake.SetString(0x1F00, "Vendor Inc.");
        fake.SetString(0x1F01, "Renderer 9");
        fake.SetIndexedExtensions(std::move(extensions));
        fake.SetInteger(0x0D33, 8192);
        VraTest::InstallRecorders(fake);
    }

    vudozi::Device device;
};

template <typename Callable>
std::string vudozi_error_text(Callable&& callable)
{
    try {
        callable();
    } catch (const vudozi::Exception& error) {
        return error.what();
    }
    return "<nothing thrown>";
}

TEST_F(VudoziDeviceTest, NullLoaderIsRefused)
{
    EXPECT_EQ("GL loader callback is null.", vudozi_error_text([&] { device.initialize(nullptr); }));
    EXPECT_FALSE(device.is_initialized());
}

TEST_F(VudoziDeviceTest, FailedLoadIsReported)
{
    // No entry point at all: metagl refuses the context.
    EXPECT_EQ("Failed to bootstrap GL functions.",
        vudozi_error_text([&] { device.initialize(&VraTest::FakeGlContext::GetProcAddress); }));
    EXPECT_FALSE(device.is_initialized());
}

TEST_F(VudoziDeviceTest, InitializeCapturesTheContext)
{
    Script("4.6.0", {"GL_EXT_texture_filter_anisotropic"});
    device.initialize(&VraTest::FakeGlContext::GetProcAddress);
    ASSERT_TRUE(device.is_initialized());
    const vudozi::Capabilities& capabilities = device.capabilities();
    EXPECT_TRUE(capabilities.is_opengl());
    EXPECT_EQ(4, capabilities.context_info().major_version);
    EXPECT_EQ(6, capabilities.context_info().minor_version);
    EXPECT_EQ("Vendor Inc.", capabilities.context_info().vendor);
    EXPECT_EQ("Renderer 9", capabilities.context_info().renderer);
    EXPECT_EQ("4.6.0", capabilities.context_info().version);
    EXPECT_EQ(std::vector<std::string>{"GL_EXT_texture_filter_anisotropic"}, capabilities.context_info().extensions);
    EXPECT_EQ(8192, capabilities.get_limit("max_texture_size"));
    EXPECT_TRUE(device.supports(vudozi::Feature::AnisotropicFiltering));
    EXPECT_TRUE(device.supports(vudozi::Feature::DirectStateAccess));
}

TEST_F(VudoziDeviceTest, SecondInitializeChangesNothing)
{
    Script("4.6.0");
    device.initialize(&VraTest::FakeGlContext::GetProcAddress);
    fake.SetString(0x1F02, "OpenGL ES 3.0");
    const std::size_t requestsBefore = fake.RequestedNames().size();
    device.initialize(&VraTest::FakeGlContext::GetProcAddress);
    EXPECT_EQ(requestsBefore, fake.RequestedNames().size());
    EXPECT_TRUE(device.capabilities().is_opengl());
}

TEST_F(VudoziDeviceTest, EsTwoWithoutVertexArraysFailsButKeepsItsCapabilities)
{
    Script("OpenGL ES 2.0");
    EXPECT_EQ("VertexArrayObject support is required.",
        vudozi_error_text([&] { device.initialize(&VraTest::FakeGlContext::GetProcAddress); }));
    EXPECT_FALSE(device.is_initialized());
    EXPECT_TRUE(device.capabilities().is_opengles());
    EXPECT_EQ(2, device.capabilities().context_info().major_version);
    EXPECT_EQ(0, device.capabilities().context_info().minor_version);
}

TEST_F(VudoziDeviceTest, RequireFollowsTheConfiguration)
{
    Script("3.3.0");
    device.initialize(&VraTest::FakeGlContext::GetProcAddress);
    EXPECT_NO_THROW(device.require(vudozi::Feature::Instancing));
    try {
        device.require(vudozi::Feature::ComputeShader);
        ADD_FAILURE() << "nothing thrown";
    } catch (const vudozi::UnsupportedFeatureException& error) {
        EXPECT_STREQ("Requested feature is not supported by the current device.", error.what());
    }
    vudozi::Config lenient;
    lenient.throw_on_unsupported = false;
    const vudozi::Device quiet(lenient);
    EXPECT_NO_THROW(quiet.require(vudozi::Feature::ComputeShader));
}

TEST_F(VudoziDeviceTest, ClearMapsFlagsToGlBits)
{
    Load();
    struct ClearCase {
        vudozi::ClearFlags flags;
        double mask;
    };
    using vudozi::ClearFlags;
    for (const ClearCase& c : {ClearCase{ClearFlags::Color | ClearFlags::Stencil, 0x4400},
             ClearCase{ClearFlags::None, 0}, ClearCase{ClearFlags::Depth, 0x0100},
             ClearCase{static_cast<ClearFlags>(0xF8), 0},
             ClearCase{ClearFlags::Color | ClearFlags::Depth | ClearFlags::Stencil, 0x4500}}) {
        ClearCalls();
        device.clear(c.flags);
        EXPECT_EQ((std::vector<GlCall>{{"glClear", {c.mask}}}), Recorded().calls);
    }
}

TEST_F(VudoziDeviceTest, FixedValueRowsReachGl)
{
    Load();
    struct ForwardCase {
        std::function<void(const vudozi::Device&)> call;
        GlCall expected;
    };
    const std::vector<ForwardCase> cases{
        {[](const vudozi::Device& d) { d.set_scissor_test_enabled(true); }, {"glEnable", {0x0C11}}},
        {[](const vudozi::Device& d) { d.set_blend_enabled(false); }, {"glDisable", {0x0BE2}}},
        {[](const vudozi::Device& d) { d.set_polygon_offset_fill_enabled(true); }, {"glEnable", {0x8037}}},
        {[](const vudozi::Device& d) { d.set_rasterizer_discard_enabled(false); }, {"glDisable", {0x8C89}}},
        {[](const vudozi::Device& d) { d.set_debug_output_synchronous_enabled(true); }, {"glEnable", {0x8242}}},
        {[](const vudozi::Device& d) { d.set_depth_mask(true); }, {"glDepthMask", {1}}},
        {[](const vudozi::Device& d) { d.set_patch_vertices(3); }, {"glPatchParameteri", {0x8E72, 3}}},
        {[](const vudozi::Device& d) { d.push_debug_group(metagl::DebugSource::DEBUG_SOURCE_APPLICATION, 4, "pass"); },
            {"glPushDebugGroup", {0x824A, 4, -1}}},
    };
    for (const ForwardCase& c : cases) {
        ClearCalls();
        c.call(device);
        EXPECT_EQ(std::vector<GlCall>{c.expected}, Recorded().calls);
    }
}

TEST_F(VudoziDeviceTest, GettersReadZeroWhenGlWritesNothing)
{
    Load();
    // The fake context leaves outputs of unscripted queries untouched.
    EXPECT_EQ(0, device.get_integer(metagl::GetParameter::DEPTH_FUNC));
    EXPECT_EQ(static_cast<metagl::CompareFunc>(0), device.get_depth_func());
    int x = 1;
    int y = 1;
    int width = 1;
    int height = 1;
    device.get_viewport(x, y, width, height);
    EXPECT_EQ(0, x + y + width + height);
}

TEST_F(VudoziDeviceTest, ObjectLabelIsReadWithItsLength)
{
    Load();
    EXPECT_EQ("", device.get_object_label(metagl::DebugObjectLabel::TEXTURE, 5));
    EXPECT_EQ(1u, CallsNamed({"glGetObjectLabel"}).size());

    ClearCalls();
    Recorded().objectLabel = "sky";
    EXPECT_EQ("sky", device.get_object_label(metagl::DebugObjectLabel::TEXTURE, 5));
    const std::vector<GlCall> calls = CallsNamed({"glGetObjectLabel"});
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(0, calls[0].args[2]);
    EXPECT_EQ(4, calls[1].args[2]);
}

}  // namespace
