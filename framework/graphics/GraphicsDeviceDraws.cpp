// The draws of GraphicsDevice from the bound vertex and index buffers, and the
// draw record they hand to the renderer.

#include "framework/graphics/Effect.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsDeviceDrawRecord.h"
#include "framework/graphics/GraphicsDeviceDrawScope.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/UserDrawValidation.h"
#include "framework/graphics/VertexBuffer.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <limits>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::Internal::Renderers::GpuVertexStream;

constexpr const char* kNoShaders =
    "Both a vertex shader and pixel shader must be set on the device before any draw operations may be performed.";
constexpr const char* kNoBuffers = "A valid vertex buffer (and a valid index buffer if you are using indexed "
                                   "primitives) must be set on the device before any draw operations may be performed.";
constexpr const char* kNoRendererObject =
    "A buffer bound on the device has no renderer object (the renderer could not make it), so nothing can be drawn "
    "from it.";

int ClampToInt32(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

[[noreturn]] void ThrowPrimitiveCountNotPositive()
{
    throw System::ArgumentOutOfRangeException("primitiveCount", "When drawing, at least one primitive must be drawn.");
}

void RequireVertexCount(int numVertices)
{
    if (numVertices < 1) {
        throw System::ArgumentOutOfRangeException(
            "numVertices", "When drawing indexed primitives, the number of vertices passed in must be greater than zero.");
    }
}

void RequirePrimitiveCount(int primitiveCount)
{
    if (primitiveCount < 1) {
        ThrowPrimitiveCountNotPositive();
    }
}

// Whether a stock effect reads the element (usage, usage index).
bool StockEffectReads(const VRA::Internal::Renderers::GpuDrawParams& record, VertexElementUsage usage, int index)
{
    switch (usage) {
    case VertexElementUsage::Position:
        return index == 0;
    case VertexElementUsage::Color:
        return index == 0 && record.vertexColorEnabled;
    case VertexElementUsage::TextureCoordinate:
        if (index == 1) {
            return record.secondTextureCoordinates;
        }
        return index == 0 && (record.textureEnabled || record.secondTextureCoordinates ||
                              record.environmentMapEnabled || record.skinningEnabled);
    case VertexElementUsage::Normal:
        return index == 0 && (record.lightingEnabled || record.environmentMapEnabled || record.skinningEnabled);
    case VertexElementUsage::BlendIndices:
    case VertexElementUsage::BlendWeight:
        return index == 0 && record.skinningEnabled;
    default:
        return false;
    }
}

}  // namespace

// ---- The reused draw record ----------------------------------------------------------------

void GraphicsDevice::DrawRecordDeleter::operator()(GpuDrawParams* record) const noexcept
{
    delete record;
}

GraphicsDevice::DrawRecordLease::DrawRecordLease(const GraphicsDevice& device) : device_(device)
{
    if (device.drawRecordInUse_) {
        // A draw-state check from inside a draw (the renderer asking the device again).
        own_ = std::make_unique<GpuDrawParams>();
        record_ = own_.get();
        return;
    }
    if (!device.drawRecord_) {
        device.drawRecord_.reset(new GpuDrawParams());
    }
    record_ = device.drawRecord_.get();
    device.drawRecordInUse_ = true;
}

GraphicsDevice::DrawRecordLease::~DrawRecordLease()
{
    if (!own_) {
        device_.drawRecordInUse_ = false;
    }
}

void GraphicsDevice::DrawRecordCacheDeleter::operator()(DrawRecordCache* cache) const noexcept
{
    delete cache;
}

void GraphicsDevice::forgetDrawRecordCache() const noexcept
{
    if (drawCache_) {
        drawCache_->recordReusable = false;
        drawCache_->streamsReusable = false;
        drawCache_->matricesReusable = false;
        drawCache_->effect = nullptr;
    }
}

GraphicsDevice::GpuDrawParams& GraphicsDevice::buildDrawRecord(DrawRecordLease& lease) const
{
    GpuDrawParams& record = lease.record();
    if (&record == drawRecord_.get()) {
        forgetDrawRecordCache();
    }
    record.Reset();
    if (currentEffect_ != nullptr) {
        currentEffect_->FillGpuDrawParams(record);
        // The device's fields are the device's, whatever the effect wrote.
        record.ResetDeviceFields();
    }
    return record;
}

