#pragma once

#include "framework/graphics/GlPresentationSurfaceState.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/platform/IPlatformGlContext.h"
#include "framework/renderers/opengl/CompiledEffectFlippedSources.h"
#include "framework/renderers/opengl/GlProfile.h"
#include "framework/renderers/opengl/VudoZIBoundTargetEXT.h"
#include "framework/renderers/opengl/VudoZIFixedFunctionState.h"
#include "framework/renderers/opengl/VudoZIIndexedDraw.h"
#include "framework/renderers/opengl/VudoZIOffscreenBackBuffer.h"
#include "framework/renderers/opengl/VudoZIPlatformContext.h"
#include "framework/renderers/opengl/Prog3D.h"
#include "framework/renderers/opengl/StockDefaultTextures.h"
#include "framework/renderers/opengl/StockProgramSelection.h"
#include "framework/renderers/opengl/StockProgramSourceOverride.h"
#include "framework/renderers/opengl/VudoZIPresentHistory.h"
#include "framework/renderers/opengl/VudoZIRenderTargetProbeCache.h"
#include "framework/renderers/opengl/VudoZISamplerTable.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/WireframeLineLoops.h"
#include "framework/renderers/opengl/VudoZIThreadContextLeaseControl.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "framework/renderers/opengl/vrashader_effect/LegacyBumpMapEnvTable.h"
#include "framework/renderers/opengl/vudozi/ClearFlags.h"
#include "framework/renderers/opengl/vudozi/Device.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"
#include "framework/renderers/opengl/vudozi/VertexArray.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct VRASHADER_glContext;
struct VRASHADER_parseData;

namespace Microsoft::Xna::Framework::Graphics {
class SamplerStateCollection;
class TextureCollection;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Renderers::VudoZI {

class VudoZICompiledEffect;
struct CompiledEffectStreamEXT;

// The OpenGL renderer of one platform window. It is built, and used, on the
// thread that holds its GL context; other threads borrow the context through
// AcquireThreadContextLeaseEXT. Drawing to the back buffer goes to an
// offscreen framebuffer until presentation.
class VudoZIRenderer final : public IGraphicsRenderer, public vudozi::RecoverableResource {
public:
    VudoZIRenderer(const RendererSurfaceInfo& surface, Platform::IPlatformGlContext& glContext, int virtualWidth,
        int virtualHeight, int presentationMode, bool contextRecovery, int multiSampleCount, int swapInterval,
        GlProfile profile, int depthStencilFormat);
    ~VudoZIRenderer() override;

    // Construction results.
    [[nodiscard]] GlProfile Profile() const noexcept { return profile_; }
    [[nodiscard]] const vudozi::Device& Device() const noexcept { return device_; }
    [[nodiscard]] const VudoZIBoundTargetEXT& BoundTarget() const noexcept { return *boundTarget_; }
    [[nodiscard]] const VudoZIOffscreenBackBuffer& BackBuffer() const noexcept { return backBuffer_; }
    [[nodiscard]] const VudoZIPresentHistory& PresentHistory() const noexcept { return history_; }
    [[nodiscard]] float PixelCenterScale() const noexcept { return pixelCenterScale_; }
    [[nodiscard]] bool UsesGpuBaseVertex() const noexcept { return gpuBaseVertex_; }
    [[nodiscard]] int ColorAttachmentLimit() const noexcept { return colorAttachmentLimit_; }
    [[nodiscard]] bool HasIndexedColorMasks() const noexcept { return indexedColorMasks_; }
    [[nodiscard]] bool HasSampleMask() const noexcept { return sampleMask_; }
    [[nodiscard]] int NativeWireframeApi() const noexcept { return nativeWireframeApi_; }
    [[nodiscard]] const VudoZIFixedFunctionState& FixedFunctionState() const noexcept { return state_; }
    [[nodiscard]] const GlPresentationSurfaceState& SurfaceState() const noexcept { return surface_; }
    [[nodiscard]] bool ContextRecoveryEnabled() const noexcept { return contextRecovery_; }
    // Shared with every GL resource the renderer makes; the renderer is its first entry.
    [[nodiscard]] const std::shared_ptr<vudozi::ResourceRegistry>& Registry() const noexcept { return registry_; }

