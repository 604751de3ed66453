#pragma once

#include "framework/graphics/BlendWriteState.h"
#include "framework/graphics/DisplayColorSpace.h"
#include "framework/graphics/GraphicsCapability.h"
#include "framework/graphics/PrimitiveType.h"
#include "framework/graphics/RenderTargetBindingDescriptor.h"
#include "framework/graphics/RendererDrawStates.h"
#include "framework/graphics/RendererFeatureSupport.h"
#include "framework/graphics/RendererFormatSupport.h"
#include "framework/graphics/RendererThreadContextLeaseRelease.h"
#include "framework/graphics/Unsupported3DGraphicsCallBehavior.h"
#include "framework/math/Matrix.h"
#include "framework/math/Rectangle.h"
#include "framework/platform/NativeWindowHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace VRA::Platform {
class IPlatformSurfacePresenter;
}

namespace VRA::Internal::Graphics {
struct ImageData;
}

namespace VRA::Internal::Renderers {

class ICompiledEffectRuntime;
class IEffectRenderer;
class IIndexBufferRenderer;
class IOcclusionQueryRenderer;
class IRendererThreadContextLease;
class IRenderTargetCubeRenderer;
class IRenderTargetRenderer;
class ISpriteBatchRenderer;
class ITexture3DRenderer;
class ITextureCubeRenderer;
class ITextureRenderer;
class IVertexBufferRenderer;
struct GpuDrawParams;

// The only way from the device layer to a renderer. XNA enumerations cross as
// int codes with the XNA numbering; factories return null for objects the
// renderer cannot make.
//
// Where a caller would want to know whether an operation is implemented at all,
// the defaults are chosen so that calling them answers exactly as "not
// implemented" would: SupportsStencilBuffer falls back to SupportsDepthStencil
// and that to true, SupportsCapability(0) is true by default, and so on.
// Callers therefore never need to ask; they simply call.
class IGraphicsRenderer {
public:
    struct RendererSurfaceInfo {
        std::uint32_t windowId = 0;
        VRA::Platform::NativeWindowHandle nativeWindow{};
        std::int32_t pixelWidth = 0;
        std::int32_t pixelHeight = 0;
        float displayScale = 1.0f;
    };

    struct RendererPresentRegionEXT {
        std::optional<Microsoft::Xna::Framework::Rectangle> source;
        std::optional<Microsoft::Xna::Framework::Rectangle> destination;
        std::uint64_t overrideWindowHandle = 0;
        std::uint32_t windowId = 0;
        VRA::Platform::NativeWindowHandle nativeWindow{};
        std::int32_t pixelWidth = 0;
        std::int32_t pixelHeight = 0;
        VRA::Platform::IPlatformSurfacePresenter* surfacePresenter = nullptr;
    };

    using Matrix = Microsoft::Xna::Framework::Matrix;
    using PrimitiveType = Microsoft::Xna::Framework::Graphics::PrimitiveType;

    IGraphicsRenderer() = default;
    IGraphicsRenderer(const IGraphicsRenderer&) = delete;
    IGraphicsRenderer& operator=(const IGraphicsRenderer&) = delete;
    virtual ~IGraphicsRenderer() = 0;