// ---- Shared steps ------------------------------------------------------------------------------

void GraphicsDevice::ExtractMatrices(const Effect* effect, Matrix& world, Matrix& view, Matrix& projection)
{
    world = view = projection = Matrix::getIdentityProperty();
    if (effect == nullptr || effect->GetStockCloneDrawMatricesInternal(world, view, projection)) {
        return;
    }
    if (const auto* matrices = dynamic_cast<const IEffectMatrices*>(effect)) {
        world = matrices->getWorldProperty();
        view = matrices->getViewProperty();
        projection = matrices->getProjectionProperty();
    }
}

int GraphicsDevice::PrimitiveVerts(PrimitiveType primitiveType, int primitiveCount)
{
    return VRA::Internal::Graphics::CheckedPrimitiveElementCount(primitiveType, primitiveCount);
}

void GraphicsDevice::requireCurrentEffect() const
{
    if (currentEffect_ == nullptr) {
        throw System::InvalidOperationException(kNoShaders);
    }
}

void GraphicsDevice::requireBoundVertexBuffer() const
{
    if (currentVertexBuffer_ == nullptr) {
        throw System::InvalidOperationException(kNoBuffers);
    }
    ThrowIfBoundVertexBufferDisposed();
    // A renderer may decline to make a buffer; the draw would read through null.
    const auto withoutRendererObject = [](const VertexBufferBinding& binding) {
        const VertexBuffer* buffer = binding.getVertexBufferProperty();
        return buffer != nullptr && buffer->GetRendererInternal() == nullptr;
    };
    if (currentVertexBuffer_->GetRendererInternal() == nullptr ||
        std::any_of(vertexBindings_.begin(), vertexBindings_.end(), withoutRendererObject)) {
        throw System::InvalidOperationException(kNoRendererObject);
    }
}

void GraphicsDevice::requireBoundIndexBuffer() const
{
    if (indexBuffer_ == nullptr) {
        throw System::InvalidOperationException(kNoBuffers);
    }
    ThrowIfBoundIndexBufferDisposed();
    if (indexBuffer_->GetRendererInternal() == nullptr) {
        throw System::InvalidOperationException(kNoRendererObject);
    }
}

void GraphicsDevice::refuseInstancedBindings() const
{
    for (const VertexBufferBinding& binding : vertexBindings_) {
        if (binding.getVertexBufferProperty() != nullptr && binding.getInstanceFrequencyProperty() != 0) {
            throw System::InvalidOperationException(
                "Non-instanced draw calls are not valid when a vertex buffer is bound with a non-zero instance "
                "frequency.");
        }
    }
}

// The index-buffer range and the declared vertex range of an indexed draw.
// These are integer checks and run for every renderer: a renderer that skips
// them would read past a buffer.
void GraphicsDevice::checkIndexedRanges(const GpuDrawParams& record, int startIndex, int minVertexIndex,
                                        int numVertices, int elementCount, int primitiveCount) const
{
    System::ArgumentOutOfRangeException::ThrowIfNegative(startIndex, "startIndex");
    System::ArgumentOutOfRangeException::ThrowIfNegative(minVertexIndex, "minVertexIndex");
    const auto* indices = indexBuffer_->GetRendererInternal();
    const std::int64_t indexCount = indices != nullptr ? indices->GetIndexCount() : indexBuffer_->getIndexCountProperty();
    if (indexCount < startIndex || indexCount - startIndex < elementCount) {
        throw System::ArgumentOutOfRangeException("primitiveCount", std::to_string(primitiveCount),
                                                  "The requested primitive range exceeds the bound index buffer.");
    }
    if (record.streamCount > 0) {
        ValidateVertexStreamRanges(record, std::int64_t{minVertexIndex} + record.baseVertex, numVertices,
                                   "numVertices", numVertices);
        return;
    }
    const std::int64_t vertexCount = currentVertexBuffer_->getVertexCountProperty();
    const std::int64_t first = std::int64_t{record.baseVertex} + minVertexIndex;
    if (first < 0 || first > vertexCount || vertexCount - first < numVertices) {
        throw System::ArgumentOutOfRangeException("numVertices", std::to_string(numVertices),
                                                  "The declared vertex range exceeds the bound vertex buffer.");
    }
}

