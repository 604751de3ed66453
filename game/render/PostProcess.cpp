#include "game/render/PostProcess.h"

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
#include "game/render/CompileShaderEffect.h"
#include "game/render/PostProcessProgramTexts.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthFormat;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::RenderTarget2D;
using Microsoft::Xna::Framework::Graphics::RenderTargetUsage;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::SpriteSortMode;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

std::unique_ptr<RenderTarget2D> MakePostTarget(GraphicsDevice& device, int width, int height, DepthFormat depth)
{
    auto target = std::make_unique<RenderTarget2D>(
        device, width, height, false, SurfaceFormat::Color, depth, 0, RenderTargetUsage::DiscardContents);
    // Without a renderer object the target could not be drawn into; setting it would throw every frame.
    if (target->GetRenderTargetRenderer() == nullptr) {
        throw std::runtime_error("this renderer makes no render targets");
    }
    return target;
}

void WriteNoTargetsLine(const std::string& reason)
{
    std::printf("OmbrixDravlinVRA: 3D effects: no render targets (%s), no glow.\n", reason.c_str());
    std::fflush(stdout);
}

} // namespace

PostProcess::PostProcess() = default;

PostProcess::~PostProcess() = default;

std::string PostProcess::PostVertexSource()
{
    return std::string(PostProcessProgramTexts::Vertex);
}

std::string PostProcess::FxaaFragmentSource()
{
    return PostProcessProgramTexts::FxaaFragment();
}

std::int32_t PostProcess::GlowSide(std::int32_t fullSide)
{
    return fullSide < 8 ? 1 : fullSide / 4;
}

bool PostProcess::Begin(GraphicsDevice& device, const Color& clearColour, std::int32_t width, std::int32_t height)
{
    frameBegun_ = false;
    const auto& viewport = device.getViewportProperty();
    viewportWidth_ = viewport.getWidthProperty();
    viewportHeight_ = viewport.getHeightProperty();
    if (width <= 0 || height <= 0) {
        width = viewportWidth_;
        height = viewportHeight_;
    }
    if (viewportWidth_ <= 0 || viewportHeight_ <= 0) {
        return false;
    }
    if (!Prepare(device, width, height)) {
        return false;
    }
    device.SetRenderTarget(sceneTarget_.get());
    device.Clear(clearColour);
    frameBegun_ = true;
    return true;
}

void PostProcess::End(GraphicsDevice& device, bool glow)
{
    if (!frameBegun_) {
        return;
    }
    frameBegun_ = false;
    const VraEngine::Graphics::SavedDeviceStates keeper(device, 1);
    const Texture2D& picture = glow ? composeGlow(device) : *sceneTarget_;
    fxaa_->SetUniformVec2("uTexel", 1.0f / static_cast<float>(targetWidth_), 1.0f / static_cast<float>(targetHeight_));
    Pass(device, nullptr, picture, *fxaa_, viewportWidth_, viewportHeight_);
}

const Texture2D& PostProcess::composeGlow(GraphicsDevice& device)
{
    const int width = glowA_->getWidthProperty();
    const int height = glowA_->getHeightProperty();
    // The bright pass also shrinks the scene to the glow size.
    Pass(device, glowA_.get(), *sceneTarget_, *brightPass_, width, height);
    blur_->SetUniformVec2("uStep", 1.0f / static_cast<float>(width), 0.0f);
    Pass(device, glowB_.get(), *glowA_, *blur_, width, height);
    blur_->SetUniformVec2("uStep", 0.0f, 1.0f / static_cast<float>(height));
    Pass(device, glowA_.get(), *glowB_, *blur_, width, height);
    composite_->SetTexture(1, *glowA_);
    Pass(device, compositeTarget_.get(), *sceneTarget_, *composite_, targetWidth_, targetHeight_);
    return *compositeTarget_;
}

bool PostProcess::Prepare(GraphicsDevice& device, std::int32_t width, std::int32_t height)
{
    if (disabled_) {
        return false;
    }
    if (composite_ == nullptr && !preparePrograms(device)) {
        disabled_ = true;
        return false;
    }
    if (sceneTarget_ != nullptr && width == targetWidth_ && height == targetHeight_) {
        return true;
    }
    if (!prepareTargets(device, width, height)) {
        disabled_ = true;
        return false;
    }
    return true;
}

bool PostProcess::preparePrograms(GraphicsDevice& device)
{
    const std::string vertex = PostVertexSource();
    brightPass_ =
        CompileShaderEffect(device, "the glow's bright pass", vertex, PostProcessProgramTexts::BrightPassFragment());
    blur_ = CompileShaderEffect(device, "the glow's blur", vertex, PostProcessProgramTexts::BlurFragment());
    composite_ =
        CompileShaderEffect(device, "the glow's composite", vertex, PostProcessProgramTexts::CompositeFragment());
    fxaa_ = CompileShaderEffect(device, "the edge smoothing (FXAA)", vertex, FxaaFragmentSource());
    if (brightPass_ == nullptr || blur_ == nullptr || composite_ == nullptr || fxaa_ == nullptr) {
        return false;
    }
    composite_->SetUniformInt("uBloom", 1);
    spriteBatch_ = std::make_unique<SpriteBatch>(device);
    return true;
}

bool PostProcess::prepareTargets(GraphicsDevice& device, std::int32_t width, std::int32_t height)
{
    releaseTargets();
    try {
        sceneTarget_ = MakePostTarget(device, width, height, DepthFormat::Depth24Stencil8);
        glowA_ = MakePostTarget(device, GlowSide(width), GlowSide(height), DepthFormat::None);
        glowB_ = MakePostTarget(device, GlowSide(width), GlowSide(height), DepthFormat::None);
        compositeTarget_ = MakePostTarget(device, width, height, DepthFormat::None);
    } catch (const std::exception& error) {
        // A half-made set must never be taken for a whole one.
        releaseTargets();
        WriteNoTargetsLine(error.what());
        return false;
    }
    targetWidth_ = width;
    targetHeight_ = height;
    return true;
}

void PostProcess::releaseTargets()
{
    compositeTarget_.reset();
    glowB_.reset();
    glowA_.reset();
    sceneTarget_.reset();
    targetWidth_ = 0;
    targetHeight_ = 0;
}

void PostProcess::Pass(GraphicsDevice& device, RenderTarget2D* target, const Texture2D& source, ShaderEffect& program,
    std::int32_t width, std::int32_t height)
{
    if (spriteBatch_ == nullptr) {
        throw std::logic_error("PostProcess::Pass: the programs are not made yet");
    }
    device.SetRenderTarget(target);
    spriteBatch_->Begin(SpriteSortMode::Immediate, BlendState::Opaque, &SamplerState::LinearClamp,
        &DepthStencilState::None, &RasterizerState::CullNone, &program);
    spriteBatch_->Draw(source, Rectangle(0, 0, width, height),
        Rectangle(0, 0, source.getWidthProperty(), source.getHeightProperty()), Color::White);
    spriteBatch_->End();
}

} // namespace OmbrixDravlin::Game
