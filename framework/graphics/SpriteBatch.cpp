#include "framework/graphics/SpriteBatch.h"

#include "framework/graphics/ColorMatrixEffect.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectPass.h"
#include "framework/graphics/EffectTechnique.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/ISpriteBatchRenderer.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/IVertexBufferRenderer.h"
#include "framework/graphics/SpriteQuads.h"
#include "framework/graphics/SpriteQueueSort.h"
#include "framework/graphics/SpriteRuns.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidCastException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <span>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::IIndexBufferRenderer;
using VRA::Internal::Renderers::IVertexBufferRenderer;

namespace {

const char* const DeviceObjectName = "GraphicsDevice";

bool IsKnownSortMode(SpriteSortMode mode)
{
    const auto value = static_cast<std::uint32_t>(mode);
    return value <= static_cast<std::uint32_t>(SpriteSortMode::FrontToBack);
}

// Renderers know fewer filter and address values than the enums hold.
int SpriteSamplerFilter(TextureFilter filter)
{
    const auto value = static_cast<std::uint32_t>(filter);
    return value >= 9 ? 0 : static_cast<int>(value);
}

int SpriteSamplerAddress(TextureAddressMode mode)
{
    const auto value = static_cast<std::uint32_t>(mode);
    return value >= 3 ? 0 : static_cast<int>(value);
}

}  // namespace

SpriteBatch::SpriteBatch() : GraphicsResource(nullptr) {}

SpriteBatch::SpriteBatch(std::unique_ptr<ISpriteBatchRenderer> spriteRenderer)
    : GraphicsResource(nullptr), spriteRenderer_(std::move(spriteRenderer))
{
}

SpriteBatch::SpriteBatch(GraphicsDevice& device)
    : GraphicsResource(&device),
      spriteRenderer_(device.RequireRenderer().CreateSpriteBatch()),
      deviceLink_(DeviceLink::To(&device))
{
    BindSharedResourceIdentityToDevice(&device);
}

SpriteBatch::~SpriteBatch()
{
    DisposeFromDestructor();
}

const std::string& SpriteBatch::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.SpriteBatch";
    return name;
}

void SpriteBatch::Dispose(bool disposing)
{
    spriteRenderer_.reset();
    GraphicsResource::Dispose(disposing);
}

void SpriteBatch::ReleaseNativeResourcesForDeviceTeardown()
{
    spriteRenderer_.reset();
    for (SpriteInfo& sprite : spriteQueue_) {
        sprite.textureRenderer.reset();
    }
}

void SpriteBatch::throwIfDeviceGone() const
{
    if (hasDevice() && !deviceLink_.IsAlive()) {
        throw System::ObjectDisposedException(DeviceObjectName);
    }
}

void SpriteBatch::Begin()
{
    Begin(SpriteSortMode::Deferred, nullptr, nullptr, nullptr, nullptr, nullptr, Matrix::getIdentityProperty());
}

void SpriteBatch::Begin(SpriteSortMode sortMode, const BlendState& blendState)
{
    Begin(sortMode, &blendState, nullptr, nullptr, nullptr, nullptr, Matrix::getIdentityProperty());
}

void SpriteBatch::Begin(SpriteSortMode sortMode, const BlendState* blendState, const SamplerState* samplerState,
                        const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState)
{
    Begin(sortMode, blendState, samplerState, depthStencilState, rasterizerState, nullptr,
          Matrix::getIdentityProperty());
}

void SpriteBatch::Begin(SpriteSortMode sortMode, const BlendState& blendState, const SamplerState* samplerState,
                        const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState)
{
    Begin(sortMode, &blendState, samplerState, depthStencilState, rasterizerState, nullptr,
          Matrix::getIdentityProperty());
}

void SpriteBatch::Begin(SpriteSortMode sortMode, const BlendState* blendState, const SamplerState* samplerState,
                        const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState,
                        Effect* effect)
{
    Begin(sortMode, blendState, samplerState, depthStencilState, rasterizerState, effect,
          Matrix::getIdentityProperty());
}

void SpriteBatch::Begin(SpriteSortMode sortMode, const BlendState& blendState, const SamplerState* samplerState,
                        const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState,
                        Effect* effect)
{
    Begin(sortMode, &blendState, samplerState, depthStencilState, rasterizerState, effect,
          Matrix::getIdentityProperty());
}

