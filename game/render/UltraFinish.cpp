#include "game/render/UltraFinish.h"

#include "engine/SavedDeviceStates.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/Texture2D.h"
#include "framework/math/Color.h"
#include "game/render/GradeTable.h"
#include "game/render/SceneFrame.h"
#include "game/render/ShaderUniforms.h"
#include "game/render/TemporalJitter.h"
#include "game/render/UltraExposure.h"
#include "game/render/UltraLensUniforms.h"
#include "game/render/UltraShaderMath.h"
#include "game/render/UltraSun.h"
#include "game/render/UltraTonemap.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::SpriteSortMode;

// Read on the first frame that needs it; later changes to the variable are not seen.
int TonemapDebugView()
{
    static const int view = UltraDebugView(std::getenv("OMBRIX_ULTRA_DEBUG"));
    return view;
}

// A warm white, dimmer under a dark sky.
Microsoft::Xna::Framework::Vector3 FogSunColour(const Microsoft::Xna::Framework::Vector3& fogColour)
{
    const float strength = std::min(std::max(2.0f * Luminance(fogColour), 0.1f), 1.0f);
    return Microsoft::Xna::Framework::Vector3(0.7516f, 0.71402f, 0.63886f) * strength;
}

std::int64_t MonotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

UltraFinish::UltraFinish() = default;

UltraFinish::~UltraFinish() = default;

bool UltraFinish::Prepare(GraphicsDevice& device, std::int32_t width, std::int32_t height)
{
    if (preparation_.Disabled()) {
        return false;
    }
    if (!programs_.Ready() && programs_.Compile(device)) {
        batch_ = std::make_unique<SpriteBatch>(device);
    }
    const auto make = [&](const UltraTargetDescription& wanted) { targets_.Make(device, wanted); };
    switch (preparation_.Prepare(programs_.Ready(), width, height, make, std::cout)) {
    case UltraPrepareOutcome::Kept:
        return true;
    case UltraPrepareOutcome::Made:
        snapExposure_ = true;
        geometryReady_ = false;
        historyValid_ = false;
        return true;
    case UltraPrepareOutcome::Failed:
        break;
    }
    // A half-made set must never be taken for a whole one.
    targets_.Release();
    return false;
}

bool UltraFinish::Begin(GraphicsDevice& device, const Color& clearColour, std::int32_t width, std::int32_t height)
{
    frameBegun_ = false;
    const auto& viewport = device.getViewportProperty();
    outputWidth_ = viewport.getWidthProperty();
    outputHeight_ = viewport.getHeightProperty();
    if (outputWidth_ <= 0 || outputHeight_ <= 0) {
        return false;
    }
    if (width <= 0 || height <= 0) {
        width = outputWidth_;
        height = outputHeight_;
    }
    if (!Prepare(device, width, height)) {
        return false;
    }
    device.SetRenderTarget(targets_.scene.get());
    device.Clear(clearColour);
    frameBegun_ = true;
    return true;
}

bool UltraFinish::BeginGeometry(GraphicsDevice& device, std::int32_t width, std::int32_t height)
{
    geometryReady_ = false;
    geometryBegun_ = false;
    if (width <= 0 || height <= 0) {
        const auto& viewport = device.getViewportProperty();
        width = viewport.getWidthProperty();
        height = viewport.getHeightProperty();
        if (width <= 0 || height <= 0) {
            return false;
        }
    }
    if (!Prepare(device, width, height)) {
        return false;
    }
    device.SetRenderTarget(targets_.geometry.get());
    device.Clear(Color(0, 0, 0, 0));
    geometryBegun_ = true;
    return true;
}

