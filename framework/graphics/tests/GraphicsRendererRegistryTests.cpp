#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/GraphicsRendererCreateArgs.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/tests/RecordingRenderer.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Registry = VRA::Internal::Renderers::GraphicsRendererRegistry;
using VRA::GraphicsRendererType;
using VRA::Internal::Renderers::GraphicsRendererCreateArgs;
using VRA::Internal::Renderers::GraphicsRendererDescriptor;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

namespace {

class GraphicsRendererRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { Registry::ResetForTesting(); }
};

TEST_F(GraphicsRendererRegistryTest, ListsOnlyTheDesktopOpenGlRenderer)
{
    ASSERT_EQ(Registry::Count(), 1u);
    const GraphicsRendererDescriptor* opengl = Registry::Default();
    ASSERT_NE(opengl, nullptr);
    EXPECT_EQ(opengl->rendererType, GraphicsRendererType::OPENGL33);
    EXPECT_EQ(opengl->rendererName, "OPENGL33");
    EXPECT_EQ(opengl->windowKind, GraphicsRendererDescriptor::OpenGlWindowKind);
    EXPECT_TRUE(opengl->needsGlContext);
    EXPECT_FALSE(opengl->usesSurfacePresenter);
    EXPECT_EQ(Registry::All().data(), opengl);
    EXPECT_EQ(Registry::Find(GraphicsRendererType::OPENGL33), opengl);
    EXPECT_EQ(Registry::Find(GraphicsRendererType::OPENGLES3), nullptr);
    EXPECT_EQ(Registry::Find(static_cast<GraphicsRendererType>(42)), nullptr);
}

TEST_F(GraphicsRendererRegistryTest, StartUpPublishedTheCompiledInTypes)
{
    const auto available = VRA::GraphicsRendererSelection::GetAvailable();
    EXPECT_EQ(std::vector<GraphicsRendererType>(available.begin(), available.end()),
        std::vector<GraphicsRendererType>{GraphicsRendererType::OPENGL33});
}

TEST_F(GraphicsRendererRegistryTest, FindsNamesIgnoringAsciiCaseOnly)
{
    const GraphicsRendererDescriptor* opengl = Registry::Find(GraphicsRendererType::OPENGL33);
    struct Case {
        std::string_view name;
        bool found;
    };
    for (const Case c : {Case{"opengl33", true}, Case{"OpenGL33", true}, Case{"OPENGL33", true},
             Case{"OPENGL3", false}, Case{"", false}, Case{"OPENGL33 ", false},
             // Bytes above 0x7F must neither match nor upset the comparison.
             Case{"\xEFPENGL33", false}, Case{"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Registry::Find(c.name), c.found ? opengl : nullptr);
    }
}

TEST_F(GraphicsRendererRegistryTest, AdapterMultisamplingOfTheOpenGlEntry)
{
    const auto& clamp = Registry::Default()->clampMultiSampleCount;
    ASSERT_TRUE(clamp);
    struct Case {
        int requested, applied;
    };
    for (const Case c : {Case{1, 0}, Case{2, 2}, Case{3, 2}, Case{4, 4}, Case{8, 4}, Case{-5, 0}}) {
        EXPECT_EQ(clamp(SurfaceFormat::HdrBlendable, c.requested), c.applied) << c.requested;
    }
}

TEST_F(GraphicsRendererRegistryTest, OpenGlEntryWithoutItsImplementationRefusesToRun)
{
    const GraphicsRendererDescriptor* opengl = Registry::Default();
    EXPECT_FALSE(opengl->probeAvailable());
    EXPECT_THROW(opengl->factory(GraphicsRendererCreateArgs{}), System::InvalidOperationException);
}

GraphicsRendererDescriptor FakeDescriptor(GraphicsRendererType type, int* created)
{
    GraphicsRendererDescriptor descriptor;
    descriptor.rendererType = type;
    descriptor.rendererName = VRA::getGraphicsRendererName(type);
    descriptor.usesWindow = false;
    descriptor.probeAvailable = [] { return true; };
    descriptor.factory = [created](const GraphicsRendererCreateArgs&) {
        ++*created;
        return std::make_unique<VRA::Testing::RecordingRenderer>();
    };
    return descriptor;
}

TEST_F(GraphicsRendererRegistryTest, TestsPublishFakeRenderersAndResetRestoresTheBuild)
{
    const GraphicsRendererDescriptor* before = Registry::Default();
    int created = 0;
    Registry::PublishForTesting({FakeDescriptor(GraphicsRendererType::STUB, &created),
        FakeDescriptor(GraphicsRendererType::OPENGL33, &created)});

    EXPECT_EQ(Registry::Count(), 2u);
    EXPECT_EQ(Registry::Default()->rendererType, GraphicsRendererType::STUB);
    EXPECT_EQ(Registry::Find("stub"), Registry::Default());
    const auto available = VRA::GraphicsRendererSelection::GetAvailable();
    EXPECT_EQ(std::vector<GraphicsRendererType>(available.begin(), available.end()),
        (std::vector<GraphicsRendererType>{GraphicsRendererType::STUB, GraphicsRendererType::OPENGL33}));
    EXPECT_NE(Registry::Default()->factory(GraphicsRendererCreateArgs{}), nullptr);
    EXPECT_EQ(created, 1);
    // A descriptor handed out before the swap is still readable.
    EXPECT_EQ(before->rendererName, "OPENGL33");

    Registry::ResetForTesting();
    EXPECT_EQ(Registry::Count(), 1u);
    EXPECT_EQ(Registry::Find("stub"), nullptr);
    EXPECT_EQ(VRA::GraphicsRendererSelection::GetAvailable().size(), 1u);
}

}  // namespace
