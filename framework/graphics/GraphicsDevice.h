#pragma once

#include "framework/graphics/BlendState.h"
#include "framework/graphics/ClearOptions.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/DisplayMode.h"
#include "framework/graphics/GraphicsDeviceLifetime.h"
#include "framework/graphics/GraphicsDeviceStatus.h"
#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/PresentationParameters.h"
#include "framework/graphics/PrimitiveType.h"
#include "framework/graphics/RendererCapabilityProfile.h"
#include "framework/graphics/GraphicsRendererType.h"
#include "framework/graphics/DisplayColorSpace.h"
#include "framework/graphics/GraphicsCapability.h"
#include "framework/graphics/IVertexType.h"
#include "framework/graphics/Unsupported3DGraphicsCallBehavior.h"
#include "framework/graphics/VertexBufferBinding.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/ResourceCreatedEventArgs.h"
#include "framework/graphics/SamplerStateCollection.h"
#include "framework/graphics/SpriteBatchNesting.h"
#include "framework/graphics/ResourceDestroyedEventArgs.h"
#include "framework/graphics/Viewport.h"
#include "framework/graphics/RenderTargetBinding.h"
#include "framework/graphics/RendererDrawStates.h"
#include "framework/graphics/TextureCollection.h"
#include "framework/math/Color.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector4.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VRA::Platform {
class IPlatform;
class IPlatformSurfacePresenter;
class IPlatformWindow;
}  // namespace VRA::Platform

namespace VRA::Internal::Renderers {
class IGraphicsRenderer;
class IRendererThreadContextLease;
struct GraphicsRendererDescriptor;
struct GpuDrawParams;
}  // namespace VRA::Internal::Renderers

namespace Microsoft::Xna::Framework {
struct Matrix;
}

namespace Microsoft::Xna::Framework::Graphics {

class Effect;
class GraphicsAdapter;
class IndexBuffer;
class VertexBuffer;
class VertexDeclaration;
class VertexPositionColor;
class VertexPositionColorTexture;
class VertexPositionNormalTexture;
class VertexPositionTexture;

// The vertex objects that user draws convert into their stream form.
template <typename T>
concept StockUserVertex = std::is_same_v<T, VertexPositionColor> || std::is_same_v<T, VertexPositionTexture> ||
                          std::is_same_v<T, VertexPositionColorTexture> ||
                          std::is_same_v<T, VertexPositionNormalTexture>;
template <typename T>
concept UserIndex = std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::uint32_t>;
// Every other class of vertex object; none of them draws without a declaration.
template <typename T>
concept OtherUserVertex = std::is_class_v<T> && !StockUserVertex<T>;

// The graphics device: one renderer, the window it presents to, the bound
// pipeline state and the registry of the resources made on it.
class GraphicsDevice : public System::Object, public System::IDisposable {
public:
    using Lease = std::unique_ptr<VRA::Internal::Renderers::IRendererThreadContextLease>;

    // Reach, 800x480 windowed, on the default adapter.
    GraphicsDevice();
    GraphicsDevice(GraphicsAdapter& adapter, GraphicsProfile graphicsProfile,
                   const PresentationParameters& presentationParameters);
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice() override;

    const std::string& GetTypeName() const override;
    void ThrowIfDisposed() const;

    GraphicsAdapter* getAdapterProperty() const;
    GraphicsProfile getGraphicsProfileProperty() const { return graphicsProfile_; }
    PresentationParameters& getPresentationParametersProperty() { return presentationParameters_; }
    const PresentationParameters& getPresentationParametersProperty() const { return presentationParameters_; }
    bool getIsDisposedProperty() const { return isDisposed_; }
    GraphicsDeviceStatus getGraphicsDeviceStatusProperty() const;
    DisplayMode getDisplayModeProperty() const;
    VRA::Internal::Renderers::IGraphicsRenderer* GetRenderer() const { return renderer_.get(); }

    std::uint64_t GetWindowHandleInternal() const { return parameters_.getDeviceWindowHandleProperty(); }
    VRA::Platform::IPlatformWindow* GetPlatformWindowInternal() const { return window_.get(); }
    bool OwnsWindowInternal() const { return ownsWindow_; }
    // Keeps the window alive past this device: the caller takes the owned
    // window and, through the flag, the video-subsystem acquisition; the
    // device goes on with `adopted`, a non-owning wrapper of the same window.
    std::unique_ptr<VRA::Platform::IPlatformWindow> TransferWindowOwnershipInternal(
        std::unique_ptr<VRA::Platform::IPlatformWindow> adopted, bool& videoSubsystemAcquired);
    Lease AcquireRendererThreadContextLease();
    Lease AcquireRendererThreadContextLeaseForFrame();
    void SetGraphicsProfileEXT(GraphicsProfile profile);
    void SetPresentationParameters(const PresentationParameters& parameters);

