#include "framework/renderers/opengl/VudoZISpriteBatchRenderer.h"

#include "framework/graphics/CompiledEffectDeviceState.h"
#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectTechnique.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/VertexDeclaration.h"
#include "framework/graphics/VertexElement.h"
#include "framework/renderers/opengl/ColorOutputMaskScope.h"
#include "framework/renderers/opengl/CompiledEffectStreams.h"
#include "framework/renderers/opengl/SpriteFlushViewport.h"
#include "framework/renderers/opengl/VudoZICompiledEffect.h"
#include "framework/renderers/opengl/VudoZIEffectRenderer.h"
#include "framework/renderers/opengl/VudoZIIndexBufferRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/InvalidOperationException.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;

constexpr std::uint32_t kEffectProgramOutputs = 15;
constexpr int kCompiledVertexCapacity = 8192;
constexpr int kCompiledIndexCapacity = 12288;

const VertexDeclaration& SpriteDeclaration()
{
    static const VertexDeclaration kSpriteDeclaration(static_cast<int>(sizeof(SpriteVertex)),
        {VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
            VertexElement(12, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0),
            VertexElement(20, VertexElementFormat::Vector4, VertexElementUsage::Color, 0)});
    return kSpriteDeclaration;
}

// transform × an orthographic projection of width × height with y down, as GL reads it.
std::array<float, 16> SpriteProjection(const Matrix& transform, int width, int height)
{
    const Matrix projection = Matrix::CreateOrthographicOffCenter(
        0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, -1.0f);
    std::array<float, 16> columns{};
    (transform * projection).ToColumnMajor(columns.data());
    return columns;
}

bool ViewportTraceEnabled()
{
    return std::getenv("VRA_VUDOZI_SPRITE_VIEWPORT_DEBUG") != nullptr;
}

bool UsableTarget(const VudoZIBoundTargetEXT& target)
{
    const bool bound = target.current2D != nullptr || target.currentCube != nullptr || target.attachmentCount != 0;
    return bound && target.width > 0 && target.height > 0;
}

}  // namespace

void VudoZISpriteBatchRenderer::FlushBatch()
{
    if (pending_.Empty()) {
        return;
    }
    if (BatchFlushesThroughCompiledEffect()) {
        FlushBatchWithCompiledEffect();
        return;
    }
    VudoZIEffectRenderer* effectProgram = ApplyCustomEffect();
    if (effectProgram == nullptr) {
        if (!programError_.empty()) {
            throw System::InvalidOperationException(programError_);
        }
        UseSpriteProgram();
    }
    const SpriteViewportPlan viewport = ApplyFlushViewport();
    const std::array<float, 16> projection =
        SpriteProjection(transform_, viewport.logicalWidth, viewport.logicalHeight);
    std::array<float, 4> mask{};
    std::array<float, 4> fill{};
    ChannelExpansionFor(currentTexture_->GetSurfaceFormatEXT(), mask.data(), fill.data());
    if (effectProgram != nullptr) {
        effectProgram->SetSpriteBatchUniforms(projection.data(), mask.data(), fill.data());
    } else {
        if (projectionLocation_ >= 0) {
            program_.set_uniform_matrix4(projectionLocation_, projection.data(), false);
        }
        if (channelMaskLocation_ >= 0 && channelFillLocation_ >= 0) {
            program_.set_uniform(channelMaskLocation_, mask[0], mask[1], mask[2], mask[3]);
            program_.set_uniform(channelFillLocation_, fill[0], fill[1], fill[2], fill[3]);
        }
    }
    currentTexture_->BindGL(0);
    ApplySamplerToUnitZero();
    UploadAndDraw(effectProgram != nullptr ? kEffectProgramOutputs : kStockProgramOutputs);
    ForgetPending();
}

VudoZIEffectRenderer* VudoZISpriteBatchRenderer::ApplyCustomEffect()
{
    if (customEffect_ == nullptr) {
        return nullptr;
    }
    auto* shaderEffect = dynamic_cast<Microsoft::Xna::Framework::Graphics::ShaderEffect*>(customEffect_);
    auto* effectProgram = shaderEffect == nullptr
        ? nullptr
        : dynamic_cast<VudoZIEffectRenderer*>(shaderEffect->GetEffectRendererPtr());
    customEffect_->Apply();
    binding_.Apply();
    if (effectProgram == nullptr || !effectProgram->IsValid()) {
        return nullptr;
    }
    effectProgram->Bind();
    return effectProgram;
}