void SpriteBatch::Begin(SpriteSortMode sortMode, const BlendState& blendState, const SamplerState* samplerState,
                        const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState,
                        Effect* effect, const Matrix& transformMatrix)
{
    Begin(sortMode, &blendState, samplerState, depthStencilState, rasterizerState, effect, transformMatrix);
}

void SpriteBatch::Begin(SpriteSortMode sortMode, const BlendState* blendState, const SamplerState* samplerState,
                        const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState,
                        Effect* effect, const Matrix& transformMatrix)
{
    if (beginCalled_) {
        throw System::InvalidOperationException(
            "Begin cannot be called again until End has been successfully called.");
    }
    // An unknown mode would only fail at End, and a batch whose End always
    // fails could never begin again.
    if (!IsKnownSortMode(sortMode)) {
        throw System::ArgumentOutOfRangeException("sortMode",
            "The sort mode must be Deferred, Immediate, Texture, BackToFront or FrontToBack.");
    }
    throwIfDeviceGone();
    throwIfColorMatrixUnsupported(effect);
    try {
        storeBeginArguments(sortMode, blendState, samplerState, depthStencilState, rasterizerState, effect,
                            transformMatrix);
        enterNesting();
        startSpriteRenderer();
    } catch (...) {
        forgetBeginAfterFailure();
        throw;
    }
    if (GraphicsDevice* device = deviceLink_.LiveDevice()) {
        SpriteBatchNesting& nesting = device->getSpriteBatchNestingInternal();
        if (sortMode_ == SpriteSortMode::Immediate) {
            ++nesting.activeImmediateSpriteBatchCount;
        }
        ++nesting.activeSpriteBatchCount;
    }
    beginCalled_ = true;
}

void SpriteBatch::throwIfColorMatrixUnsupported(const Effect* effect) const
{
    GraphicsDevice* device = deviceLink_.LiveDevice();
    if (effect == nullptr || device == nullptr || dynamic_cast<const ColorMatrixEffect*>(effect) == nullptr) {
        return;
    }
    if (device->GetRenderer() == nullptr || !device->GetRenderer()->SupportsColorMatrixSpriteEffectEXT()) {
        throw System::NotSupportedException(
            "SpriteBatch::Begin: this graphics renderer does not apply a ColorMatrixEffect; use a ShaderEffect "
            "instead.");
    }
}

void SpriteBatch::storeBeginArguments(SpriteSortMode sortMode, const BlendState* blendState,
                                      const SamplerState* samplerState, const DepthStencilState* depthStencilState,
                                      const RasterizerState* rasterizerState, Effect* effect,
                                      const Matrix& transformMatrix)
{
    blendState_ = blendState != nullptr ? *blendState : BlendState::AlphaBlend;
    samplerState_ = samplerState != nullptr ? *samplerState : SamplerState::LinearClamp;
    depthStencilState_ = depthStencilState != nullptr ? *depthStencilState : DepthStencilState::None;
    rasterizerState_ = rasterizerState != nullptr ? *rasterizerState : RasterizerState::CullCounterClockwise;
    customEffect_ = effect;
    useStockEffect_ = effect != nullptr && hasDevice() && effect->IsStockEffectEXT();
    transformMatrix_ = transformMatrix;
    sortMode_ = sortMode;
    spriteQueue_.clear();
}

void SpriteBatch::enterNesting()
{
    const bool immediate = sortMode_ == SpriteSortMode::Immediate;
    if (GraphicsDevice* device = deviceLink_.LiveDevice()) {
        const SpriteBatchNesting& nesting = device->getSpriteBatchNestingInternal();
        const std::uint16_t blocking =
            immediate ? nesting.activeSpriteBatchCount : nesting.activeImmediateSpriteBatchCount;
        if (blocking != 0) {
            throw System::InvalidOperationException(
                "Nesting more than one SpriteBatch.Begin when using a SpriteBatch with SpriteSortMode.Immediate is "
                "not allowed.");
        }
    }
    if (immediate) {
        applyRenderState();
    }
}

void SpriteBatch::startSpriteRenderer()
{
    if (!spriteRenderer_) {
        return;
    }
    if (useStockEffect_) {
        deviceLink_.device->RequireRenderer().Ensure3DSupported("SpriteBatch.Begin with a stock effect");
        spriteRenderer_->SetCustomEffect(nullptr);
    } else {
        spriteRenderer_->SetCustomEffect(customEffect_);
    }
    spriteRenderer_->SetTransformMatrix(transformMatrix_);
    sendSamplerState(samplerState_);
    spriteRenderer_->SetImmediateMode(sortMode_ == SpriteSortMode::Immediate);
    spriteRenderer_->Begin();
}