    void Reset();
    void Reset(const PresentationParameters& parameters);
    void Reset(const PresentationParameters& parameters, GraphicsAdapter& adapter);
    void Reset(const PresentationParameters& parameters, GraphicsAdapter* adapter);
    void RecreateRendererForMultiSampleCount(int count);

    void Dispose() override;
    virtual void Dispose(bool disposing);

    // What the renderer can do. Operations that need the renderer throw
    // InvalidOperationException without one.
    VRA::Internal::Renderers::IGraphicsRenderer& RequireRenderer() const;
    VRA::GraphicsRendererType GetGraphicsRendererType() const;
    std::string_view GetGraphicsRendererName() const;
    bool SupportsCapability(VRA::GraphicsCapability capability) const;
    int GetShaderDialectEXT() const;
    bool SupportsShaderLanguageEXT(int language, int stage) const;
    bool ExecutesShaderEffectSourceEXT() const;
    bool SupportsShadowSamplingEXT() const;
    bool SupportsImageBasedLightingEXT() const;
    VRA::DisplayColorSpace GetDisplayColorSpaceEXT() const;
    bool SetDisplayColorSpaceEXT(VRA::DisplayColorSpace space);
    bool SupportsDisplayColorSpaceEXT(VRA::DisplayColorSpace space) const;
    bool SupportsSurfaceFormatAsRenderTargetEXT(SurfaceFormat format) const;
    int GetMaxTextureDimension() const;
    void SetUnsupported3DGraphicsCallBehavior(VRA::Unsupported3DGraphicsCallBehavior behavior) const;
    VRA::Unsupported3DGraphicsCallBehavior GetUnsupported3DGraphicsCallBehavior() const;
    void SetContextRecoveryEnabled(bool enabled);
    void SetStringMarkerEXT(const std::string& text);
    const VRA::RendererCapabilityProfile& GetRendererCapabilityProfileEXT() const;
    void InvalidateRendererCapabilityProfileEXT() const;
    VRA::RendererFeatureSupport GetRendererFeatureSupportEXT(VRA::RendererFeature feature) const;
    bool SupportsRendererFeatureEXT(VRA::RendererFeature feature) const;
    VRA::RendererLimitValue GetRendererLimitEXT(VRA::RendererLimit limit) const;
    std::optional<VRA::RendererFormatSupport> GetRendererSurfaceFormatSupportEXT(SurfaceFormat format) const;
    std::string_view GetRendererCapabilityReportEXT() const;

    // Presentation and back-buffer readback.
    void Present();
    void Present(const std::optional<Rectangle>& sourceRectangle, const std::optional<Rectangle>& destinationRectangle,
                 std::uint64_t overrideWindowHandle);
    void UpdateViewportFromWindow();
    // Maps a rectangle of the logical back buffer onto window pixels, in place.
    void MapLogicalRectToPresentation(int& x, int& y, int& width, int& height) const;
    bool GetLogicalSizeEXT(int& width, int& height) const;
    // The size viewport and scissor are validated against.
    void GetActiveRenderDimensions(int& width, int& height) const;
    void SetVirtualResolution(int width, int height);
    void SetPresentationMode(int mode);
    void GetBackBufferData(const Rectangle* rect, Color* data, int startIndex, int elementCount);
    void GetBackBufferData(Color* data, int elementCount);
    void GetBackBufferData(Color* data, int startIndex, int elementCount);
    void GetBackBufferDataCore(const Rectangle* rect, void* data, int startIndex, int elementCount,
                               std::uint64_t elementSize, bool asColor);

    // Clears, viewport and scissor.
    void Clear(const Color& color);
    void Clear(const Color& color, float depth);
    void Clear(ClearOptions options, const Color& color, float depth, int stencil);
    void Clear(ClearOptions options, const Vector4& color, float depth, int stencil);
    void Clear(float r, float g, float b, float a);
    ClearOptions GetDefaultClearOptions() const;
    bool ClearSurfacesInternal(ClearOptions options, const Color& color, float depth, int stencil);
    void ClearBoundRenderTargetsContentLostInternal() const noexcept;
    const Viewport& getViewportProperty() const;
    void setViewportProperty(const Viewport& viewport);
    const Rectangle& getScissorRectangleProperty() const;
    void setScissorRectangleProperty(const Rectangle& rectangle);
    void ResetViewportAndScissorForRenderTarget(int width, int height);