// ---- Draws from bound buffers --------------------------------------------------------------

void GraphicsDevice::ThrowIfDrawInProgress() const
{
    if (drawInProgress_) {
        throw System::InvalidOperationException("A draw cannot be issued from inside another draw.");
    }
}

bool GraphicsDevice::beginDrawCall(const char* callName)
{
    ThrowIfDisposed();
    if (!renderer_) {
        return false;
    }
    renderer_->Ensure3DSupported(callName);
    return true;
}

GraphicsDevice::GpuDrawParams& GraphicsDevice::openDrawRecord(DrawRecordLease& lease, PrimitiveType primitiveType,
                                                              int primitiveCount, int& elementCount, int foldedOffset)
{
    ClearBoundRenderTargetsContentLostInternal();
    elementCount = PrimitiveVerts(primitiveType, primitiveCount);
    requireCurrentEffect();
    GpuDrawParams& record = foldedOffset < 0 ? buildDrawRecord(lease) : effectDrawRecord(lease, foldedOffset);
    validateDrawState(&record);
    return record;
}

GraphicsDevice::GpuDrawParams& GraphicsDevice::effectDrawRecord(DrawRecordLease& lease, int foldedOffset)
{
    GpuDrawParams& record = lease.record();
    const bool deviceRecord = &record == drawRecord_.get();
    const std::uint64_t version = currentEffect_->getDrawParamsVersionInternal();
    if (deviceRecord && drawCache_ && drawCache_->recordReusable && drawCache_->effect == currentEffect_ &&
        drawCache_->effectVersion == version && vertexStreamsMatchCache(foldedOffset, true)) {
        record.ResetDeviceFields();
        return record;
    }
    buildDrawRecord(lease);
    if (deviceRecord && currentEffect_->TracksDrawParamChangesInternal()) {
        if (!drawCache_) {
            drawCache_.reset(new DrawRecordCache());
        }
        drawCache_->effect = currentEffect_;
        drawCache_->effectVersion = version;
        drawCache_->recordReusable = true;
    }
    return record;
}

GraphicsDevice::DrawMatrices GraphicsDevice::currentDrawMatrices() const
{
    DrawMatrices matrices;
    ExtractMatrices(currentEffect_, matrices.world, matrices.view, matrices.projection);
    return matrices;
}

GraphicsDevice::DrawMatrices GraphicsDevice::cachedDrawMatrices()
{
    if (!drawCache_ || !drawCache_->recordReusable) {
        return currentDrawMatrices();
    }
    if (!drawCache_->matricesReusable) {
        drawCache_->matrices = currentDrawMatrices();
        drawCache_->matricesReusable = true;
    }
    return drawCache_->matrices;
}

bool GraphicsDevice::vertexStreamsMatchCache(int foldedOffset, bool allowEmptyDeclaration) const
{
    const DrawRecordCache& cache = *drawCache_;
    if (!cache.streamsReusable || cache.resourceEpoch != drawResourceEpoch_.load(std::memory_order_relaxed) || cache.renderer != renderer_.get() ||
        cache.currentVertexBuffer != currentVertexBuffer_ || cache.foldedOffset != foldedOffset ||
        cache.allowEmptyDeclaration != allowEmptyDeclaration ||
        static_cast<std::size_t>(cache.bindingCount) != vertexBindings_.size() ||
        (currentVertexBuffer_ != nullptr && cache.currentRendererObject != currentVertexBuffer_->GetRendererInternal())) {
        return false;
    }
    for (int i = 0; i < cache.bindingCount; ++i) {
        const VertexBufferBinding& bound = vertexBindings_[static_cast<std::size_t>(i)];
        const VertexBufferBinding& seen = cache.bindings[i];
        const VertexBuffer* buffer = bound.getVertexBufferProperty();
        if (buffer != seen.getVertexBufferProperty() ||
            bound.getVertexOffsetProperty() != seen.getVertexOffsetProperty() ||
            bound.getInstanceFrequencyProperty() != seen.getInstanceFrequencyProperty() ||
            (buffer != nullptr && buffer->GetRendererInternal() != cache.rendererObjects[i])) {
            return false;
        }
    }
    return true;
}