UltraFinish::RenderTarget2D* UltraFinish::EndGeometry(
    GraphicsDevice& device, const SceneFrame& frame, const Vector3& sunDirection)
{
    if (!geometryBegun_) {
        return nullptr;
    }
    geometryBegun_ = false;
    {
        const VraEngine::Graphics::SavedDeviceStates keeper(device, 2);
        device.getSamplerStatesProperty()(1, SamplerState::PointClamp);
        ShaderEffect& occlusion = *programs_.occlusion;
        SetCamera(occlusion, frame);
        SetUniform(occlusion, "uSunView", Vector3::Normalize(Vector3::TransformNormal(-sunDirection, frame.view)));
        SetUniform(occlusion, "uUpView", Vector3::TransformNormal(Vector3(0.0f, 1.0f, 0.0f), frame.view));
        Pass(device, targets_.occlusion.get(), *targets_.geometry, occlusion, Width(), Height());

        ShaderEffect& blur = *programs_.occlusionBlur;
        blur.SetTexture(1, *targets_.geometry);
        blur.SetUniformVec2("uStep", 1.0f, 0.0f);
        Pass(device, targets_.occlusionTemp.get(), *targets_.occlusion, blur, Width(), Height());
        blur.SetUniformVec2("uStep", 0.0f, 1.0f);
        Pass(device, targets_.occlusionBlurred.get(), *targets_.occlusionTemp, blur, Width(), Height());
        device.SetRenderTarget(nullptr);
    }
    geometryReady_ = true;
    return targets_.occlusionBlurred.get();
}

void UltraFinish::End(GraphicsDevice& device, const SceneFrame& frame, const UltraSun& sun)
{
    if (!frameBegun_) {
        return;
    }
    frameBegun_ = false;
    {
        const VraEngine::Graphics::SavedDeviceStates keeper(device, 7);
        auto& samplers = device.getSamplerStatesProperty();
        for (int unit : {1, 2, 4, 5, 6})
            samplers(unit, SamplerState::PointClamp);
        // The grade table is filtered by the sampler inside a slice.
        samplers(3, SamplerState::LinearClamp);

        if (geometryReady_) {
            reflections(device, frame);
            fog(device, frame, sun);
        } else {
            clearTarget(device, *targets_.reflection, Color(0, 0, 0, 0));
            // Nothing scattered in, everything let through.
            clearTarget(device, *targets_.fog, Color(0, 0, 0, 255));
        }
        Exposure(device);
        Bloom(device);
        UpdateGrade(device, frame.fogColour);
        tonemap(device);

        const Matrix viewProjection = frame.view * projection_;
        const Matrix inverseView = Matrix::Invert(frame.view);
        if (geometryReady_) {
            temporalResolve(device, frame, inverseView);
            lens(device, frame, inverseView);
        } else {
            historyValid_ = false;
            edgeSmoothing(device);
        }
        haveLastTime_ = true;
        previousViewProjection_ = viewProjection;
    }
    frameIndex_ += 1;
    geometryReady_ = false;
}

UltraFinish::Matrix UltraFinish::Jitter(const Matrix& projection, std::int32_t width, std::int32_t height)
{
    projection_ = projection;
    return JitterProjection(projection, frameIndex_, width, height);
}

void UltraFinish::Pass(GraphicsDevice& device, RenderTarget2D* target, const Texture2D& source, ShaderEffect& program,
    std::int32_t width, std::int32_t height, bool additive)
{
    if (batch_ == nullptr) {
        throw std::logic_error("UltraFinish::Pass: the programs are not made yet");
    }
    device.SetRenderTarget(target);
    batch_->Begin(SpriteSortMode::Immediate, additive ? BlendState::Additive : BlendState::Opaque,
        &SamplerState::PointClamp, &DepthStencilState::None, &RasterizerState::CullNone, &program);
    batch_->Draw(source, Rectangle(0, 0, width, height),
        Rectangle(0, 0, source.getWidthProperty(), source.getHeightProperty()), Color::White);
    batch_->End();
}

void UltraFinish::SetCamera(ShaderEffect& program, const SceneFrame& frame) const
{
    program.SetUniformVec2("uTanHalf", 1.0f / frame.projection.M11, 1.0f / frame.projection.M22);
    program.SetUniformFloat("uFrame", static_cast<float>(frameIndex_ & 63));
}

