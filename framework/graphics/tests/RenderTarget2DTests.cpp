#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/RenderTargetBinding.h"
#include "framework/graphics/SpriteTextureBinding.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <functional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Internal::Renderers::RendererDeviceEvent;
using VraTest::FailsWith;

class RenderTarget2DTest : public VraTest::TextureFixture {
protected:
    // The sample count the renderer was asked for by the last creation.
    std::string LastCreation() const { return CallsStartingWith("CreateRenderTarget2DEXT").back(); }
};

struct TargetSizeRow {
    GraphicsProfile profile;
    int width;
    int height;
    bool mipMap;
    // Levels, or 0 when the start of `message` is thrown.
    int levels;
    const char* message;
};

TEST_F(RenderTarget2DTest, SizeLimitsAspectRatioAndMipmapRules)
{
    const auto reach = GraphicsProfile::Reach;
    const auto hiDef = GraphicsProfile::HiDef;
    const TargetSizeRow rows[] = {
        {reach, 2048, 1, false, 1, ""},
        {reach, 4096, 2, false, 0, "XNA Framework Reach profile supports a maximum Texture2D size of 2048."},
        {hiDef, 4096, 2, false, 1, ""},
        {hiDef, 4096, 1, false, 0, "XNA Framework HiDef profile supports a maximum Texture2D aspect ratio of 2048."},
        {reach, 300, 300, false, 1, ""},
        {reach, 300, 300, true, 0, "XNA Framework Reach profile requires mipmapped Texture2D sizes to be powers"},
        {reach, 256, 128, true, 9, ""},
    };
    for (const auto& row : rows) {
        auto device = MakeDeviceFor(row.profile);
        const auto make = [&] {
            return RenderTarget2D(*device, row.width, row.height, row.mipMap, SurfaceFormat::Color, DepthFormat::None,
                                  0, RenderTargetUsage::DiscardContents);
        };
        if (row.levels == 0) {
            EXPECT_TRUE(FailsWith<System::NotSupportedException>([&] { make(); }, "", row.message)) << row.width;
        } else {
            EXPECT_EQ(make().getLevelCountProperty(), row.levels) << row.width << "x" << row.height;
        }
    }
}

TEST_F(RenderTarget2DTest, NonPositiveSizeNamesTheParameterAndItsValue)
{
    auto device = MakeDevice();
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { RenderTarget2D(*device, 0, 0); }, "width",
                                                                "'width' must be a positive value."));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { RenderTarget2D(*device, 4, -3); }, "height",
                                                                "'height' must be a positive value."));
}

TEST_F(RenderTarget2DTest, SampleCountIsClampedForTheRendererAndReportedAsApplied)
{
    auto device = MakeDevice();
    const std::pair<int, int> requests[] = {{3, 3}, {1, 0}, {64, 16}};
    for (const auto& [requested, passed] : requests) {
        RenderTarget2D target(*device, 8, 8, false, SurfaceFormat::Color, DepthFormat::Depth24, requested,
                              RenderTargetUsage::PreserveContents);
        EXPECT_EQ(LastCreation(), "CreateRenderTarget2DEXT 8 8 2 1 0 " + std::to_string(passed) + " 0");
        EXPECT_EQ(target.getMultiSampleCountProperty(), passed);
    }
    renderer().renderTargetScript.multiSampleCount = 2;
    renderer().renderTargetScript.appliedDepthFormat = static_cast<int>(DepthFormat::Depth24Stencil8);
    RenderTarget2D applied(*device, 8, 8, false, SurfaceFormat::Color, DepthFormat::Depth16, 8,
                           RenderTargetUsage::DiscardContents);
    EXPECT_EQ(applied.getMultiSampleCountProperty(), 2);
    EXPECT_EQ(applied.getDepthStencilFormatProperty(), DepthFormat::Depth24Stencil8);
}

TEST_F(RenderTarget2DTest, FormatIsRefusedByTheRendererOrSilentlyReplacedWhenThereIsNoRule)
{
    auto hiDef = MakeDeviceFor(GraphicsProfile::HiDef);
    renderer().renderTargetFormatClasses[static_cast<int>(SurfaceFormat::HalfVector4)] = 2;
    renderer().renderTargetFormatClasses[static_cast<int>(SurfaceFormat::Vector4)] = 1;
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] {
            RenderTarget2D(*hiDef, 4, 4, false, SurfaceFormat::HalfVector4, DepthFormat::None, 0,
                           RenderTargetUsage::DiscardContents);
        },
        "", "RenderTarget2D: this SurfaceFormat is not renderable on the active renderer"));
    const auto formatOf = [](GraphicsDevice& device, SurfaceFormat preferred) {
        return RenderTarget2D(device, 4, 4, false, preferred, DepthFormat::None, 0, RenderTargetUsage::DiscardContents)
            .getFormatProperty();
    };
    EXPECT_EQ(formatOf(*hiDef, SurfaceFormat::Vector4), SurfaceFormat::Vector4);
    EXPECT_EQ(formatOf(*hiDef, SurfaceFormat::Single), SurfaceFormat::Color);

    auto reach = MakeDeviceFor(GraphicsProfile::Reach);
    renderer().renderTargetFormatClasses[static_cast<int>(SurfaceFormat::HalfVector4)] = 2;
    EXPECT_EQ(formatOf(*reach, SurfaceFormat::HalfVector4), SurfaceFormat::Color);
}