    // Context lease and surface.
    std::unique_ptr<IRendererThreadContextLease> AcquireThreadContextLeaseEXT(
        RendererThreadContextLeaseRelease release) override;
    void OnSurfaceChanged(const RendererSurfaceInfo& info) override;
    void GetViewportSize(int& width, int& height) override;
    void GetDefaultViewportRect(int& x, int& y, int& width, int& height) override;
    void SetVirtualResolution(int width, int height) override;
    void SetPresentationMode(int mode) override;
    void SetSwapInterval(int interval) override;
    int GetSwapIntervalEXT() override;
    int GetMultiSampleCount() override;
    void SetContextRecoveryEnabled(bool enabled) override;

    // Presentation: the offscreen back buffer goes through the present
    // history to the window; reads return rows top first.
    void Present() override;
    // A rectangle of the logical back buffer into a rectangle of this or another window.
    bool PresentRegionEXT(const RendererPresentRegionEXT& region) override;
    int ApplyMultiSampleCount(int count) override;
    void UpdatePresentationFormatEXT(int backBufferFormat, int depthStencilFormat, bool isFullScreen) override;
    bool TransformWindowToLogical(float x, float y, float& outX, float& outY) const override;
    bool TransformLogicalToWindow(float x, float y, float& outX, float& outY) const override;
    void ReadBackbuffer(int x, int y, int width, int height, std::uint8_t* out) override;
    // Rebuilds the back buffer when the drawable size or depth format moved on, then binds it.
    void BindDefaultFramebuffer();
    // Copies the back buffer into the window's framebuffer, resolving multisampling.
    void ResolveMsaa();
    void EnsurePresentHistoryStorageEXT(int width, int height);
    // Copies history frame index to the window, swaps, and makes the frame current.
    void BlitPresentHistoryToWindowEXT(unsigned index);

    // Fixed-function state.
    void ApplyDepthStencilState(bool depthEnable, bool depthWrite, int depthFunction, bool stencilEnable,
        int stencilFunction, int stencilPass, int stencilFail, int stencilDepthFail, int stencilMask,
        int stencilWriteMask, int referenceStencil, bool twoSided, int ccwFunction, int ccwPass, int ccwFail,
        int ccwDepthFail) override;
    void ApplyBlendState(int colorSource, int alphaSource, int colorDestination, int alphaDestination,
        int colorFunction, int alphaFunction, const BlendWriteState& write) override;
    void ApplyRasterizerState(
        int cullMode, int fillMode, bool scissorEnable, float depthBias, float slopeScaleDepthBias) override;
    void ApplyRasterizerMultiSampleState(bool enabled) override;
    void SetBlendFactor(float r, float g, float b, float a) override;
    void SetReferenceStencil(int value) override;
    void SetDepthTestEnabled(bool enabled) override;
    void SetDepthWriteEnabled(bool enabled) override;
    void SetScissorRect(int x, int y, int width, int height) override;
    void SetViewport(int x, int y, int width, int height, float minDepth, float maxDepth) override;
    void SetGlViewport(int x, int y, int width, int height);
    void GetGlViewport(int& x, int& y, int& width, int& height);
    void ApplyCurrentDepthStencilAvailability();
    void ApplyCurrentDepthBias();
    void ApplyCurrentColorWriteMasks() const;
    void ForceAllColorWriteMasks() const;
    [[nodiscard]] bool HasRestrictedActiveColorWriteMask() const noexcept;
    void ApplyStencilPrimitiveTopology(PrimitiveType type, bool drawnAsLineLoops);
    void SetNativePolygonMode(bool wireframe);

    // Wireframe without a native polygon mode: a triangle draw either goes as
    // line loops (the routes answer true) or is refused.
    void RequireSupportedFillModeEXT(PrimitiveType type) const;
    [[nodiscard]] bool CanDrawStockWireframeAsLineLoops(const WireframeVertexSource& vertices, const Matrix& world,
        const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        const GpuDrawParams& params, std::vector<WireframeColorLoop>& loops) const;
    [[nodiscard]] bool CanDrawStockIndexedWireframeAsLineLoops(const WireframeVertexSource& vertices,
        const WireframeIndexSource& indices, const Matrix& world, const Matrix& view, const Matrix& projection,
        PrimitiveType type, int primitiveCount, const GpuDrawParams& params, std::vector<int>& directTriangles,
        std::vector<WireframeNormalLoop>& loops) const;
    // Sampler state of texture units 0 to 19, written only where it changed.
    void ApplySamplerState(int index, int filter, int addressU, int addressV, int maxAnisotropy) override;
    void ApplySamplerMipState(int index, int maxMipLevel, float mipMapLevelOfDetailBias) override;
    void ApplySamplerAddressW(int index, int addressW) override;
    [[nodiscard]] const VudoZISamplerTable& Samplers() const noexcept { return samplers_; }