bool GraphicsDevice::describeVertexStreams(GpuDrawParams& record, int foldedOffset, bool allowEmptyDeclaration)
{
    const bool cacheable = drawCache_ && drawCache_->recordReusable && &record == drawRecord_.get() &&
                           vertexBindings_.size() <= static_cast<std::size_t>(DrawRecordCache::MaxBindings);
    if (cacheable && vertexStreamsMatchCache(foldedOffset, allowEmptyDeclaration)) {
        record.streamCount = drawCache_->streamCount;
        record.perVertexStride = drawCache_->perVertexStride;
        return drawCache_->streamsChecked;
    }
    FillVertexStreamBindings(record, foldedOffset, allowEmptyDeclaration);
    if (!cacheable) {
        return false;
    }
    DrawRecordCache& cache = *drawCache_;
    cache.resourceEpoch = drawResourceEpoch_.load(std::memory_order_relaxed);
    cache.renderer = renderer_.get();
    cache.currentVertexBuffer = currentVertexBuffer_;
    cache.currentRendererObject = currentVertexBuffer_ != nullptr ? currentVertexBuffer_->GetRendererInternal() : nullptr;
    cache.foldedOffset = foldedOffset;
    cache.allowEmptyDeclaration = allowEmptyDeclaration;
    cache.bindingCount = static_cast<int>(vertexBindings_.size());
    for (int i = 0; i < cache.bindingCount; ++i) {
        const VertexBufferBinding& bound = vertexBindings_[static_cast<std::size_t>(i)];
        const VertexBuffer* buffer = bound.getVertexBufferProperty();
        cache.bindings[i] = bound;
        cache.rendererObjects[i] = buffer != nullptr ? buffer->GetRendererInternal() : nullptr;
    }
    cache.streamCount = record.streamCount;
    cache.perVertexStride = record.perVertexStride;
    cache.streamsChecked = false;
    cache.streamsReusable = true;
    return false;
}

void GraphicsDevice::markVertexStreamsChecked()
{
    if (drawCache_ && drawCache_->streamsReusable) {
        drawCache_->streamsChecked = true;
    }
}

void GraphicsDevice::finishDrawChecks(const GpuDrawParams& record, bool streamsChecked)
{
    if (!streamsChecked) {
        ValidateVertexStreamCapability(record);
        RequireStockEffectInputs(record);
        if (&record == drawRecord_.get()) {
            markVertexStreamsChecked();
        }
    }
    sendRasterizerAndSamplerStates(0);
}

void GraphicsDevice::DrawPrimitives(PrimitiveType primitiveType, int vertexStart, int primitiveCount)
{
    const DrawScope scope(*this);
    if (!beginDrawCall("GraphicsDevice::DrawPrimitives")) {
        return;
    }
    RequirePrimitiveCount(primitiveCount);
    VRA::Internal::Graphics::ValidateProfilePrimitiveCount(graphicsProfile_, primitiveCount);
    DrawRecordLease lease(*this);
    int elementCount = 0;
    const int folded = FoldedVertexStreamOffset();
    GpuDrawParams& record = openDrawRecord(lease, primitiveType, primitiveCount, elementCount, folded);
    requireBoundVertexBuffer();
    refuseInstancedBindings();

    const DrawMatrices matrices = cachedDrawMatrices();
    record.firstVertex = ClampToInt32(std::int64_t{vertexStart} + folded);
    const bool streamsChecked = describeVertexStreams(record, folded, true);

    System::ArgumentOutOfRangeException::ThrowIfNegative(vertexStart, "vertexStart");
    if (record.streamCount > 0) {
        ValidateVertexStreamRanges(record, record.firstVertex, elementCount, "primitiveCount", primitiveCount);
    } else {
        const std::int64_t vertexCount = currentVertexBuffer_->getVertexCountProperty();
        const std::int64_t offset = CurrentVertexBufferOffset();
        if (vertexCount < offset || vertexCount - offset < vertexStart ||
            vertexCount - offset - vertexStart < elementCount) {
            throw System::ArgumentOutOfRangeException("primitiveCount", std::to_string(primitiveCount),
                                                      "The requested primitive range exceeds the bound vertex buffer.");
        }
    }
    finishDrawChecks(record, streamsChecked);
    renderer_->DrawPrimitivesEx(*currentVertexBuffer_->GetRendererInternal(), matrices.world, matrices.view,
                                matrices.projection, primitiveType, primitiveCount, record);
}