void UltraFinish::Exposure(GraphicsDevice& device)
{
    auto& luminance = targets_.luminance;
    Pass(device, luminance[0].get(), *targets_.scene, *programs_.luminance, 64, 64);
    for (std::size_t level = 1; level < luminance.size(); ++level) {
        const int side = luminance[level]->getWidthProperty();
        Pass(device, luminance[level].get(), *luminance[level - 1], *programs_.reduction, side, side);
    }
    ShaderEffect& adaptation = *programs_.adaptation;
    adaptation.SetUniformFloat("uRate", snapExposure_ ? 1.0f : kExposureAdaptRate);
    adaptation.SetTexture(1, *targets_.exposure[exposureIndex_]);
    Pass(device, targets_.exposure[1 - exposureIndex_].get(), *luminance.back(), adaptation, 1, 1);
    exposureIndex_ = 1 - exposureIndex_;
    snapExposure_ = false;
}

void UltraFinish::Bloom(GraphicsDevice& device)
{
    auto& glow = targets_.glow;
    const auto passInto = [&](std::size_t level, const Texture2D& source, ShaderEffect& program, bool additive) {
        RenderTarget2D& target = *glow[level];
        Pass(device, &target, source, program, target.getWidthProperty(), target.getHeightProperty(), additive);
    };
    programs_.bright->SetTexture(1, *targets_.exposure[exposureIndex_]);
    passInto(0, *targets_.scene, *programs_.bright, false);
    for (std::size_t level = 1; level < glow.size(); ++level)
        passInto(level, *glow[level - 1], *programs_.down, false);
    // Each level ends as its own downsample plus most of the coarser level's tent upsample.
    programs_.up->SetUniformFloat("uWeight", 0.85f);
    for (std::size_t level = glow.size() - 1; level-- > 0;)
        passInto(level, *glow[level + 1], *programs_.up, true);
}

void UltraFinish::UpdateGrade(GraphicsDevice& device, const Vector3& fogColour)
{
    if (gradeTexture_ != nullptr && gradeValid_ && fogColour.X == gradeKey_.X && fogColour.Y == gradeKey_.Y &&
        fogColour.Z == gradeKey_.Z) {
        return;
    }
    const std::vector<std::uint8_t> table = BuildGradeTable(fogColour);
    std::vector<Color> colours;
    colours.reserve(table.size() / 4);
    for (std::size_t at = 0; at < table.size(); at += 4)
        colours.emplace_back(table[at], table[at + 1], table[at + 2], static_cast<unsigned char>(255));
    if (gradeTexture_ == nullptr) {
        gradeTexture_ = std::make_unique<Texture2D>(device, kGradeTableWidth, kGradeTableHeight);
    }
    gradeTexture_->SetData(colours.data(), static_cast<int>(colours.size()));
    gradeKey_ = fogColour;
    gradeValid_ = true;
}

void UltraFinish::reflections(GraphicsDevice& device, const SceneFrame& frame)
{
    ShaderEffect& program = *programs_.reflection;
    SetCamera(program, frame);
    program.SetTexture(1, *targets_.geometry);
    Pass(device, targets_.reflection.get(), *targets_.scene, program, Width(), Height());
}

void UltraFinish::fog(GraphicsDevice& device, const SceneFrame& frame, const UltraSun& sun)
{
    ShaderEffect& program = *programs_.fog;
    SetCamera(program, frame);
    SetUniform(program, "uInvView", Matrix::Invert(frame.view));
    SetUniform(program, "uLightNear", sun.nearLight);
    SetUniform(program, "uLightFar", sun.farLight);
    SetUniform(program, "uSunDir", sun.sunDirection);
    SetUniform(program, "uSunColor", FogSunColour(frame.fogColour));
    SetUniform(program, "uFogColor", Linear(frame.fogColour));
    const bool shadows = sun.shadowsOn && sun.nearShadowMap != nullptr && sun.farShadowMap != nullptr;
    // Density per block, its falloff per block of height, the height it starts falling off, shadows.
    SetUniform(program, "uFogInfo", Vector4(0.014f, 0.1f, frame.cameraTarget.Y - 3.0f, shadows ? 1.0f : 0.0f));
    // Without shadows any bound texture will do: the program does not read it.
    program.SetTexture(1, shadows ? *sun.nearShadowMap : *targets_.reflection);
    program.SetTexture(2, shadows ? *sun.farShadowMap : *targets_.reflection);
    RenderTarget2D& target = *targets_.fog;
    Pass(device, &target, *targets_.geometry, program, target.getWidthProperty(), target.getHeightProperty());
}