SpriteViewportPlan VudoZISpriteBatchRenderer::ApplyFlushViewport()
{
    SpriteViewportInputs in;
    auto& [ex, ey, ew, eh] = in.entryViewport;
    if (renderer_ == nullptr) {
        device_.get_viewport(ex, ey, ew, eh);
        SpriteViewportPlan plan;
        plan.logicalWidth = ew;
        plan.logicalHeight = eh;
        return plan;
    }
    renderer_->GetGlViewport(ex, ey, ew, eh);
    const VudoZIBoundTargetEXT& target = renderer_->BoundTarget();
    in.usableTarget = UsableTarget(target);
    in.targetWidth = target.width;
    in.targetHeight = target.height;
    in.viewportIsFull = renderer_->FixedFunctionState().viewportIsFull;
    const GlPresentationSurfaceState& surface = renderer_->SurfaceState();
    in.surfaceWidth = surface.getPixelWidthProperty();
    in.surfaceHeight = surface.getPixelHeightProperty();
    auto& [dx, dy, dw, dh] = in.defaultRect;
    renderer_->GetDefaultViewportRect(dx, dy, dw, dh);
    surface.GetLogicalSize(in.logicalWidth, in.logicalHeight);

    const SpriteViewportPlan plan = PlanSpriteViewport(in);
    if (plan.setViewport) {
        const auto& [x, y, w, h] = *plan.setViewport;
        renderer_->SetGlViewport(x, y, w, h);
    }
    if (ViewportTraceEnabled()) {
        int ax = 0;
        int ay = 0;
        int aw = 0;
        int ah = 0;
        renderer_->GetGlViewport(ax, ay, aw, ah);
        std::fprintf(stderr,
            "[spritevp] entry=(%d,%d,%dx%d) def=(%d,%d,%dx%d) defGlY=%d custom=%d full=(%dx%d) log=(%dx%d) "
            "atDraw=(%d,%d,%dx%d) haveRt=%d\n",
            ex, ey, ew, eh, dx, dy, dw, dh, plan.defaultGlY, plan.customViewport ? 1 : 0, plan.fullWidth,
            plan.fullHeight, plan.logicalWidth, plan.logicalHeight, ax, ay, aw, ah, in.usableTarget ? 1 : 0);
    }
    return plan;
}

void VudoZISpriteBatchRenderer::ApplySamplerToUnitZero() const
{
    if (renderer_ == nullptr) {
        return;
    }
    renderer_->ApplySamplerState(0, sampler_.filter, sampler_.addressU, sampler_.addressV, sampler_.maxAnisotropy);
    renderer_->ApplySamplerMipState(0, sampler_.maxMipLevel, sampler_.mipLodBias);
    if (sampler_.addressW >= 0) {
        renderer_->ApplySamplerAddressW(0, sampler_.addressW);
    }
}