void GraphicsDevice::DrawIndexedPrimitives(PrimitiveType primitiveType, int baseVertex, int minVertexIndex,
                                           int numVertices, int startIndex, int primitiveCount)
{
    const DrawScope scope(*this);
    if (!beginDrawCall("GraphicsDevice::DrawIndexedPrimitives")) {
        return;
    }
    RequireVertexCount(numVertices);
    RequirePrimitiveCount(primitiveCount);
    VRA::Internal::Graphics::ValidateProfilePrimitiveCount(graphicsProfile_, primitiveCount);
    DrawRecordLease lease(*this);
    int elementCount = 0;
    const int folded = FoldedVertexStreamOffset();
    GpuDrawParams& record = openDrawRecord(lease, primitiveType, primitiveCount, elementCount, folded);
    requireBoundIndexBuffer();
    requireBoundVertexBuffer();
    refuseInstancedBindings();

    const DrawMatrices matrices = cachedDrawMatrices();
    record.startIndex = startIndex;
    record.baseVertex = ClampToInt32(std::int64_t{baseVertex} + folded);
    record.minVertexIndex = minVertexIndex;
    record.numVertices = numVertices;
    const bool streamsChecked = describeVertexStreams(record, folded, true);

    checkIndexedRanges(record, startIndex, minVertexIndex, numVertices, elementCount, primitiveCount);
    finishDrawChecks(record, streamsChecked);
    renderer_->DrawIndexedPrimitivesEx(*currentVertexBuffer_->GetRendererInternal(),
                                       *indexBuffer_->GetRendererInternal(), matrices.world, matrices.view,
                                       matrices.projection, primitiveType, primitiveCount, record);
}

void GraphicsDevice::DrawInstancedPrimitives(PrimitiveType primitiveType, int baseVertex, int minVertexIndex,
                                             int numVertices, int startIndex, int primitiveCount, int instanceCount)
{
    DrawInstancedPrimitivesCore(primitiveType, baseVertex, minVertexIndex, numVertices, startIndex, primitiveCount,
                                instanceCount, 0);
}

void GraphicsDevice::DrawInstancedPrimitivesBaseInstanceEXT(PrimitiveType primitiveType, int baseVertex,
                                                            int minVertexIndex, int numVertices, int startIndex,
                                                            int primitiveCount, int instanceCount, int baseInstance)
{
    ThrowIfDrawInProgress();
    if (!renderer_) {
        return;
    }
    if (!renderer_->SupportsBaseInstanceDrawingEXT()) {
        throw System::NotSupportedException("GraphicsDevice::DrawInstancedPrimitivesBaseInstanceEXT: the " +
                                            std::string(GetGraphicsRendererName()) +
                                            " renderer does not support base-instance drawing.");
    }
    System::ArgumentOutOfRangeException::ThrowIfNegative(baseInstance, "firstInstance");
    DrawInstancedPrimitivesCore(primitiveType, baseVertex, minVertexIndex, numVertices, startIndex, primitiveCount,
                                instanceCount, baseInstance);
}