    // Clears: the whole bound target, whatever the scissor and write masks.
    void Clear(float r, float g, float b, float a) override;
    void ClearDepth(float depth) override;
    void ClearStencil(int stencil) override;
    void ClearDepthAndStencil(float depth, int stencil) override;
    void ClearColorAndDepth(float r, float g, float b, float a, float depth) override;
    void ClearColorAndStencil(float r, float g, float b, float a, int stencil) override;
    void ClearColorDepthAndStencil(float r, float g, float b, float a, float depth, int stencil) override;
    void DiscardRenderTargetColorsEXT(unsigned slots, float r, float g, float b, float a) override;

    // Capabilities and formats.
    int GetMaxSampledTexturesPerShaderStageEXT() override;
    int GetMaxVertexInputAttributesEXT() override;
    int GetMaxVertexInputBindingsEXT() override;
    int GetMaxColorAttachmentsEXT() override;
    std::int64_t GetMaxUniformBufferBytesEXT() override;
    int GetMinUniformBufferOffsetAlignmentEXT() override;
    bool SupportsCapability(VRA::GraphicsCapability capability) override;
    int GetShaderDialectEXT() override;
    bool SupportsShaderLanguageEXT(int language, int stage) override;
    bool SupportsHalfFloatTextureLinearFilteringEXT() override;
    bool AppliesSamplerLevelOfDetailBiasEXT() override;
    bool CanBeginDrawEXT() override;
    int ClassifySurfaceFormatEXT(int format) override;
    int ClassifyTextureCubeFormatEXT(int format) override;
    int ClassifyTexture3DFormatEXT(int format) override;
    int ClassifyRenderTargetFormatEXT(int format) override;
    int ClassifyColorTransferFormatEXT(int format) override;
    bool IsCompressedTransferFormatEXT(int format) override;
    bool IsCompressedCubeTransferFormatEXT(int format) override;
    [[nodiscard]] bool ProbeFloatRenderTargetSupportEXT(bool fullFloat);
    [[nodiscard]] bool ProbeNormalizedRenderTargetSupportEXT(int format);
    // The S3TC answer of this renderer's context, asked once per context.
    [[nodiscard]] bool HasS3tc();
    [[nodiscard]] Platform::GlProcedureLoader GetProcAddressLoaderEXT() const;
    void DetectAttribPointerQueries();

    // Vertex and index buffers, vertex layouts and indexed draws.
    std::unique_ptr<IVertexBufferRenderer> CreateVertexBuffer(int vertexCount) override;
    std::unique_ptr<IIndexBufferRenderer> CreateIndexBuffer16(int indexCount) override;
    std::unique_ptr<IIndexBufferRenderer> CreateIndexBuffer32(int indexCount) override;
    void RestoreDeclarationLayoutEXT(VudoZIVertexBufferRenderer& buffer) const;
    [[nodiscard]] std::uint64_t GetVertexLayoutSpecificationCountEXT() const noexcept { return *layoutSpecifications_; }
    // The caller has bound the program and the vertex array; byteOffset = startIndex × index size.
    void DrawIndexedWithBaseVertexFallback(const VudoZIIndexBufferRenderer& indices, metagl::PrimitiveType mode,
        int indexCount, metagl::DataType indexType, const void* byteOffset, int startIndex, int baseVertex,
        bool instanced, int instanceCount);
    void BindNegativeBaseVertexIndices(
        const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex);
    void BindRebasedIndices32(const VudoZIIndexBufferRenderer& indices, int startIndex, int indexCount, int baseVertex);

    // Textures: made with this renderer's context current, on its registry and binding record.
    std::unique_ptr<ITextureRenderer> CreateTexture(const VRA::Internal::Graphics::ImageData& image) override;
    std::unique_ptr<ITextureCubeRenderer> CreateTextureCube(int size, bool mipMap, int format) override;
    std::unique_ptr<ITexture3DRenderer> CreateTexture3D(
        int width, int height, int depth, bool mipMap, int format) override;