TEST_F(RenderTarget2DTest, ContentIsLostWithTheDeviceAndClearsOnlyWhileItIsHealthy)
{
    auto device = MakeDevice();
    RenderTarget2D target(*device, 4, 4);
    int raised = 0;
    target.ContentLost += [&](System::Object* sender, const System::EventArgs&) {
        EXPECT_EQ(sender, &target);
        ++raised;
    };
    EXPECT_FALSE(target.getIsContentLostProperty());

    lastArgs.deviceEvents(RendererDeviceEvent{RendererDeviceEvent::Kind::ContextLost});
    EXPECT_TRUE(target.getIsContentLostProperty());
    EXPECT_EQ(raised, 0);
    target.ClearContentLostEXT();
    EXPECT_TRUE(target.getIsContentLostProperty());

    lastArgs.deviceEvents(RendererDeviceEvent{RendererDeviceEvent::Kind::ContextRestored});
    EXPECT_EQ(raised, 1);
    target.ClearContentLostEXT();
    EXPECT_FALSE(target.getIsContentLostProperty());
}

TEST_F(RenderTarget2DTest, BoundTargetRefusesDisposeAndMoveAssignmentUntilUnbound)
{
    auto device = MakeDevice();
    RenderTarget2D target(*device, 4, 4);
    RenderTarget2D other(*device, 4, 4);
    device->SetRenderTarget(&target);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { target.Dispose(); }, "",
                                                             "Disposing target that is still bound"));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { target = std::move(other); }, "",
                                                             "Moving over a render target that is still bound"));
    EXPECT_FALSE(target.getIsDisposedProperty());

    device->SetRenderTarget(nullptr);
    target.Dispose();
    EXPECT_TRUE(target.getIsDisposedProperty());
    EXPECT_EQ(target.GetRenderTargetRenderer(), nullptr);
}

// A destructor cannot refuse: the device must not go on naming the object.
TEST_F(RenderTarget2DTest, DestroyingABoundTargetUnbindsIt)
{
    auto device = MakeDevice();
    auto target = std::make_unique<RenderTarget2D>(*device, 4, 4);
    device->SetRenderTarget(target.get());
    renderer().clearCalls();
    target.reset();
    EXPECT_TRUE(device->GetRenderTargets().empty());
    EXPECT_EQ(renderer().calls, std::vector<std::string>{"SetRenderTargets 0"});
}

TEST_F(RenderTarget2DTest, MovingABoundTargetMovesTheBinding)
{
    auto device = MakeDevice();
    RenderTarget2D source(*device, 4, 4);
    device->SetRenderTarget(&source);
    RenderTarget2D moved(std::move(source));
    ASSERT_EQ(device->GetRenderTargets().size(), 1u);
    EXPECT_EQ(device->GetRenderTargets()[0].getRenderTargetProperty(), &moved);
    EXPECT_EQ(source.GetRenderTargetRenderer(), nullptr);
    EXPECT_NE(moved.GetRenderTargetRenderer(), nullptr);
    device->SetRenderTarget(nullptr);
}

TEST_F(RenderTarget2DTest, DescriptionRefusesArraySlicesAndRenderersWithoutTargets)
{
    auto device = MakeDevice();
    RenderTarget2D target(*device, 16, 8);
    const auto descriptor = target.DescribeRenderTargetBindingEXT(RenderTargetBinding(&target));
    EXPECT_EQ(descriptor.renderTarget, target.GetRenderTargetRenderer());
    EXPECT_EQ(descriptor.width, 16);
    EXPECT_EQ(descriptor.height, 8);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { target.DescribeRenderTargetBindingEXT(RenderTargetBinding(&target, 1)); }, "",
        "SetRenderTargets: RenderTarget2D array slices are not supported; arraySlice must be 0."));

    renderer().makesRenderTargets = false;
    RenderTarget2D without(*device, 4, 4);
    EXPECT_EQ(without.GetRenderTargetRenderer(), nullptr);
    bool depth = true;
    bool stencil = true;
    without.QueryRealDepthStencilEXT(depth, stencil);
    EXPECT_FALSE(depth || stencil);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>([&] { device->SetRenderTarget(&without); }, "",
                                                         "SetRenderTargets: this renderer does not support RenderTarget2D."));
}

