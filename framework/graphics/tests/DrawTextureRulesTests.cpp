#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCollection.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthFormat;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::RenderTarget2D;
using Microsoft::Xna::Framework::Graphics::RenderTargetUsage;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using VRA::Internal::Renderers::GpuDrawParams;

// Draw-state checks that need real textures: bound render targets and the
// texture slots a compiled effect samples.
class DrawTextureRules : public VraTest::DrawFixture {
protected:
    void UseDevice(GraphicsProfile profile)
    {
        DrawFixture::UseDevice(profile);
        for (SurfaceFormat format : {SurfaceFormat::Single, SurfaceFormat::Vector4, SurfaceFormat::HdrBlendable}) {
            renderer().surfaceFormatClasses[static_cast<int>(format)] = 1;
            renderer().renderTargetFormatClasses[static_cast<int>(format)] = 1;
        }
    }

    // The message of the NotSupportedException `check` throws, "" when it passes.
    static std::string Refusal(const std::function<void()>& check)
    {
        try {
            check();
        } catch (const System::NotSupportedException& error) {
            return error.getMessageProperty();
        }
        return "";
    }

    // A record as a compiled effect fills it: the device's slots and samplers.
    GpuDrawParams CompiledEffectRecord() const
    {
        GpuDrawParams record;
        record.textures = &device->getTexturesProperty();
        record.samplerStates = &device->getSamplerStatesProperty();
        record.vertexTextures = &device->getVertexTexturesProperty();
        record.vertexSamplerStates = &device->getVertexSamplerStatesProperty();
        return record;
    }
};

TEST_F(DrawTextureRules, OnlyOpaqueBlendingDrawsIntoABoundFloatingPointTarget)
{
    UseDevice(GraphicsProfile::HiDef);
    RenderTarget2D vector4(*device, 4, 4, false, SurfaceFormat::Vector4, DepthFormat::None, 0,
                           RenderTargetUsage::DiscardContents);
    RenderTarget2D hdr(*device, 4, 4, false, SurfaceFormat::HdrBlendable, DepthFormat::None, 0,
                       RenderTargetUsage::DiscardContents);
    device->setBlendStateProperty(BlendState::AlphaBlend);
    const auto validate = [&] { device->validateDrawState(nullptr); };

    device->SetRenderTarget(&vector4);
    EXPECT_EQ(Refusal(validate), "XNA Framework HiDef profile does not support alpha blending or ColorWriteChannels "
                                 "when using rendertarget format Vector4.");
    device->SetRenderTarget(&hdr);
    EXPECT_EQ(Refusal(validate), "");
    device->setBlendStateProperty(BlendState::Opaque);
    device->SetRenderTarget(&vector4);
    EXPECT_EQ(Refusal(validate), "");
    device->SetRenderTarget(nullptr);
}

TEST_F(DrawTextureRules, CompiledEffectSlotsFollowTheSamplingRules)
{
    const std::string pointFilter = "requires TextureFilter to be Point when using texture format Single.";
    const std::string clamp = "requires TextureAddressMode to be Clamp when using texture sizes that are not powers of two.";
    struct Case {
        const char* name;
        GraphicsProfile profile;
        int width;
        int height;
        SurfaceFormat format;
        const SamplerState* sampler;
        bool compiledEffect;
        std::string failure;  // after the profile's prefix; "" passes
    };
    const Case cases[] = {
        {"float texture, linear", GraphicsProfile::HiDef, 4, 4, SurfaceFormat::Single, &SamplerState::LinearClamp, true,
         pointFilter},
        {"float texture, point", GraphicsProfile::HiDef, 4, 4, SurfaceFormat::Single, &SamplerState::PointClamp, true,
         ""},
        {"stock effects leave the slots alone", GraphicsProfile::HiDef, 4, 4, SurfaceFormat::Single,
         &SamplerState::LinearClamp, false, ""},
        {"Reach, odd size, wrapping", GraphicsProfile::Reach, 100, 64, SurfaceFormat::Color, &SamplerState::LinearWrap,
         true, clamp},
        {"Reach, odd size, clamped", GraphicsProfile::Reach, 100, 64, SurfaceFormat::Color, &SamplerState::LinearClamp,
         true, ""},
        {"HiDef, odd size, wrapping", GraphicsProfile::HiDef, 100, 64, SurfaceFormat::Color, &SamplerState::LinearWrap,
         true, ""},
    };
    for (const Case& c : cases) {
        UseDevice(c.profile);
        Texture2D texture(*device, c.width, c.height, false, c.format);
        device->getTexturesProperty()(3, &texture);
        device->getSamplerStatesProperty()(3, *c.sampler);
        const GpuDrawParams record = c.compiledEffect ? CompiledEffectRecord() : GpuDrawParams();
        const std::string prefix = c.profile == GraphicsProfile::Reach ? "XNA Framework Reach profile "
                                                                       : "XNA Framework HiDef profile ";
        EXPECT_EQ(Refusal([&] { device->validateDrawState(&record); }), c.failure.empty() ? "" : prefix + c.failure)
            << c.name;
        device->getTexturesProperty()(3, nullptr);
    }
}

TEST_F(DrawTextureRules, VertexSlotsAreCheckedAgainstTheVertexSamplers)
{
    UseDevice(GraphicsProfile::HiDef);
    Texture2D texture(*device, 4, 4, false, SurfaceFormat::Single);
    device->getVertexTexturesProperty()(0, &texture);
    device->getVertexSamplerStatesProperty()(0, SamplerState::LinearClamp);
    GpuDrawParams record = CompiledEffectRecord();
    EXPECT_EQ(Refusal([&] { device->validateDrawState(&record); }),
              "XNA Framework HiDef profile requires TextureFilter to be Point when using texture format Single.");

    device->getVertexSamplerStatesProperty()(0, SamplerState::PointClamp);
    EXPECT_EQ(Refusal([&] { device->validateDrawState(&record); }), "");

    // Without the vertex samplers in the record the vertex slots are not read.
    device->getVertexSamplerStatesProperty()(0, SamplerState::LinearClamp);
    record.vertexSamplerStates = nullptr;
    EXPECT_EQ(Refusal([&] { device->validateDrawState(&record); }), "");
    device->getVertexTexturesProperty()(0, nullptr);
}

}  // namespace