    // Render targets and the draw target. Switching away from a target ends
    // it: multisample resolve and mip generation.
    std::unique_ptr<IRenderTargetRenderer> CreateRenderTarget2D(
        int width, int height, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount) override;
    std::unique_ptr<IRenderTargetRenderer> CreateRenderTarget2DEXT(int width, int height, int depthFormat,
        bool preserveContents, bool mipMap, int multiSampleCount, int surfaceFormat) override;
    std::unique_ptr<IRenderTargetCubeRenderer> CreateRenderTargetCube(
        int size, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount) override;
    std::unique_ptr<IRenderTargetCubeRenderer> CreateRenderTargetCubeEXT(int size, int depthFormat,
        bool preserveContents, bool mipMap, int multiSampleCount, int surfaceFormat) override;
    void SetRenderTargets(const RenderTargetBindingDescriptor* bindings, int count) override;
    void SetRenderTarget2D(IRenderTargetRenderer* target) override;
    void SetRenderTargetCubeFace(IRenderTargetCubeRenderer* target, int face) override;
    void FinalizeCurrentMRT();
    // False while the back buffer is the draw target.
    [[nodiscard]] bool GetCurrentRenderTarget2DSize(int& width, int& height) const noexcept;

    // Custom GLSL effects: returned even when the build failed, with its error text.
    std::unique_ptr<IEffectRenderer> CreateEffectRenderer(
        const std::string& vertexSource, const std::string& fragmentSource) override;

    // Occlusion queries, one running at a time on this renderer.
    std::unique_ptr<IOcclusionQueryRenderer> CreateOcclusionQuery() override;

    // Draws: a compiled effect, a custom GLSL effect or a stock program.
    void DrawPrimitivesEx(const IVertexBufferRenderer& vertices, const Matrix& world, const Matrix& view,
        const Matrix& projection, PrimitiveType type, int primitiveCount, const GpuDrawParams& params) override;
    void DrawIndexedPrimitivesEx(const IVertexBufferRenderer& vertices, const IIndexBufferRenderer& indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        const GpuDrawParams& params) override;
    void DrawInstancedPrimitivesEx(const IVertexBufferRenderer& vertices, const IIndexBufferRenderer& indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        int instanceCount, const GpuDrawParams& params) override;

    // Stock programs: built on first use, uniforms sent only when they changed.
    [[nodiscard]] Prog3D& SelectProgram(std::uint64_t stride, const GpuDrawParams& params);
    void EnsureStockProgram(StockProgram which);
    // Throws InvalidOperationException with the build error, now and on every later attempt.
    void BuildStockProgram(
        Prog3D& program, const std::string& vertexSource, const std::string& fragmentSource, const char* name);
    void OverrideStockProgramSourceForTestingEXT(
        std::string name, std::string vertexSource, std::string fragmentSource);
    // The program must be current.
    void BindDrawParams(Prog3D& program, const Matrix& world, const Matrix& view, const Matrix& projection,
        const GpuDrawParams& params);
    // Binds the buffer's vertex array and points the stock inputs into it; false when it has no declaration.
    bool ConfigureDeclarationForStockProgramEXT(
        VudoZIVertexBufferRenderer& vertices, std::uint64_t stride, const GpuDrawParams& params, bool instanced);
    [[nodiscard]] std::uint64_t GetStockUniformUploadCountEXT() const noexcept;
    [[nodiscard]] std::uint64_t GetTextureBindCountEXT() const noexcept { return bindingState_->BindCount(); }
    void InvalidateTextureBindingsEXT() noexcept { bindingState_->Invalidate(); }
    [[nodiscard]] float XnaPixelCenterScaleForDraw() const noexcept;
    [[nodiscard]] const Prog3D& StockProgramEXT(std::size_t index) const noexcept { return stockPrograms_[index]; }
    [[nodiscard]] const Prog3D& StockProgramEXT(StockProgram program) const noexcept
    {
        return stockPrograms_[static_cast<std::size_t>(program)];
    }