    // Checks for user draws whose callers pass arrays with their lengths.
    int CheckUserVertexArrayRange(std::uint64_t arrayLength, int vertexOffset, PrimitiveType primitiveType,
                                  int primitiveCount) const;
    int CheckUserIndexedArrayRanges(std::uint64_t vertexArrayLength, int vertexOffset, int numVertices,
                                    std::uint64_t indexArrayLength, int indexOffset, PrimitiveType primitiveType,
                                    int primitiveCount, std::uint64_t indexSize) const;
    void ThrowUnsupportedUserVertexType(bool hasLayout) const;

    // ---- Draws ------------------------------------------------------------------------------
    // Refused draws throw before anything reaches the renderer; a device
    // without a renderer ignores them. A draw issued while another draw of
    // the device is running (from an effect's fill or a renderer callback) is
    // refused.
    using GpuDrawParams = VRA::Internal::Renderers::GpuDrawParams;

    void DrawPrimitives(PrimitiveType primitiveType, int vertexStart, int primitiveCount);
    void DrawIndexedPrimitives(PrimitiveType primitiveType, int baseVertex, int minVertexIndex, int numVertices,
                               int startIndex, int primitiveCount);
    void DrawInstancedPrimitives(PrimitiveType primitiveType, int baseVertex, int minVertexIndex, int numVertices,
                                 int startIndex, int primitiveCount, int instanceCount);
    void DrawInstancedPrimitivesBaseInstanceEXT(PrimitiveType primitiveType, int baseVertex, int minVertexIndex,
                                                int numVertices, int startIndex, int primitiveCount,
                                                int instanceCount, int baseInstance);
    void DrawInstancedPrimitivesCore(PrimitiveType primitiveType, int baseVertex, int minVertexIndex, int numVertices,
                                     int startIndex, int primitiveCount, int instanceCount, int baseInstance);
    // The vertices or indices that primitiveCount primitives consume.
    static int PrimitiveVerts(PrimitiveType primitiveType, int primitiveCount);
    // Sends the rasterizer state (from sampler 0 on) and the pixel samplers.
    void applySamplerStatesToRenderer(int firstSampler);
    void FillVertexStreamBindings(GpuDrawParams& record, int foldedOffset, bool allowEmptyDeclaration) const;

    // Draw-state checks; each returns or throws and changes nothing. A null
    // record is built from the current effect.
    void validateDrawState(const GpuDrawParams* record) const;
    // The current blend state against the format of one bound render target:
    // the floating-point formats other than HdrBlendable cannot blend.
    void ValidateBlendForRenderTargetFormat(SurfaceFormat format) const;
    void ValidateVertexStreamCapability(const GpuDrawParams& record) const;
    void RequireStockEffectInputs(const GpuDrawParams& record) const;
    void RequireStockEffectInputs(const GpuDrawParams& record, const VertexDeclaration& declaration) const;
    void RequireStockEffectInputs(const GpuDrawParams& record,
                                  const std::vector<const VertexDeclaration*>& declarations) const;
    void ValidateVertexStreamRanges(const GpuDrawParams& record, std::int64_t firstVertex, int count,
                                    const char* parameterName, const std::string& actualValue) const;
    // The same; the value is turned into text only for the exception.
    void ValidateVertexStreamRanges(const GpuDrawParams& record, std::int64_t firstVertex, int count,
                                    const char* parameterName, int actualValue) const;
    void ValidateInstanceStreamRanges(const GpuDrawParams& record, int instanceCount, int baseInstance) const;