void UltraFinish::tonemap(GraphicsDevice& device)
{
    ShaderEffect& program = *programs_.tonemap;
    program.SetTexture(1, *targets_.glow[0]);
    program.SetTexture(2, *targets_.exposure[exposureIndex_]);
    program.SetTexture(3, *gradeTexture_);
    program.SetTexture(4, *targets_.reflection);
    // Without geometry the cleared reflection target reads as no occlusion data.
    program.SetTexture(5, geometryReady_ ? *targets_.occlusionBlurred : *targets_.reflection);
    program.SetTexture(6, *targets_.fog);
    program.SetUniformFloat("uBloomStrength", 0.12f);
    program.SetUniformInt("uDebug", TonemapDebugView());
    Pass(device, targets_.graded.get(), *targets_.scene, program, Width(), Height());
}

void UltraFinish::temporalResolve(GraphicsDevice& device, const SceneFrame& frame, const Matrix& inverseView)
{
    RenderTarget2D& source = *targets_.history[historyIndex_];
    RenderTarget2D& destination = *targets_.history[1 - historyIndex_];
    auto& samplers = device.getSamplerStatesProperty();
    // The history is re-projected between texels.
    samplers(1, SamplerState::LinearClamp);
    samplers(2, SamplerState::PointClamp);
    ShaderEffect& program = *programs_.temporal;
    SetCamera(program, frame);
    SetUniform(program, "uInvView", inverseView);
    SetUniform(program, "uPrevViewProj", previousViewProjection_);
    program.SetUniformFloat("uHistoryValid", historyValid_ && !frame.historyCameraCut ? 1.0f : 0.0f);
    program.SetTexture(1, source);
    program.SetTexture(2, *targets_.geometry);
    Pass(device, &destination, *targets_.graded, program, Width(), Height());
    historyValid_ = true;
    historyIndex_ = 1 - historyIndex_;
    device.SetRenderTarget(nullptr);
    samplers(1, SamplerState::PointClamp);
}

void UltraFinish::lens(GraphicsDevice& device, const SceneFrame& frame, const Matrix& inverseView)
{
    ShaderEffect& program = *programs_.lens;
    SetCamera(program, frame);
    SetUniform(program, "uInvView", inverseView);
    SetUniform(program, "uPrevViewProj", previousViewProjection_);
    SetUniform(program, "uFocus", LensFocus(Vector3::Distance(frame.cameraPosition, frame.cameraTarget), Height()));
    const std::int64_t now = MonotonicNanoseconds();
    const Vector2 motion = LensMotion(haveLastTime_, lastTime_, now, frame.historyCameraCut);
    lastTime_ = now;
    program.SetUniformVec2("uMotion", motion.X, motion.Y);
    program.SetUniformFloat("uGrain", 0.035f);
    program.SetTexture(1, *targets_.geometry);
    device.SetRenderTarget(nullptr);
    drawToBackBuffer(*targets_.history[historyIndex_], program);
}

void UltraFinish::edgeSmoothing(GraphicsDevice& device)
{
    device.SetRenderTarget(nullptr);
    device.getSamplerStatesProperty()(0, SamplerState::LinearClamp);
    ShaderEffect& program = *programs_.fxaa;
    program.SetUniformVec2("uTexel", 1.0f / static_cast<float>(Width()), 1.0f / static_cast<float>(Height()));
    drawToBackBuffer(*targets_.graded, program);
}

void UltraFinish::drawToBackBuffer(const Texture2D& source, ShaderEffect& program)
{
    batch_->Begin(SpriteSortMode::Immediate, BlendState::Opaque, &SamplerState::LinearClamp,
        &DepthStencilState::None, &RasterizerState::CullNone, &program);
    batch_->Draw(source, Rectangle(0, 0, outputWidth_, outputHeight_), Rectangle(0, 0, Width(), Height()),
        Color::White);
    batch_->End();
}

void UltraFinish::clearTarget(GraphicsDevice& device, RenderTarget2D& target, const Color& colour)
{
    device.SetRenderTarget(&target);
    device.Clear(colour);
}

} // namespace OmbrixDravlin::Game