    // Compiled effects: one translator GL context shared by every effect of
    // this renderer, rebuilt with them after a context loss.
    std::unique_ptr<ICompiledEffectRuntime> CreateCompiledEffect(
        const std::uint8_t* bytes, std::size_t length) override;
    bool SupportsCompiledEffects() override;
    [[nodiscard]] VRASHADER_glContext* GetVraShaderContextEXT();
    [[nodiscard]] bool VraShaderEsOnDesktopCoreEXT() const noexcept { return vraShaderEsOnDesktopCore_; }
    void RequireCompiledEffectContextEXT(const char* operation) const;
    void RegisterCompiledEffectEXT(VudoZICompiledEffect* effect);
    void UnregisterCompiledEffectEXT(VudoZICompiledEffect* effect);
    [[nodiscard]] std::size_t CompiledEffectCountEXT() const noexcept { return compiledEffects_.size(); }
    void ReleaseCompiledEffectsForContextLossEXT();
    // Effects may outlive their renderer (the device recreates it, or is disposed first).
    void DetachCompiledEffectsEXT() noexcept;
    void RecreateCompiledEffectsAfterContextLossEXT();
    [[nodiscard]] VraShaderEffect::LegacyBumpMapEnvTable& LegacyBumpMapEnvEXT() noexcept
    {
        return legacyBumpMapEnv_;
    }
    const vudozi::VertexArray& EnsureCompiledEffectVaoEXT();
    void BindCompiledEffectForDrawEXT(const CompiledEffectStreamEXT* streams, std::size_t streamCount,
        ICompiledEffectRuntime& effect, const ITextureRenderer* spriteTexture,
        const Microsoft::Xna::Framework::Graphics::TextureCollection* textures,
        const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* samplers,
        const Microsoft::Xna::Framework::Graphics::TextureCollection* vertexTextures,
        const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* vertexSamplers);
    [[nodiscard]] std::uint32_t CompiledEffectColorOutputMaskEXT() const noexcept
    {
        return compiledEffectColorOutputMask_;
    }
    // The slot's upright copy of a render target that a compiled effect samples.
    const VudoZITrackedTexture& AcquireCompiledEffectFlippedSourceEXT(
        int slot, const VudoZIRenderTargetRenderer& target);

    // Sprites queued per texture and drawn with the renderer's state of the moment.
    std::unique_ptr<ISpriteBatchRenderer> CreateSpriteBatch() override;
    // Vertex colours only, through the colored stock program; the other uniforms keep their values.
    void DrawColoredPrimitives(const IVertexBufferRenderer& vertices, const Matrix& world, const Matrix& view,
        const Matrix& projection, PrimitiveType type, int primitiveCount) override;
    void DrawIndexedColoredPrimitives(const IVertexBufferRenderer& vertices, const IIndexBufferRenderer& indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type,
        int primitiveCount) override;

    // Context loss: forget GL names without GL calls, then rebuild in the new context.
    void release_gl_handle_only() override;
    void recreate_gl_resource() override;
    // Destroys the GL context and makes a new one at once; every resource of
    // the renderer, whichever thread made it, forgets its names first and
    // rebuilds after. For the thread that holds the renderer's context.
    void DebugSimulateContextLoss() override;
    void DebugRestoreContext() override;

private:
    void DrawWithColoredProgram(const IVertexBufferRenderer& vertices, const IIndexBufferRenderer* indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount);
    void DrawCompiledEffectPrimitives(VudoZIVertexBufferRenderer& vertices, const VudoZIIndexBufferRenderer* indices,
        PrimitiveType type, int primitiveCount, int instanceCount, const GpuDrawParams& params);
    void BindCompiledEffectSamplers(const VRASHADER_parseData& shader, bool vertex, VudoZICompiledEffect& effect,
        const ITextureRenderer* spriteTexture, const Microsoft::Xna::Framework::Graphics::TextureCollection* textures,
        const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* samplers);
    void DrawCustomEffectPrimitives(VudoZIVertexBufferRenderer& vertices, const VudoZIIndexBufferRenderer* indices,
        const Matrix& world, const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount,
        const GpuDrawParams& params);
    template <typename Loop>
    void DrawLineLoopsThroughTemporaryBuffer(
        const VudoZIVertexBufferRenderer& vertices, const std::vector<Loop>& loops, const GpuDrawParams& params,
        bool skipShortLoops);
    void ApplyStockAttributes(VudoZIVertexBufferRenderer& vertices, const StockAttributeRecords& records);
    void BindStockTexture(Prog3D& program, int slot, int unit, const ITextureRenderer* texture,
        StockDefaultTextures::Kind fallback, std::array<float, 8>& flips);
    void BindTransformUniforms(Prog3D& program, const Matrix& world, const Matrix& view, const Matrix& projection,
        const GpuDrawParams& params);
    static void BindLightingUniforms(Prog3D& program, const GpuDrawParams& params);
    static void BindBoneUniforms(Prog3D& program, const GpuDrawParams& params);
    void BindEnvironmentUniforms(Prog3D& program, const GpuDrawParams& params);
    void BindMaterialSamplers(Prog3D& program, const GpuDrawParams& params, std::array<float, 8>& flips);
    static void BindPbrValues(Prog3D& program, const GpuDrawParams& params);
    void BindShadowUniforms(Prog3D& program, const GpuDrawParams& params);
    void BindImageBasedLighting(Prog3D& program, const GpuDrawParams& params);
    // Several renderers may share a thread: each call that reaches GL first
    // takes this renderer's context back when another one is current.
    void TakeContextIfElsewhere() const;
    void ReplaceLostContext();
    void ReloadGlAfterContextLoss();
    void NotifyResourcesOfLoss();
    void NotifyResourcesOfRestore();
    void ReadContextLimits();
    void DetectNativeWireframeApi();
    void LogCapabilities();
    void CreateMsaaBuffers(int width, int height);
    [[nodiscard]] bool BackBufferBound() const noexcept;
    [[nodiscard]] WireframeRouteState CurrentWireframeRouteState() const noexcept;
    [[nodiscard]] bool TargetHasDepth() const noexcept;
    [[nodiscard]] bool TargetHasStencil() const noexcept;
    [[nodiscard]] int TargetHeightForFlip() const noexcept;
    void SendStencilState(bool twoSided) const;
    void ApplyCurrentDepthStencilAvailabilityNoLossCheck();
    void ApplyCurrentDepthBiasNoLossCheck();
    void ClearBuffers(vudozi::ClearFlags flags, float r, float g, float b, float a, float depth, int stencil);
    void RestoreWriteMasksAfterClear(bool depth, bool stencil) const;
    void ValidateMultipleTargets(const RenderTargetBindingDescriptor* bindings, int count) const;
    void EndCurrentSingleTargets();
    [[nodiscard]] bool ProbeRenderTarget(std::size_t kind, unsigned internalFormat, unsigned pixelFormat,
        unsigned pixelType);