    // User-memory draws: the vertices (and indices) are copied into buffers
    // made for the call. Afterwards no vertex stream is bound, and after an
    // indexed draw no index buffer. Every index must name one of the
    // numVertices vertices passed in.
    // These two read VertexPositionColor objects and 16-bit indices.
    void DrawUserPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset, int primitiveCount);
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                   int numVertices, const void* indexData, int indexOffset, int primitiveCount);
    // Raw vertex bytes laid out as the declaration says.
    void DrawUserPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset, int primitiveCount,
                            const VertexDeclaration& vertexDeclaration);
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                   int numVertices, const std::uint16_t* indexData, int indexOffset,
                                   int primitiveCount, const VertexDeclaration& vertexDeclaration);
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, const void* vertexData, int vertexOffset,
                                   int numVertices, const std::uint32_t* indexData, int indexOffset,
                                   int primitiveCount, const VertexDeclaration& vertexDeclaration);
    // Stock vertex objects, converted into their stream form.
    template <StockUserVertex T>
    void DrawUserPrimitives(PrimitiveType primitiveType, const T* vertexData, int vertexOffset, int primitiveCount);
    template <StockUserVertex T, UserIndex TIndex>
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, const T* vertexData, int vertexOffset,
                                   int numVertices, const TIndex* indexData, int indexOffset, int primitiveCount);
    template <StockUserVertex T>
    void DrawUserPrimitives(PrimitiveType primitiveType, const T* vertexData, int vertexOffset, int primitiveCount,
                            const VertexDeclaration& vertexDeclaration)
    {
        DrawUserPrimitivesFromObjects(primitiveType, vertexData, vertexOffset, primitiveCount, vertexDeclaration);
    }
    template <StockUserVertex T, UserIndex TIndex>
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, const T* vertexData, int vertexOffset,
                                   int numVertices, const TIndex* indexData, int indexOffset, int primitiveCount,
                                   const VertexDeclaration& vertexDeclaration)
    {
        DrawUserIndexedPrimitivesFromObjects(primitiveType, vertexData, vertexOffset, numVertices, indexData,
                                             indexOffset, primitiveCount, vertexDeclaration);
    }
    // Arrays with their lengths, checked against the lengths first.
    template <StockUserVertex T>
    void DrawUserPrimitives(PrimitiveType primitiveType, std::span<const T> vertexData, int vertexOffset,
                            int primitiveCount)
    {
        ThrowIfDrawInProgress();
        CheckUserVertexArrayRange(vertexData.size(), vertexOffset, primitiveType, primitiveCount);
        DrawUserPrimitives(primitiveType, vertexData.data(), vertexOffset, primitiveCount);
    }
    template <StockUserVertex T, UserIndex TIndex>
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, std::span<const T> vertexData, int vertexOffset,
                                   int numVertices, std::span<const TIndex> indexData, int indexOffset,
                                   int primitiveCount)
    {
        ThrowIfDrawInProgress();
        CheckUserIndexedArrayRanges(vertexData.size(), vertexOffset, numVertices, indexData.size(), indexOffset,
                                    primitiveType, primitiveCount, sizeof(TIndex));
        DrawUserIndexedPrimitives(primitiveType, vertexData.data(), vertexOffset, numVertices, indexData.data(),
                                  indexOffset, primitiveCount);
    }
    template <StockUserVertex T>
    void DrawUserPrimitives(PrimitiveType primitiveType, std::span<const T> vertexData, int vertexOffset,
                            int primitiveCount, const VertexDeclaration& vertexDeclaration)
    {
        ThrowIfDrawInProgress();
        CheckUserVertexArrayRange(vertexData.size(), vertexOffset, primitiveType, primitiveCount);
        DrawUserPrimitivesFromObjects(primitiveType, vertexData.data(), vertexOffset, primitiveCount,
                                      vertexDeclaration);
    }
    template <StockUserVertex T, UserIndex TIndex>
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, std::span<const T> vertexData, int vertexOffset,
                                   int numVertices, std::span<const TIndex> indexData, int indexOffset,
                                   int primitiveCount, const VertexDeclaration& vertexDeclaration)
    {
        ThrowIfDrawInProgress();
        CheckUserIndexedArrayRanges(vertexData.size(), vertexOffset, numVertices, indexData.size(), indexOffset,
                                    primitiveType, primitiveCount, sizeof(TIndex));
        DrawUserIndexedPrimitivesFromObjects(primitiveType, vertexData.data(), vertexOffset, numVertices,
                                             indexData.data(), indexOffset, primitiveCount, vertexDeclaration);
    }
    // Raw vertex bytes with their length: the vertices counted are the whole
    // strides the bytes hold.
    void DrawUserPrimitives(PrimitiveType primitiveType, std::span<const std::byte> vertexData, int vertexOffset,
                            int primitiveCount, const VertexDeclaration& vertexDeclaration);
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, std::span<const std::byte> vertexData,
                                   int vertexOffset, int numVertices, std::span<const std::uint16_t> indexData,
                                   int indexOffset, int primitiveCount, const VertexDeclaration& vertexDeclaration);
    void DrawUserIndexedPrimitives(PrimitiveType primitiveType, std::span<const std::byte> vertexData,
                                   int vertexOffset, int numVertices, std::span<const std::uint32_t> indexData,
                                   int indexOffset, int primitiveCount, const VertexDeclaration& vertexDeclaration);
    // Any other vertex object is refused instead of being read as raw bytes.
    // A plain structure with its declaration draws through the raw overloads.
    template <OtherUserVertex T>
    void DrawUserPrimitives(PrimitiveType, const T*, int, int)
    {
        ThrowOtherUserVertexType<T>();
    }
    template <OtherUserVertex T, UserIndex TIndex>
    void DrawUserIndexedPrimitives(PrimitiveType, const T*, int, int, const TIndex*, int, int)
    {
        ThrowOtherUserVertexType<T>();
    }
    template <OtherUserVertex T>
        requires std::is_base_of_v<IVertexType, T>
    void DrawUserPrimitives(PrimitiveType, const T*, int, int, const VertexDeclaration&)
    {
        ThrowUnconvertibleUserVertexType();
    }
    template <OtherUserVertex T, UserIndex TIndex>
        requires std::is_base_of_v<IVertexType, T>
    void DrawUserIndexedPrimitives(PrimitiveType, const T*, int, int, const TIndex*, int, int, const VertexDeclaration&)
    {
        ThrowUnconvertibleUserVertexType();
    }
    template <StockUserVertex T>
    void DrawUserPrimitivesFromObjects(PrimitiveType primitiveType, const T* vertexData, int vertexOffset,
                                       int primitiveCount, const VertexDeclaration& vertexDeclaration);
    template <StockUserVertex T, UserIndex TIndex>
    void DrawUserIndexedPrimitivesFromObjects(PrimitiveType primitiveType, const T* vertexData, int vertexOffset,
                                              int numVertices, const TIndex* indexData, int indexOffset,
                                              int primitiveCount, const VertexDeclaration& vertexDeclaration);
    [[noreturn]] void ThrowUnconvertibleUserVertexType() const;
    template <typename T>
    void ThrowOtherUserVertexType() const
    {
        if constexpr (std::is_base_of_v<IVertexType, T>) {
            ThrowUnconvertibleUserVertexType();
        } else {
            ThrowUnsupportedUserVertexType(false);
        }
    }
    // Grow-only scratch memory of the user draws.
    std::uint8_t* AcquireUserVertexScratch(std::uint64_t bytes);
    std::uint8_t* AcquireUserIndexScratch(std::uint64_t bytes);

    // Bound pipeline state.
    const BlendState& getBlendStateProperty() const { return blendState_; }
    BlendState& getBlendStateProperty() { return blendState_; }
    const DepthStencilState& getDepthStencilStateProperty() const { return depthStencilState_; }
    DepthStencilState& getDepthStencilStateProperty() { return depthStencilState_; }
    const RasterizerState& getRasterizerStateProperty() const { return rasterizerState_; }
    RasterizerState& getRasterizerStateProperty() { return rasterizerState_; }
    void setBlendStateProperty(const BlendState& state);
    void setDepthStencilStateProperty(const DepthStencilState& state);
    void setRasterizerStateProperty(const RasterizerState& state);
    Color getBlendFactorProperty() const { return blendFactor_; }
    std::int32_t getMultiSampleMaskProperty() const { return multiSampleMask_; }
    std::int32_t getReferenceStencilProperty() const { return referenceStencil_; }
    void setBlendFactorProperty(const Color& color);
    void setMultiSampleMaskProperty(std::int32_t mask);
    void setReferenceStencilProperty(std::int32_t value);
    SamplerStateCollection& getSamplerStatesProperty() { return samplerStates_; }
    const SamplerStateCollection& getSamplerStatesProperty() const { return samplerStates_; }
    SamplerStateCollection& getVertexSamplerStatesProperty() { return vertexSamplerStates_; }
    const SamplerStateCollection& getVertexSamplerStatesProperty() const { return vertexSamplerStates_; }
    void SetDepthTestEnabled(bool enabled);
    void SetDepthWriteEnabled(bool enabled);
    void SetBlendEnabled(bool enabled);

    // Vertex and index streams of the next draw.
    static constexpr int MaxVertexStreams = 16;
    void SetVertexBuffer(const VertexBuffer* buffer);
    void SetVertexBuffer(const VertexBuffer* buffer, int vertexOffset);
    void SetVertexBuffers(const std::vector<VertexBufferBinding>& bindings);
    std::vector<VertexBufferBinding> GetVertexBuffers() const { return vertexBindings_; }
    const std::vector<VertexBufferBinding>& GetVertexBufferBindingsInternal() const { return vertexBindings_; }
    VertexBuffer* GetVertexBuffer() const { return currentVertexBuffer_; }
    bool IsVertexBufferBoundInternal(const VertexBuffer* buffer) const;
    void SetIndexBuffer(const IndexBuffer* buffer);
    void setIndicesProperty(const IndexBuffer* buffer) { SetIndexBuffer(buffer); }
    void Indices(const IndexBuffer* buffer) { SetIndexBuffer(buffer); }
    IndexBuffer* getIndicesProperty() const { return indexBuffer_; }
    IndexBuffer* Indices() const { return indexBuffer_; }
    IndexBuffer* GetIndexBuffer() const { return indexBuffer_; }
    // The first binding's offset when it binds the current vertex buffer.
    int CurrentVertexBufferOffset() const;
    // The smallest offset of the per-vertex streams, which a draw folds into
    // its first or base vertex.
    int FoldedVertexStreamOffset() const;
    void ThrowIfBoundVertexBufferDisposed() const;
    void ThrowIfBoundIndexBufferDisposed() const;
    Effect* GetCurrentEffect() const { return currentEffect_; }
    void SetCurrentEffect(Effect* effect) { currentEffect_ = effect; }
    void ClearCurrentEffectIf(const Effect* effect);

    // Keep the bindings pointing at live buffers.
    void DetachDestroyedVertexBuffer(const VertexBuffer* buffer) noexcept;
    void DetachDestroyedIndexBuffer(const IndexBuffer* buffer) noexcept;
    void TransferMovedVertexBuffer(const VertexBuffer* from, VertexBuffer* to) noexcept;
    void TransferMovedIndexBuffer(const IndexBuffer* from, IndexBuffer* to) noexcept;

    // Resource registry; safe from any thread.
    void AddResourceReference(GraphicsResource* resource);
    void RemoveResourceReference(GraphicsResource* resource);
    void TransferResourceReference(GraphicsResource* from, GraphicsResource* to) noexcept;
    bool IsResourceRegisteredInternal(const GraphicsResource* resource) const;
    void OnResourceCreated(System::Object* resource);
    void OnResourceDestroyed(const std::string& name, System::Object* tag);
    // Tells every registered resource that can lose its content that it has.
    void NotifyContentLostResourcesEXT();

    // A process-unique id that no later device reuses.
    std::uint64_t getDeviceIdInternal() const { return lifetime_ ? lifetime_->deviceId : 0; }
    std::weak_ptr<const GraphicsDeviceLifetime> getLifetimeTokenInternal() const { return lifetime_; }
    SpriteBatchNesting& getSpriteBatchNestingInternal() { return spriteBatchNesting_; }
    const SpriteBatchNesting& getSpriteBatchNestingInternal() const { return spriteBatchNesting_; }

    System::EventHandler<System::EventArgs> Disposing;
    System::EventHandler<System::EventArgs> DeviceLost;
    System::EventHandler<System::EventArgs> DeviceReset;
    System::EventHandler<System::EventArgs> DeviceResetting;
    System::EventHandler<ResourceCreatedEventArgs> ResourceCreated;
    System::EventHandler<ResourceDestroyedEventArgs> ResourceDestroyed;