void GraphicsDevice::DrawInstancedPrimitivesCore(PrimitiveType primitiveType, int baseVertex, int minVertexIndex,
                                                 int numVertices, int startIndex, int primitiveCount,
                                                 int instanceCount, int baseInstance)
{
    const DrawScope scope(*this);
    if (!beginDrawCall("GraphicsDevice::DrawInstancedPrimitives")) {
        return;
    }
    RequireVertexCount(numVertices);
    RequirePrimitiveCount(primitiveCount);
    VRA::Internal::Graphics::ValidateProfilePrimitiveCount(graphicsProfile_, primitiveCount);
    if (instanceCount < 1) {
        throw System::ArgumentOutOfRangeException("instanceCount", "When drawing, at least one primitive must be drawn.");
    }
    VRA::Internal::Graphics::ValidateProfilePrimitiveCount(graphicsProfile_, instanceCount);
    DrawRecordLease lease(*this);
    int elementCount = 0;
    GpuDrawParams& record = openDrawRecord(lease, primitiveType, primitiveCount, elementCount);
    requireBoundIndexBuffer();
    requireBoundVertexBuffer();
    const auto bound = [this](bool perInstance) {
        return std::any_of(vertexBindings_.begin(), vertexBindings_.end(), [perInstance](const VertexBufferBinding& b) {
            return b.getVertexBufferProperty() != nullptr && (b.getInstanceFrequencyProperty() != 0) == perInstance;
        });
    };
    if (!bound(true) || !bound(false)) {
        throw System::InvalidOperationException(
            "DrawInstancedPrimitives requires at least one vertex buffer to be bound with a non-zero instance "
            "frequency, and also at least one with a zero instance frequency.");
    }

    const DrawMatrices matrices = currentDrawMatrices();
    record.startIndex = startIndex;
    record.baseVertex = baseVertex;
    record.minVertexIndex = minVertexIndex;
    record.numVertices = numVertices;
    record.instanceCount = instanceCount;
    record.baseInstance = baseInstance;
    FillVertexStreamBindings(record, 0, false);

    checkIndexedRanges(record, startIndex, minVertexIndex, numVertices, elementCount, primitiveCount);
    ValidateInstanceStreamRanges(record, instanceCount, baseInstance);
    finishDrawChecks(record);
    renderer_->DrawInstancedPrimitivesEx(*currentVertexBuffer_->GetRendererInternal(),
                                         *indexBuffer_->GetRendererInternal(), matrices.world, matrices.view,
                                         matrices.projection, primitiveType, primitiveCount, instanceCount, record);
}

// ---- Renderer state ------------------------------------------------------------------------

void GraphicsDevice::applySamplerStatesToRenderer(int firstSampler)
{
    if (!renderer_) {
        ThrowIfDisposed();
        return;
    }
    if (firstSampler < 1) {
        validateDrawState(nullptr);
    }
    sendRasterizerAndSamplerStates(firstSampler);
}

void GraphicsDevice::sendRasterizerAndSamplerStates(int firstSampler)
{
    const auto addressMode = [](TextureAddressMode mode) {
        const int value = static_cast<int>(mode);
        return value >= 3 ? 0 : value;
    };
    VRA::Internal::Renderers::RendererDrawStates& states = drawStates_;
    states.firstSampler = firstSampler < 1 ? 0 : firstSampler;
    if (firstSampler < 1) {
        const int cullMode = static_cast<int>(rasterizerState_.getCullModeProperty());
        states.cullMode = cullMode >= 3 ? 0 : cullMode;
        states.wireframe = rasterizerState_.getFillModeProperty() == FillMode::WireFrame ? 1 : 0;
        states.scissorTestEnable = rasterizerState_.getScissorTestEnableProperty();
        states.depthBias = rasterizerState_.getDepthBiasProperty();
        states.slopeScaleDepthBias = rasterizerState_.getSlopeScaleDepthBiasProperty();
        states.multiSampleAntiAlias = rasterizerState_.getMultiSampleAntiAliasProperty();
    }
    const SamplerState* slots = samplerStates_.SlotsInternal();
    for (int i = states.firstSampler; i < SamplerStateCollection::SlotCount; ++i) {
        const SamplerState& sampler = slots[i];
        VRA::Internal::Renderers::RendererSamplerSlotState& slot = states.samplers[i];
        const int filter = static_cast<int>(sampler.getFilterProperty());
        slot.filter = filter >= 9 ? 0 : filter;
        slot.addressU = addressMode(sampler.getAddressUProperty());
        slot.addressV = addressMode(sampler.getAddressVProperty());
        slot.addressW = addressMode(sampler.getAddressWProperty());
        slot.maxAnisotropy = sampler.getMaxAnisotropyProperty();
        slot.maxMipLevel = sampler.getMaxMipLevelProperty();
        slot.mipMapLevelOfDetailBias = sampler.getMipMapLevelOfDetailBiasProperty();
    }
    renderer_->ApplyDrawStatesEXT(states);
}

