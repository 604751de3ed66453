#include "framework/renderers/opengl/VudoZIRendererDescriptors.h"

#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/platform/PlatformNotSupportedException.h"

#include <gtest/gtest.h>

namespace {

namespace Registry = VRA::Internal::Renderers::GraphicsRendererRegistry;
using VRA::GraphicsRendererType;
using VRA::Internal::Renderers::GraphicsRendererCreateArgs;
using VRA::Internal::Renderers::GraphicsRendererDescriptor;
using namespace VRA::Internal::Renderers::VudoZI;
using Profile = GraphicsRendererDescriptor::Profile;
using SurfaceFormat = GraphicsRendererDescriptor::SurfaceFormat;

TEST(VudoZIDescriptors, ThreeFlavoursShareTheWindowNeedsAndDifferInProfile)
{
    struct Case {
        const GraphicsRendererDescriptor& descriptor;
        GraphicsRendererType type;
        const char* name;
        bool guaranteesOnlyColor;
    };
    const Case cases[] = {
        {GetDescriptorOpenGL33(), GraphicsRendererType::OPENGL33, "OPENGL33", false},
        {GetDescriptorOpenGLES3(), GraphicsRendererType::OPENGLES3, "OPENGLES3", true},
        {GetDescriptorWebGL2(), GraphicsRendererType::WEBGL2, "WEBGL2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.descriptor.rendererType, c.type);
        EXPECT_EQ(c.descriptor.rendererName, c.name);
        EXPECT_EQ(c.descriptor.windowKind, GraphicsRendererDescriptor::OpenGlWindowKind);
        EXPECT_TRUE(c.descriptor.usesWindow && c.descriptor.createsOwnWindow && c.descriptor.needsGlContext);
        EXPECT_FALSE(c.descriptor.windowTakesMultiSampleCount || c.descriptor.usesSurfacePresenter);
        EXPECT_TRUE(c.descriptor.probeAvailable());
        EXPECT_FALSE(c.descriptor.isProfileSupported || c.descriptor.isBackBufferFormatSupported
            || c.descriptor.clampDepthFormat);
        EXPECT_EQ(static_cast<bool>(c.descriptor.isRenderTargetFormatSupported), c.guaranteesOnlyColor);
        EXPECT_THROW(c.descriptor.factory(GraphicsRendererCreateArgs{}), VRA::Platform::PlatformNotSupportedException);
    }
    EXPECT_EQ(&GetDescriptorOpenGL33(), &GetDescriptorOpenGL33());
}

TEST(VudoZIDescriptors, AdapterRulesClampSamplesAndPromiseOnlyColor)
{
    for (const auto& [requested, applied] : {std::pair{1, 0}, {2, 2}, {3, 2}, {4, 4}, {8, 4}, {-5, 0}}) {
        EXPECT_EQ(ClampAdapterMultiSampleCount(SurfaceFormat::Color, requested), applied) << requested;
    }
    EXPECT_TRUE(IsGuaranteedGlesRenderTargetFormat(Profile::HiDef, SurfaceFormat::Color));
    EXPECT_FALSE(IsGuaranteedGlesRenderTargetFormat(Profile::HiDef, SurfaceFormat::Bgr565));
    EXPECT_FALSE(IsGuaranteedGlesRenderTargetFormat(Profile::Reach, SurfaceFormat::HdrBlendable));
}

TEST(VudoZIDescriptors, LinkingTheRendererListsItInTheRegistry)
{
    ASSERT_EQ(Registry::Count(), 1u);
    const GraphicsRendererDescriptor* listed = Registry::Find(GraphicsRendererType::OPENGL33);
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->probeAvailable());
    EXPECT_THROW(listed->factory(GraphicsRendererCreateArgs{}), VRA::Platform::PlatformNotSupportedException);
    EXPECT_EQ(Registry::Find(GraphicsRendererType::OPENGLES3), nullptr);
}

}  // namespace