private:
    friend class GraphicsResource;
    using Descriptor = VRA::Internal::Renderers::GraphicsRendererDescriptor;

    void construct();
    void resolveRenderer();
    void createRenderer();
    void onRendererDeviceEvent(std::int32_t kind);
    const Descriptor* windowDescriptor() const;
    void createOrAttachWindow();
    void discardOwnedWindow();
    void destroyWindow();
    void applyPresentationParametersToWindow();
    void setVideoSubsystemAcquired(bool acquired);
    void destroyNativeResources();
    void bindStockStates();
    void sendBlendState(const BlendState& state, std::int32_t multiSampleMask);
    VRA::RendererCapabilityProfile BuildRendererCapabilityProfileEXT() const;
    void clearAndMarkTargets(ClearOptions options, const Color& color, float depth, int stencil);
    void checkBoundResource(const GraphicsResource& resource) const;
    // The texture rules of validateDrawState, after the render-target blend check.
    void validateDrawRecordTextures(const GpuDrawParams* record) const;

    // A window adopted for presenting to it, with its presenter (destroyed first).
    struct PresentWindowBinding {
        std::unique_ptr<VRA::Platform::IPlatformWindow> window;
        std::unique_ptr<VRA::Platform::IPlatformSurfacePresenter> presenter;
    };

    VRA::Platform::IPlatform* platform_;
    std::unique_ptr<VRA::Platform::IPlatformWindow> window_;
    bool ownsWindow_ = false;
    bool videoSubsystemAcquired_ = false;
    std::unique_ptr<VRA::Platform::IPlatformSurfacePresenter> surfacePresenter_;
    std::map<std::uint64_t, PresentWindowBinding> presentWindowBindings_;
    std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer> renderer_;
    // Belongs to the current renderer and profile; built on first request.
    mutable std::optional<VRA::RendererCapabilityProfile> capabilityProfile_;
    const Descriptor* rendererDescriptor_ = nullptr;
    std::int32_t windowKind_ = 0;
    bool rendererLogged_ = false;
    Viewport viewport_;
    std::int32_t backBufferWidth_;
    std::int32_t backBufferHeight_;
    std::int32_t viewportCache_[6] = {-1, -1, -1, -1, -1, -1};
    bool contextRecoveryEnabled_ = true;
    GraphicsAdapter* adapter_;
    GraphicsProfile graphicsProfile_;
    PresentationParameters parameters_;
    PresentationParameters presentationParameters_;
    bool isDisposed_ = false;
    GraphicsDeviceStatus graphicsDeviceStatus_ = GraphicsDeviceStatus::Normal;
    std::shared_ptr<const GraphicsDeviceLifetime> lifetime_;
    std::vector<std::weak_ptr<GraphicsResource::SharedIdentity>> sharedIdentities_;
    BlendState blendState_;
    DepthStencilState depthStencilState_;
    RasterizerState rasterizerState_;
    // Their slots bind to this device, so they come after the lifetime token.
    SamplerStateCollection samplerStates_;
    SamplerStateCollection vertexSamplerStates_;
    Rectangle scissorRectangle_;
    Color blendFactor_ = Color(255, 255, 255, 255);
    std::int32_t multiSampleMask_ = -1;
    std::int32_t referenceStencil_ = 0;
    bool blendStateDirty_ = true;
    bool depthStencilStateDirty_ = true;
    bool rasterizerStateDirty_ = true;
    bool renderTargetActive_ = false;
    bool renderTargetsDetached_ = false;
    std::vector<VertexBufferBinding> vertexBindings_;
    VertexBuffer* currentVertexBuffer_ = nullptr;
    IndexBuffer* indexBuffer_ = nullptr;
    Effect* currentEffect_ = nullptr;
    SpriteBatchNesting spriteBatchNesting_;
    // Draw state: the record every draw reuses, and the user-draw scratch.
    struct DrawRecordDeleter {
        void operator()(GpuDrawParams* record) const noexcept;
    };
    class DrawRecordLease;
    class DrawScope;
    void ThrowIfDrawInProgress() const;
    struct UserDrawSource;
    struct DrawMatrices;
    static void ExtractMatrices(const Effect* effect, Matrix& world, Matrix& view, Matrix& projection);
    DrawMatrices currentDrawMatrices() const;
    // Disposed check, then false without a renderer to draw with.
    bool beginDrawCall(const char* callName);
    // Clears the targets' content-lost marks, counts the elements, builds the
    // record from the current effect and checks it.
    // A folded offset of -1 asks for a record built afresh.
    GpuDrawParams& openDrawRecord(DrawRecordLease& lease, PrimitiveType primitiveType, int primitiveCount,
                                  int& elementCount, int foldedOffset = -1);
    // The stream checks are skipped when they already passed for these streams.
    void finishDrawChecks(const GpuDrawParams& record, bool streamsChecked = false);
    // The defaults with the current effect's part written over them.
    GpuDrawParams& buildDrawRecord(DrawRecordLease& lease) const;
    void requireCurrentEffect() const;
    void requireBoundVertexBuffer() const;
    void requireBoundIndexBuffer() const;
    void refuseInstancedBindings() const;
    void checkIndexedRanges(const GpuDrawParams& record, int startIndex, int minVertexIndex, int numVertices,
                            int elementCount, int primitiveCount) const;
    void sendRasterizerAndSamplerStates(int firstSampler);
    // The whole vertices the bytes hold, once the declaration has passed.
    std::uint64_t userVertexCapacity(std::span<const std::byte> vertexData,
                                     const VertexDeclaration& vertexDeclaration) const;
    void drawUserBytes(PrimitiveType primitiveType, const void* vertexData, int vertexOffset, int primitiveCount,
                       const VertexDeclaration& vertexDeclaration);
    void drawUserIndexedBytes(PrimitiveType primitiveType, const void* vertexData, int vertexOffset, int numVertices,
                              const void* indexData, int indexOffset, int primitiveCount,
                              const VertexDeclaration& vertexDeclaration, int indexSize);
    void unbindStreamsForUserDraw();
    void drawUser(const UserDrawSource& source);
    mutable std::unique_ptr<GpuDrawParams, DrawRecordDeleter> drawRecord_;
    struct DrawRecordCache;
    struct DrawRecordCacheDeleter {
        void operator()(DrawRecordCache* cache) const noexcept;
    };
    // Forgets what the reused record was built from.
    void forgetDrawRecordCache() const noexcept;
    // The record of the lease with the current effect's part, reused when
    // the effect reports no change since it was filled.
    GpuDrawParams& effectDrawRecord(DrawRecordLease& lease, int foldedOffset);
    DrawMatrices cachedDrawMatrices();
    // FillVertexStreamBindings, reused while the bindings are unchanged.
    // True when the stream checks already passed for them.
    bool describeVertexStreams(GpuDrawParams& record, int foldedOffset, bool allowEmptyDeclaration);
    void markVertexStreamsChecked();
    bool vertexStreamsMatchCache(int foldedOffset, bool allowEmptyDeclaration) const;
    mutable std::unique_ptr<DrawRecordCache, DrawRecordCacheDeleter> drawCache_;
    // Moves whenever a resource of the device is disposed, destroyed or
    // moved, or the renderer is made again: a reused record could then hold
    // renderer objects that are gone, and the same addresses may mean new
    // objects.
    std::atomic<std::uint64_t> drawResourceEpoch_{0};
    void noteDrawResourcesChanged() noexcept { drawResourceEpoch_.fetch_add(1, std::memory_order_relaxed); }
    // Filled and sent with every draw; kept to spare building it on the stack.
    VRA::Internal::Renderers::RendererDrawStates drawStates_;
    mutable bool drawRecordInUse_ = false;
    bool drawInProgress_ = false;
    std::vector<std::uint8_t> userVertexScratch_;
    std::vector<std::uint8_t> userIndexScratch_;
    mutable std::mutex registryMutex_;
    std::vector<GraphicsResource*> resources_;

    // ---- Render targets and texture slots (GraphicsDeviceRenderTargets.cpp) ----