// ---- Vertex streams ----------------------------------------------------------------------------

void GraphicsDevice::FillVertexStreamBindings(GpuDrawParams& record, int foldedOffset,
                                              bool allowEmptyDeclaration) const
{
    record.streamCount = 0;
    record.perVertexStride = 0;
    if (allowEmptyDeclaration && vertexBindings_.size() == 1 &&
        vertexBindings_.front().getVertexBufferProperty() == currentVertexBuffer_ &&
        vertexBindings_.front().getInstanceFrequencyProperty() == 0 && currentVertexBuffer_ != nullptr) {
        const VertexDeclaration& declaration = currentVertexBuffer_->getVertexDeclarationProperty();
        if (declaration.GetVertexElements().empty() && declaration.getVertexStrideProperty() == 0) {
            return;
        }
    }
    if (vertexBindings_.empty() || vertexBindings_.front().getVertexBufferProperty() != currentVertexBuffer_) {
        if (currentVertexBuffer_ == nullptr) {
            return;
        }
        GpuVertexStream& stream = record.streams[0];
        // Starts from the defaults (used, no element data) whatever the effect wrote.
        stream = GpuVertexStream{};
        stream.vertexBuffer = currentVertexBuffer_->GetRendererInternal();
        stream.stride = currentVertexBuffer_->getVertexDeclarationProperty().getVertexStrideProperty();
        stream.vertexCount = currentVertexBuffer_->getVertexCountProperty();
        record.streamCount = 1;
        record.perVertexStride = stream.stride;
        return;
    }

    UsageIndexTable usages;
    const bool consumesAll = record.ReadsEveryVertexElement();
    int runningStride = 0;
    const int bindingCount = std::min<int>(static_cast<int>(vertexBindings_.size()), GpuDrawParams::MaxStreams);
    for (int slot = 0; slot < bindingCount; ++slot) {
        const VertexBufferBinding& binding = vertexBindings_[static_cast<std::size_t>(slot)];
        const VertexBuffer* buffer = binding.getVertexBufferProperty();
        if (buffer == nullptr) {
            continue;
        }
        const VertexDeclaration& declaration = buffer->getVertexDeclarationProperty();
        const auto& elements = declaration.GetVertexElements();
        GpuVertexStream& stream = record.streams[record.streamCount++];
        stream.slot = slot;
        stream.vertexBuffer = buffer->GetRendererInternal();
        stream.stride = declaration.getVertexStrideProperty();
        stream.instanceFrequency = binding.getInstanceFrequencyProperty();
        stream.vertexCount = buffer->getVertexCountProperty();
        stream.elementCount = static_cast<std::int32_t>(elements.size());
        const bool perInstance = stream.instanceFrequency != 0;
        stream.usedByShader = elements.empty() || perInstance;

        for (std::size_t e = 0; e < elements.size(); ++e) {
            int index = elements[e].UsageIndex;
            if (!usages.Claim(elements[e].Usage, index)) {
                throw System::NotSupportedException("All sixteen usage indices for one vertex semantic are already bound.");
            }
            if (e < static_cast<std::size_t>(GpuVertexStream::MaxElements)) {
                stream.usageIndices[e] = index;
            }
            if (consumesAll || (index >= 0 && StockEffectReads(record, elements[e].Usage, index))) {
                stream.usedByShader = true;
            }
        }

        if (perInstance) {
            stream.interleavedOffset = 0;
            stream.vertexOffset = binding.getVertexOffsetProperty();
        } else {
            stream.interleavedOffset = runningStride;
            stream.vertexOffset = ClampToInt32(std::int64_t{binding.getVertexOffsetProperty()} - foldedOffset);
            runningStride += stream.stride;
            record.perVertexStride += stream.stride;
        }
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