    // Destroyed last: the GL context goes with the last reference.
    std::shared_ptr<VudoZIPlatformContext> platformContext_;
    std::shared_ptr<VudoZIThreadContextLeaseControl> leaseControl_;
    std::shared_ptr<VudoZITextureBindingState> bindingState_;
    std::shared_ptr<std::uint64_t> layoutSpecifications_;
    std::shared_ptr<vudozi::ResourceRegistry> registry_;
    std::shared_ptr<VudoZIBoundTargetEXT> boundTarget_;
    vudozi::Device device_;
    GlProfile profile_;
    bool contextRecovery_ = false;
    GlPresentationSurfaceState surface_;
    int swapInterval_ = 0;
    int multiSampleCount_ = 1;
    int depthStencilFormat_ = 0;
    VudoZIOffscreenBackBuffer backBuffer_;
    VudoZIPresentHistory history_;
    VudoZISamplerTable samplers_;

    VudoZIFixedFunctionState state_;
    bool viewportKnown_ = false;
    std::uint64_t viewportGeneration_ = 0;
    std::array<int, 4> glViewport_{};
    int nativeWireframeApi_ = 0;
    bool polygonModeValid_ = false;
    bool polygonModeWireframe_ = false;
    float pixelCenterScale_ = 0.984375f;
    bool gpuBaseVertex_ = true;

    int maxSamples_ = 0;
    int maxDrawBuffers_ = 1;
    int maxColorAttachments_ = 1;
    int colorAttachmentLimit_ = 1;
    bool indexedColorMasks_ = false;
    bool sampleMask_ = false;
    VudoZIRenderTargetProbeCache probes_;
    VudoZIIndexedDraw indexedDraw_;
    vudozi::Framebuffer multipleTargetFramebuffer_;

    std::array<Prog3D, kStockProgramCount> stockPrograms_;
    StockDefaultTextures defaultTextures_;
    std::vector<StockProgramSourceOverride> stockOverrides_;
    // The context-wide value each disabled attribute reads, so that it is sent only when it changes.
    std::array<float, 16> attributeConstants_{};
    std::array<bool, 16> attributeConstantKnown_{};

    VRASHADER_glContext* vraShaderContext_ = nullptr;
    std::uint64_t vraShaderContextGeneration_ = 0;
    bool vraShaderEsOnDesktopCore_ = false;
    std::vector<VudoZICompiledEffect*> compiledEffects_;
    VraShaderEffect::LegacyBumpMapEnvTable legacyBumpMapEnv_{};
    vudozi::VertexArray compiledEffectVao_;
    bool compiledEffectVaoCreated_ = false;
    std::uint32_t compiledEffectColorOutputMask_ = 1;
    CompiledEffectFlippedSources compiledEffectFlippedSources_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