void SpriteBatch::forgetBeginAfterFailure() noexcept
{
    if (spriteRenderer_) {
        try {
            spriteRenderer_->SetCustomEffect(nullptr);
        } catch (...) {
            // The failure being reported is the one that ended Begin.
        }
    }
    spriteQueue_.clear();
    useStockEffect_ = false;
    customEffect_ = nullptr;
}

void SpriteBatch::End()
{
    if (!beginCalled_) {
        throw System::InvalidOperationException("Begin must be called successfully before End can be called.");
    }
    try {
        if (sortMode_ != SpriteSortMode::Immediate) {
            applyRenderState();
            if (spriteRenderer_) {
                flushQueue();
            }
        }
        if (spriteRenderer_) {
            spriteRenderer_->FlushPendingSpritesEXT();
        }
    } catch (...) {
        if (spriteRenderer_) {
            spriteRenderer_->DiscardPendingSpritesEXT();
        }
        throw;
    }
    if (spriteRenderer_) {
        try {
            spriteRenderer_->End();
            spriteRenderer_->SetCustomEffect(nullptr);
        } catch (...) {
            spriteRenderer_->DiscardPendingSpritesEXT();
            forgetBeginAfterFailure();
            finishEnd();
            throw;
        }
        spriteQueue_.clear();
    }
    finishEnd();
}

void SpriteBatch::finishEnd()
{
    useStockEffect_ = false;
    customEffect_ = nullptr;
    beginCalled_ = false;
    if (GraphicsDevice* device = deviceLink_.LiveDevice()) {
        SpriteBatchNesting& nesting = device->getSpriteBatchNestingInternal();
        if (sortMode_ == SpriteSortMode::Immediate && nesting.activeImmediateSpriteBatchCount > 0) {
            --nesting.activeImmediateSpriteBatchCount;
        }
        if (nesting.activeSpriteBatchCount > 0) {
            --nesting.activeSpriteBatchCount;
        }
    }
}

void SpriteBatch::applyRenderState()
{
    throwIfDeviceGone();
    GraphicsDevice* device = deviceLink_.LiveDevice();
    if (device != nullptr) {
        device->setBlendStateProperty(blendState_);
        device->getSamplerStatesProperty()(0, samplerState_);
        device->setDepthStencilStateProperty(depthStencilState_);
        device->setRasterizerStateProperty(rasterizerState_);
    }
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException("SpriteEffect");
    }
    if (spriteRenderer_) {
        if (device != nullptr) {
            const Viewport& viewport = device->getViewportProperty();
            spriteRenderer_->SetViewportSizeEXT(viewport.getWidthProperty(), viewport.getHeightProperty());
        }
        sendSamplerState(samplerState_);
    }
    if (device != nullptr) {
        device->applySamplerStatesToRenderer(1);
    }
}

void SpriteBatch::sendSamplerState(const SamplerState& sampler)
{
    spriteRenderer_->SetSamplerState(SpriteSamplerFilter(sampler.getFilterProperty()),
                                     SpriteSamplerAddress(sampler.getAddressUProperty()),
                                     SpriteSamplerAddress(sampler.getAddressVProperty()),
                                     SpriteSamplerAddress(sampler.getAddressWProperty()),
                                     sampler.getMaxAnisotropyProperty(), sampler.getMaxMipLevelProperty(),
                                     sampler.getMipMapLevelOfDetailBiasProperty());
}

void SpriteBatch::flushQueue()
{
    for (SpriteInfo& sprite : spriteQueue_) {
        if (auto current = sprite.textureBinding.ResolveRenderer()) {
            sprite.textureRenderer = std::move(current);
        }
    }
    if (spriteQueue_.empty()) {
        return;
    }
    SortSpriteQueue(spriteQueue_, sortMode_);
    if (!useStockEffect_) {
        for (const SpriteInfo& sprite : spriteQueue_) {
            drawSprite(sprite);
        }
        return;
    }
    const std::span<const SpriteInfo> queue(spriteQueue_);
    for (std::size_t start = 0; start < queue.size();) {
        const std::size_t count = SpriteRunLength(queue.subspan(start));
        drawThroughStockEffect(&queue[start], count);
        start += count;
    }
}

