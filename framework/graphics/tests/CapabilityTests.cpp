#include "framework/graphics/tests/DeviceTestSupport.h"

#include "runtime/InvalidOperationException.h"

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VRA::RendererFeature;
using VRA::RendererFeatureSupport;
using VRA::RendererFormatUsage;
using VRA::RendererLimit;

// Devices on a renderer that keeps every default of the renderer interface.
class CapabilityTests : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        auto descriptor = MakeDescriptor(VRA::GraphicsRendererType::OPENGL33);
        descriptor.factory = [](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(
                std::make_unique<VRA::Testing::MinimalRenderer>());
        };
        Publish({descriptor});
    }
};

TEST_F(CapabilityTests, DefaultRendererProfileOnBothProfiles)
{
    const RendererFeature supported[] = {
        RendererFeature::ThreeDimensionalPipeline, RendererFeature::DepthStencilBuffer,
        RendererFeature::MultiSampleAntiAliasing,  RendererFeature::AnisotropicFiltering,
        RendererFeature::WireFrameRasterization,   RendererFeature::OcclusionQueries,
        RendererFeature::ShaderEffects,            RendererFeature::InstancedDrawing,
        RendererFeature::StencilBuffer,            RendererFeature::AdditiveBlending};
    const RendererFeature unsupported[] = {
        RendererFeature::ShaderEffectSourceExecution, RendererFeature::MultiStreamVertexInput,
        RendererFeature::CompiledXnaEffects,          RendererFeature::Float32RenderTargets,
        RendererFeature::ShadowSampling,              RendererFeature::ShaderDialectGlslDesktop,
        RendererFeature::Texture3DSampling};
    for (const auto profile : {GraphicsProfile::Reach, GraphicsProfile::HiDef}) {
        auto device = MakeDevice(Windowed(), profile);
        for (const auto feature : supported) {
            EXPECT_EQ(device->GetRendererFeatureSupportEXT(feature), RendererFeatureSupport::Supported)
                << static_cast<int>(feature);
        }
        for (const auto feature : unsupported) {
            EXPECT_EQ(device->GetRendererFeatureSupportEXT(feature), RendererFeatureSupport::Unsupported)
                << static_cast<int>(feature);
        }
        const bool hiDef = profile == GraphicsProfile::HiDef;
        EXPECT_EQ(device->SupportsRendererFeatureEXT(RendererFeature::MultipleRenderTargets), hiDef);
        EXPECT_EQ(device->SupportsRendererFeatureEXT(RendererFeature::Texture3DStorage), hiDef);
        EXPECT_EQ(device->GetRendererLimitEXT(RendererLimit::MaxTextureDimension), (VRA::RendererLimitValue{true, 16384}));
        EXPECT_EQ(device->GetRendererLimitEXT(RendererLimit::MaxVertexStreams), (VRA::RendererLimitValue{true, 1}));

        const auto color = *device->GetRendererSurfaceFormatSupportEXT(SurfaceFormat::Color);
        EXPECT_TRUE(color.Supports(RendererFormatUsage::TextureStorage));
        EXPECT_TRUE(color.Supports(RendererFormatUsage::RenderTarget));
        EXPECT_TRUE(color.Supports(RendererFormatUsage::ColorTransfer));
        const auto wide = *device->GetRendererSurfaceFormatSupportEXT(SurfaceFormat::Rgba64);
        EXPECT_FALSE(wide.Supports(RendererFormatUsage::TextureStorage));
        EXPECT_TRUE(wide.Supports(RendererFormatUsage::ColorTransfer));
        const auto narrow = *device->GetRendererSurfaceFormatSupportEXT(SurfaceFormat::Bgr565);
        EXPECT_TRUE(narrow.IsKnown(RendererFormatUsage::ColorTransfer));
        EXPECT_FALSE(narrow.Supports(RendererFormatUsage::ColorTransfer));
        EXPECT_FALSE(device->GetRendererCapabilityReportEXT().empty());
    }
}

TEST_F(CapabilityTests, ProfileIsCachedUntilTheGraphicsProfileChanges)
{
    auto device = MakeDevice(Windowed(), GraphicsProfile::Reach);
    EXPECT_FALSE(device->SupportsRendererFeatureEXT(RendererFeature::MultipleRenderTargets));
    const auto* first = &device->GetRendererCapabilityProfileEXT();
    device->SetGraphicsProfileEXT(GraphicsProfile::Reach);
    EXPECT_EQ(&device->GetRendererCapabilityProfileEXT(), first);
    EXPECT_EQ(device->GetRendererCapabilityProfileEXT().GetRendererName(), "OPENGL33");

    device->SetGraphicsProfileEXT(GraphicsProfile::HiDef);
    EXPECT_TRUE(device->SupportsRendererFeatureEXT(RendererFeature::MultipleRenderTargets));
}

TEST_F(CapabilityTests, QueriesThatNeedNoRendererAnswerWithoutOne)
{
    auto device = MakeDevice(Windowed(), GraphicsProfile::Reach);
    EXPECT_FALSE(device->SupportsShaderLanguageEXT(9, 1));
    EXPECT_FALSE(device->SupportsShaderLanguageEXT(1, 0));
    EXPECT_FALSE(device->GetRendererSurfaceFormatSupportEXT(static_cast<SurfaceFormat>(-1)).has_value());
    EXPECT_TRUE(device->SupportsDisplayColorSpaceEXT(VRA::DisplayColorSpace::Srgb));

    device->Dispose();
    EXPECT_FALSE(device->SupportsSurfaceFormatAsRenderTargetEXT(SurfaceFormat::HdrBlendable));
    EXPECT_FALSE(device->SupportsShaderLanguageEXT(1, 1));
    EXPECT_EQ(device->GetShaderDialectEXT(), 0);
    try {
        device->GetMaxTextureDimension();
        ADD_FAILURE() << "nothing thrown";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "GraphicsDevice renderer is not available.");
    }
    EXPECT_THROW(device->GetRendererCapabilityProfileEXT(), System::InvalidOperationException);
}

}  // namespace