// Assigning through the Texture2D part drops the target's renderer object;
// the target must not go on using its address.
TEST_F(RenderTarget2DTest, PlainTextureAssignedOverTheTexturePartLeavesNoRendererObjectBehind)
{
    auto device = MakeDevice();
    RenderTarget2D target(*device, 4, 4);
    Texture2D& texturePart = target;
    texturePart = Texture2D(*device, 4, 4);
    EXPECT_EQ(target.GetRenderTargetRenderer(), nullptr);
    EXPECT_THROW(device->SetRenderTarget(&target), System::NotSupportedException);
}

// The same through a bound target: the renderer must stop drawing into the
// renderer object before the target lets go of it.
TEST_F(RenderTarget2DTest, TextureAssignedOverABoundTargetUnbindsItFirst)
{
    const std::pair<const char*, std::function<void(Texture2D&, GraphicsDevice&)>> assignments[] = {
        {"move", [](Texture2D& part, GraphicsDevice& device) { part = Texture2D(device, 4, 4); }},
        {"copy", [](Texture2D& part, GraphicsDevice& device) {
             const Texture2D plain(device, 4, 4);
             part = plain;
         }},
    };
    for (const auto& [name, assign] : assignments) {
        SCOPED_TRACE(name);
        auto device = MakeDevice(Windowed(800, 480));
        RenderTarget2D target(*device, 64, 64);
        device->SetRenderTarget(&target);
        const std::weak_ptr<Texture2D::TextureRenderer> bound = target.GetTextureRendererInternal();
        renderer().clearCalls();

        assign(target, *device);
        EXPECT_TRUE(bound.expired());
        EXPECT_TRUE(device->GetRenderTargets().empty());
        EXPECT_EQ(CallsStartingWith("SetRenderTargets"), std::vector<std::string>{"SetRenderTargets 0"});
        device->SetRenderTarget(nullptr);
        EXPECT_EQ(device->getViewportProperty().getWidthProperty(), 800);
    }
}

TEST_F(RenderTarget2DTest, RealDepthAndStencilComeFromTheRendererObject)
{
    auto device = MakeDevice();
    renderer().renderTargetScript.realStencil = false;
    RenderTarget2D target(*device, 4, 4, false, SurfaceFormat::Color, DepthFormat::Depth24Stencil8, 0,
                          RenderTargetUsage::PreserveContents);
    bool depth = false;
    bool stencil = true;
    target.QueryRealDepthStencilEXT(depth, stencil);
    EXPECT_TRUE(depth);
    EXPECT_FALSE(stencil);
}

TEST(RenderTargetBindingTest, NullTargetIsRefusedByEveryConstructor)
{
    for (const auto& make : std::vector<std::function<void()>>{
             [] { RenderTargetBinding(static_cast<RenderTarget2D*>(nullptr)); },
             [] { RenderTargetBinding(static_cast<Texture*>(nullptr), 0); },
             [] { RenderTargetBinding(static_cast<Texture*>(nullptr), CubeMapFace::NegativeZ); }}) {
        EXPECT_TRUE(FailsWith<System::ArgumentNullException>(make, "renderTarget", ""));
    }
    const RenderTargetBinding empty;
    EXPECT_EQ(empty.getRenderTargetProperty(), nullptr);
    EXPECT_EQ(empty.getArraySliceProperty(), 0);
    EXPECT_EQ(empty.getCubeMapFaceProperty(), CubeMapFace::PositiveX);
}

class SpriteTextureBindingTest : public VraTest::TextureFixture {};

TEST_F(SpriteTextureBindingTest, ApplyPutsTheNamedTextureIntoSlotZeroAndResolvesItsRenderer)
{
    auto device = MakeDevice();
    auto texture = std::make_unique<Texture2D>(*device, 2, 2);
    const VRA::Internal::Graphics::SpriteTextureBinding binding(device.get(), texture->GetSpriteIdentityInternal());
    binding.Apply();
    EXPECT_EQ(device->getTexturesProperty()[0], texture.get());
    EXPECT_EQ(binding.ResolveRenderer(), texture->GetTextureRendererInternal());

    texture->Dispose();
    EXPECT_EQ(binding.ResolveRenderer(), nullptr);
    texture.reset();
    EXPECT_EQ(binding.ResolveRenderer(), nullptr);
    EXPECT_EQ(device->getTexturesProperty()[0], nullptr);
    binding.Apply();
    EXPECT_EQ(device->getTexturesProperty()[0], nullptr);
}

TEST_F(SpriteTextureBindingTest, BindingThatOutlivesItsDeviceDoesNothing)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 2);
    const VRA::Internal::Graphics::SpriteTextureBinding binding(device.get(), texture.GetSpriteIdentityInternal());
    device.reset();
    EXPECT_EQ(binding.getDeviceProperty(), nullptr);
    EXPECT_NO_THROW(binding.Apply());
}

}  // namespace