void SpriteBatch::drawSprite(const SpriteInfo& sprite)
{
    GraphicsDevice* device = deviceLink_.LiveDevice();
    if (hasDevice() && (device == nullptr || device->getIsDisposedProperty())) {
        throw System::ObjectDisposedException(DeviceObjectName);
    }
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException("DynamicVertexBuffer");
    }
    if (!spriteRenderer_ || !sprite.textureRenderer) {
        return;
    }
    if (useStockEffect_) {
        drawThroughStockEffect(&sprite, 1);
        return;
    }
    if (device != nullptr) {
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.texture0 = sprite.textureRenderer.get();
        device->ClearBoundRenderTargetsContentLostInternal();
        device->validateDrawState(&params);
        // The game may have changed sampler 0 since Begin.
        if (sortMode_ == SpriteSortMode::Immediate) {
            sendSamplerState(device->getSamplerStatesProperty()[0]);
        }
    }
    spriteRenderer_->SetTextureBindingEXT(sprite.textureBinding);
    spriteRenderer_->Draw(*sprite.textureRenderer, sprite.destinationX, sprite.destinationY,
                          sprite.destinationWidth, sprite.destinationHeight, sprite.sourceRectangle, sprite.color,
                          sprite.rotation, sprite.origin, sprite.effects, sprite.layerDepth);
}

void SpriteBatch::drawThroughStockEffect(const SpriteInfo* first, std::size_t count)
{
    GraphicsDevice* device = deviceLink_.LiveDevice();
    if (device == nullptr || device->getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DeviceObjectName);
    }
    // Queued while the device was disposed: nothing to sample, as on the renderer path.
    if (!first->textureRenderer) {
        return;
    }
    VRA::Internal::Renderers::ITextureRenderer& texture = *first->textureRenderer;
    GpuDrawParams check = GpuDrawParams::Defaults();
    check.texture0 = &texture;
    device->ClearBoundRenderTargetsContentLostInternal();
    device->validateDrawState(&check);

    const SpriteQuads quads = SpriteQuads::Build(std::span<const SpriteInfo>(first, count),
                                                 static_cast<float>(texture.GetWidth()),
                                                 static_cast<float>(texture.GetHeight()));
    IGraphicsRenderer& renderer = device->RequireRenderer();
    const int vertexCount = static_cast<int>(quads.vertices.size());
    const int indexCount = static_cast<int>(quads.indices.size());
    const std::unique_ptr<IVertexBufferRenderer> vertices = renderer.CreateVertexBuffer(vertexCount);
    const std::unique_ptr<IIndexBufferRenderer> indices = renderer.CreateIndexBuffer16(indexCount);
    if (!vertices || !indices) {
        throw System::InvalidOperationException(
            "SpriteBatch: the renderer could not make the buffers to draw sprites through the effect.");
    }
    vertices->SetVertexDeclaration(VertexPositionColorTexture::getVertexDeclarationStatic());
    vertices->SetData(quads.vertices.data(), vertexCount, sizeof(SpriteQuadVertex));
    indices->SetData16(quads.indices.data(), indexCount);

    EffectTechnique* technique = customEffect_->getCurrentTechniqueProperty();
    if (technique == nullptr) {
        return;
    }
    EffectPassCollection& passes = technique->getPassesProperty();
    const int primitiveCount = static_cast<int>(count) * 2;
    for (int index = 0; index < passes.getCountProperty(); ++index) {
        passes[index]->Apply();
        first->textureBinding.Apply();
        GpuDrawParams record = GpuDrawParams::Defaults();
        customEffect_->FillGpuDrawParams(record);
        record.texture0 = &texture;
        Matrix world;
        Matrix view;
        Matrix projection;
        if (!customEffect_->GetStockCloneDrawMatricesInternal(world, view, projection)) {
            const auto* matrices = dynamic_cast<const IEffectMatrices*>(customEffect_);
            if (matrices == nullptr) {
                throw System::InvalidCastException(
                    "SpriteBatch: the effect has no world, view and projection matrices to draw sprites with.");
            }
            world = matrices->getWorldProperty();
            view = matrices->getViewProperty();
            projection = matrices->getProjectionProperty();
        }
        device->applySamplerStatesToRenderer(0);
        renderer.DrawIndexedPrimitivesEx(*vertices, *indices, world, view, projection, PrimitiveType::TriangleList,
                                         primitiveCount, record);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