void VudoZISpriteBatchRenderer::UploadAndDraw(std::uint32_t outputMask)
{
    vertexBuffer_.set_data(metagl::BufferTarget::ARRAY_BUFFER, pending_.vertices.data(),
        pending_.vertices.size() * sizeof(SpriteVertex), metagl::BufferUsage::STREAM_DRAW);
    vertexArray_.bind();
    indexBuffer_.set_data(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER, pending_.indices.data(),
        pending_.indices.size() * sizeof(std::uint16_t), metagl::BufferUsage::STREAM_DRAW);
    int boundTargets = 0;
    if (renderer_ != nullptr) {
        renderer_->ApplyStencilPrimitiveTopology(PrimitiveType::TriangleList, false);
        boundTargets = renderer_->BoundTarget().attachmentCount;
    }
    {
        const ColorOutputMaskScope outputs(boundTargets, outputMask);
        metagl::glDrawElements(metagl::PrimitiveType::TRIANGLES, static_cast<int>(pending_.indices.size()),
            metagl::DataType::UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    vudozi::VertexArray::unbind();
}

void VudoZISpriteBatchRenderer::FlushBatchWithCompiledEffect()
{
    ICompiledEffectRuntime* runtime = customEffect_ == nullptr ? nullptr : customEffect_->getCompiledRuntimeInternal();
    if (renderer_ == nullptr || runtime == nullptr || currentTexture_ == nullptr) {
        ForgetPending();
        return;
    }
    if (!compiledVertices_) {
        compiledVertices_ = renderer_->CreateVertexBuffer(kCompiledVertexCapacity);
        static_cast<VudoZIVertexBufferRenderer&>(*compiledVertices_).SetVertexDeclaration(SpriteDeclaration());
    }
    if (!compiledIndices_) {
        compiledIndices_ = renderer_->CreateIndexBuffer16(kCompiledIndexCapacity);
    }
    auto& vertices = static_cast<VudoZIVertexBufferRenderer&>(*compiledVertices_);
    auto& indices = static_cast<VudoZIIndexBufferRenderer&>(*compiledIndices_);
    vertices.SetData(pending_.vertices.data(), static_cast<int>(pending_.vertices.size()), sizeof(SpriteVertex));
    indices.SetData16(pending_.indices.data(), static_cast<int>(pending_.indices.size()));

    int width = 0;
    int height = 0;
    const VudoZIBoundTargetEXT& target = renderer_->BoundTarget();
    const GlPresentationSurfaceState& surface = renderer_->SurfaceState();
    if (UsableTarget(target)) {
        width = target.width;
        height = target.height;
        renderer_->SetGlViewport(0, 0, width, height);
    } else if (surface.getPixelWidthProperty() > 0 && surface.getPixelHeightProperty() > 0) {
        renderer_->SetGlViewport(0, 0, surface.getPixelWidthProperty(), surface.getPixelHeightProperty());
        surface.GetLogicalSize(width, height);
    }
    ApplySamplerToUnitZero();

    Microsoft::Xna::Framework::Graphics::EffectTechnique* technique = customEffect_->getCurrentTechniqueProperty();
    if (technique == nullptr || technique->getPassesProperty().getCountProperty() < 1) {
        throw System::InvalidOperationException(
            "VRA VudoZI: a compiled Effect used with SpriteBatch must have a current technique with at least one "
            "pass.");
    }
    Microsoft::Xna::Framework::Graphics::GraphicsDevice* device = customEffect_->getGraphicsDeviceInternal();
    if (spriteEffect_ == nullptr || width <= 0 || height <= 0 || device == nullptr) {
        throw std::runtime_error("VRA VudoZI: the XNA SpriteBatch vertex effect is unavailable.");
    }
    const std::array<float, 16> projection = SpriteProjection(transform_, width, height);
    // The effect's registers hold the matrix transposed.
    std::array<float, 16> rows{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            rows[static_cast<std::size_t>(r * 4 + c)] = projection[static_cast<std::size_t>(c * 4 + r)];
        }
    }
    spriteEffect_->SetParameterValue(matrixTransformParameter_, rows.data(), sizeof(rows));
    spriteEffect_->SetTechnique(0);
    CompiledEffectDeviceState state;
    state.blendState = &device->getBlendStateProperty();
    state.depthStencilState = &device->getDepthStencilStateProperty();
    state.rasterizerState = &device->getRasterizerStateProperty();
    state.samplerStates = &device->getSamplerStatesProperty();
    state.vertexSamplerStates = &device->getVertexSamplerStatesProperty();
    CompiledEffectPassStateChanges discarded;
    spriteEffect_->ApplyPass(0, state, discarded);

    const vudozi::VertexArray& vao = renderer_->EnsureCompiledEffectVaoEXT();
    CompiledEffectStreamEXT stream;
    stream.vertexBuffer = &vertices;
    stream.stride = sizeof(SpriteVertex);
    auto& passes = technique->getPassesProperty();
    for (int pass = 0; pass < passes.getCountProperty(); ++pass) {
        passes[pass]->Apply();
        binding_.Apply();
        renderer_->ApplyStencilPrimitiveTopology(PrimitiveType::TriangleList, false);
        vao.bind();
        renderer_->BindCompiledEffectForDrawEXT(&stream, 1, *runtime, currentTexture_, &device->getTexturesProperty(),
            &device->getSamplerStatesProperty(), &device->getVertexTexturesProperty(),
            &device->getVertexSamplerStatesProperty());
        const ColorOutputMaskScope outputs(target.attachmentCount, renderer_->CompiledEffectColorOutputMaskEXT());
        indices.GlBuffer().bind(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER);
        metagl::glDrawElements(metagl::PrimitiveType::TRIANGLES, static_cast<int>(pending_.indices.size()),
            metagl::DataType::UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
        vudozi::VertexArray::unbind();
    }
    ForgetPending();
}

}  // namespace VRA::Internal::Renderers::VudoZI