    virtual std::unique_ptr<IRendererThreadContextLease> AcquireThreadContextLeaseEXT(
        RendererThreadContextLeaseRelease release);
    virtual void Clear(float r, float g, float b, float a) = 0;
    virtual void Present() = 0;
    virtual bool PresentRegionEXT(const RendererPresentRegionEXT& region);
    virtual void GetViewportSize(int& width, int& height) = 0;
    virtual void OnSurfaceChanged(const RendererSurfaceInfo& info);
    virtual void OnSurfaceInvalidated(unsigned reason);
    virtual void GetDefaultViewportRect(int& x, int& y, int& width, int& height);
    virtual void SetVirtualResolution(int width, int height) = 0;
    virtual void SetPresentationMode(int mode) = 0;
    virtual void SetSwapInterval(int interval);
    virtual int GetSwapIntervalEXT();
    virtual int ApplyMultiSampleCount(int count);
    virtual void UpdatePresentationFormatEXT(int backBufferFormat, int depthStencilFormat, bool isFullScreen);
    virtual int GetAppliedBackBufferFormatEXT(int requested);
    virtual int GetAppliedMultiSampleCountEXT(int requested);
    virtual int GetAppliedDepthStencilFormatEXT(int requested);
    virtual int GetMultiSampleCount();
    virtual int GetMaxTextureSizeForProfileEXT(int profile);
    virtual int GetMaxCubeSizeForProfileEXT(int profile);
    virtual int GetMaxVolumeExtentForProfileEXT(int profile);
    virtual int GetMaxRenderTargetsForProfileEXT(int profile);
    virtual int GetShaderDialectEXT();
    virtual bool SupportsShaderLanguageEXT(int language, int stage);
    virtual int ClassifySurfaceFormatEXT(int format);
    virtual int ClassifyTextureCubeFormatEXT(int format);
    virtual int ClassifyTexture3DFormatEXT(int format);
    virtual int ClassifyRenderTargetFormatEXT(int format);
    virtual int ClassifyRenderTargetCubeFormatEXT(int format);
    virtual int ClassifyColorTransferFormatEXT(int format);
    virtual bool IsCompressedTransferFormatEXT(int format);
    virtual bool IsCompressedCubeTransferFormatEXT(int format);
    virtual VRA::RendererFormatSupport GetSurfaceFormatUsageSupportEXT(int format);
    virtual bool LoadsCompressedContentNativelyEXT();
    virtual bool TransformWindowToLogical(float x, float y, float& outX, float& outY) const;
    virtual bool TransformLogicalToWindow(float x, float y, float& outX, float& outY) const;
    virtual std::unique_ptr<ITextureRenderer> CreateTexture(const VRA::Internal::Graphics::ImageData& image) = 0;
    virtual std::unique_ptr<ISpriteBatchRenderer> CreateSpriteBatch() = 0;
    virtual void ReadBackbuffer(int x, int y, int width, int height, std::uint8_t* out);
    virtual std::unique_ptr<IOcclusionQueryRenderer> CreateOcclusionQuery();
    virtual std::unique_ptr<ITexture3DRenderer> CreateTexture3D(int width, int height, int depth, bool mipMap, int format);
    virtual std::unique_ptr<ITextureCubeRenderer> CreateTextureCube(int size, bool mipMap, int format);
    virtual std::unique_ptr<IRenderTargetRenderer> CreateRenderTarget2D(
        int width, int height, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount);
    virtual std::unique_ptr<IRenderTargetRenderer> CreateRenderTarget2DEXT(int width, int height, int depthFormat,
        bool preserveContents, bool mipMap, int multiSampleCount, int surfaceFormat);
    virtual bool SupportsHalfFloatTextureLinearFilteringEXT();
    virtual void SetRenderTarget2D(IRenderTargetRenderer* target);
    virtual std::unique_ptr<IRenderTargetCubeRenderer> CreateRenderTargetCube(
        int size, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount);
    virtual std::unique_ptr<IRenderTargetCubeRenderer> CreateRenderTargetCubeEXT(
        int size, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount, int surfaceFormat);
    virtual std::unique_ptr<IEffectRenderer> CreateEffectRenderer(
        const std::string& vertexSource, const std::string& fragmentSource);
    virtual std::unique_ptr<ICompiledEffectRuntime> CreateCompiledEffect(const std::uint8_t* bytes, std::size_t length);
    virtual bool SupportsCompiledEffects();
    virtual bool ExecutesShaderEffectSourceEXT();
    virtual bool SupportsShadowSamplingEXT();
    virtual bool SupportsImageBasedLightingEXT();
    virtual bool AppliesSamplerLevelOfDetailBiasEXT();
    virtual bool ShadesPbrEffectEXT();
    virtual bool ShadesSkinnedPbrEffectEXT();
    virtual VRA::RendererFeatureSupport MultiSampleMaskSupportEXT();
    virtual bool ReadsBackRenderTargetsEXT();
    virtual bool SupportsBaseInstanceDrawingEXT();
    virtual bool SupportsTexture3DSamplingEXT();
    virtual VRA::DisplayColorSpace GetDisplayColorSpaceEXT();
    virtual bool SetDisplayColorSpaceEXT(VRA::DisplayColorSpace space);
    virtual std::int64_t GetMaxUniformBufferBytesEXT();
    virtual int GetMaxSampledTexturesPerShaderStageEXT();
    virtual int GetMaxVertexInputBindingsEXT();
    virtual int GetMaxVertexInputAttributesEXT();
    virtual int GetMaxColorAttachmentsEXT();
    virtual int GetMinUniformBufferOffsetAlignmentEXT();
    virtual void SetRenderTargetCubeFace(IRenderTargetCubeRenderer* target, int face);
    virtual void SetRenderTargets(const RenderTargetBindingDescriptor* bindings, int count) = 0;
    virtual void DiscardRenderTargetColorsEXT(unsigned attachmentMask, float r, float g, float b, float a);
    virtual void ApplyBlendState(int colorSourceBlend, int alphaSourceBlend, int colorDestinationBlend,
        int alphaDestinationBlend, int colorBlendFunction, int alphaBlendFunction, const BlendWriteState& write);
    virtual void ApplyDepthStencilState(bool depthBufferEnable, bool depthBufferWriteEnable, int depthBufferFunction,
        bool stencilEnable, int stencilFunction, int stencilPass, int stencilFail, int stencilDepthBufferFail,
        int stencilMask, int stencilWriteMask, int referenceStencil, bool twoSidedStencilMode,
        int counterClockwiseStencilFunction, int counterClockwiseStencilPass, int counterClockwiseStencilFail,
        int counterClockwiseStencilDepthBufferFail);
    // wireframe is 1 for FillMode WireFrame.
    virtual void ApplyRasterizerState(
        int cullMode, int wireframe, bool scissorTestEnable, float depthBias, float slopeScaleDepthBias);
    virtual void ApplyRasterizerMultiSampleState(bool multiSampleAntiAlias);
    virtual void ApplySamplerState(int index, int filter, int addressU, int addressV, int maxAnisotropy);
    virtual void ApplySamplerMipState(int index, int maxMipLevel, float mipMapLevelOfDetailBias);
    virtual void ApplySamplerAddressW(int index, int addressW);
    // Every draw's rasterizer and sampler states. By default each goes to the
    // three operations above in slot order, after the rasterizer state.
    virtual void ApplyDrawStatesEXT(const RendererDrawStates& states);
    virtual void SetBlendFactor(float r, float g, float b, float a);
    virtual void SetReferenceStencil(int value);
    virtual void SetScissorRect(int x, int y, int width, int height);
    virtual void SetViewport(int x, int y, int width, int height, float minDepth, float maxDepth);
    virtual bool SupportsDepthStencil();
    virtual bool SupportsDepthBuffer();
    virtual bool SupportsStencilBuffer();
    virtual bool HasRealBackBufferDepthBuffer(bool requested);
    virtual bool HasRealBackBufferStencilBuffer(bool requested);
    // Called before 3D-only work.
    virtual void Ensure3DSupported(const char* operation);
    virtual void ClearColorAndDepth(float r, float g, float b, float a, float depth) = 0;
    virtual void ClearDepth(float depth) = 0;
    virtual void ClearStencil(int stencil) = 0;
    virtual void ClearDepthAndStencil(float depth, int stencil) = 0;
    virtual void ClearColorAndStencil(float r, float g, float b, float a, int stencil) = 0;
    virtual void ClearColorDepthAndStencil(float r, float g, float b, float a, float depth, int stencil) = 0;
    virtual void SetDepthTestEnabled(bool enabled) = 0;
    virtual void SetDepthWriteEnabled(bool enabled) = 0;
    virtual std::unique_ptr<IVertexBufferRenderer> CreateVertexBuffer(int vertexCount) = 0;
    virtual std::unique_ptr<IIndexBufferRenderer> CreateIndexBuffer16(int indexCount) = 0;
    virtual std::unique_ptr<IIndexBufferRenderer> CreateIndexBuffer32(int indexCount);
    virtual void DrawColoredPrimitives(const IVertexBufferRenderer& vertices, const Matrix& world, const Matrix& view,
        const Matrix& projection, PrimitiveType type, int primitiveCount) = 0;
    virtual void DrawIndexedColoredPrimitives(const IVertexBufferRenderer& vertices, const IIndexBufferRenderer& indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount) = 0;
    // True: the device checks draw ranges against buffer sizes itself.
    virtual bool RequiresManagedBufferedDrawRangeValidationEXT();
    virtual void DrawPrimitivesEx(const IVertexBufferRenderer& vertices, const Matrix& world, const Matrix& view,
        const Matrix& projection, PrimitiveType type, int primitiveCount, const GpuDrawParams& params);
    virtual void DrawIndexedPrimitivesEx(const IVertexBufferRenderer& vertices, const IIndexBufferRenderer& indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        const GpuDrawParams& params);
    virtual void DrawInstancedPrimitivesEx(const IVertexBufferRenderer& vertices, const IIndexBufferRenderer& indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        int instanceCount, const GpuDrawParams& params);
    virtual bool SupportsColorMatrixSpriteEffectEXT();
    virtual void SetContextRecoveryEnabled(bool enabled);
    virtual void SetUnsupported3DGraphicsCallBehavior(VRA::Unsupported3DGraphicsCallBehavior behavior);
    virtual VRA::Unsupported3DGraphicsCallBehavior GetUnsupported3DGraphicsCallBehavior();
    virtual bool SupportsCapability(VRA::GraphicsCapability capability);
    virtual std::string_view GetAdditionalLimitationsTextEXT();
    virtual int GetMaxVertexStreams();
    virtual int GetMaxTextureDimension();
    virtual bool CanBeginDrawEXT();
    // False skips drawing this frame.
    virtual bool TryBeginDrawEXT();
    virtual void SetStringMarkerEXT(const char* text);
    virtual void DebugSimulateContextLoss();
    virtual void DebugRestoreContext();

    // Throws std::runtime_error unless the behaviour is WarnAndStub; then warns
    // once per call name and returns, and the caller skips the call.
    void HandleUnsupported3DCall(std::string_view rendererName, std::string_view callName) const;

    // Which renderer draws into each platform window; the input layer maps
    // pointer positions through it. Used from the thread that owns the windows.
    static std::unordered_map<std::uint32_t, IGraphicsRenderer*>& windowRegistry();

protected:
    const std::weak_ptr<void>& getOwnerProperty() const { return owner_; }
    void setOwnerProperty(std::weak_ptr<void> owner) { owner_ = std::move(owner); }

private:
    std::weak_ptr<void> owner_;
    VRA::Unsupported3DGraphicsCallBehavior unsupported3DBehavior_ = VRA::Unsupported3DGraphicsCallBehavior::Throw;
    mutable std::unordered_set<std::string> reportedUnsupportedCalls_;
};

}  // namespace VRA::Internal::Renderers