public:
    TextureCollection& getTexturesProperty() { return textures_; }
    const TextureCollection& getTexturesProperty() const { return textures_; }
    TextureCollection& getVertexTexturesProperty() { return vertexTextures_; }
    const TextureCollection& getVertexTexturesProperty() const { return vertexTextures_; }
    // An empty list draws to the back buffer again. A throw leaves the
    // previous bindings, viewport and scissor in force.
    void SetRenderTargets(const std::vector<RenderTargetBinding>& bindings);
    // Null means the back buffer.
    void SetRenderTarget(RenderTarget2D* target);
    std::vector<RenderTargetBinding> GetRenderTargets() const { return renderTargetBindings_; }
    bool IsBoundAsRenderTargetInternal(const Texture* texture) const;
    bool IsContextRecoveryEnabledInternal() const { return contextRecoveryEnabled_; }
    // Keep the texture slots and render-target bindings pointing at live textures.
    void DetachMovedTexture(const Texture* texture) noexcept;
    void DetachDestroyedRenderTarget(const Texture* texture) noexcept;
    void TransferMovedTexture(const Texture* from, Texture* to) noexcept;

private:
    struct RenderTargetState;
    RenderTargetState saveRenderTargetState() const;
    void restoreRenderTargetState(const RenderTargetState& state) noexcept;
    void bindRenderTargets(const std::vector<RenderTargetBinding>& bindings);
    void unbindRenderTargets();
    ClearOptions boundRenderTargetClearOptions() const;
    bool firstRenderTargetSize(int& width, int& height) const;

    std::vector<RenderTargetBinding> renderTargetBindings_;
    TextureCollection textures_{this, false};
    TextureCollection vertexTextures_{this, true};
};

}  // namespace Microsoft::Xna::Framework::Graphics
