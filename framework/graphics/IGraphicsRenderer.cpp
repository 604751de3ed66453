#include "framework/graphics/IGraphicsRenderer.h"

#include "framework/platform/Logger.h"
#include "framework/graphics/ICompiledEffectRuntime.h"
#include "framework/graphics/IEffectRenderer.h"
#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/IOcclusionQueryRenderer.h"
#include "framework/graphics/IRenderTargetCubeRenderer.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ISpriteBatchRenderer.h"
#include "framework/graphics/ITexture3DRenderer.h"
#include "framework/graphics/IVertexBufferRenderer.h"

#include <stdexcept>

namespace VRA::Internal::Renderers {

namespace {

constexpr int HiDefProfile = 1;

int ByProfile(int profile, int reach, int hiDef)
{
    return profile == HiDefProfile ? hiDef : reach;
}

}  // namespace

IGraphicsRenderer::~IGraphicsRenderer() = default;

std::unique_ptr<IRendererThreadContextLease> IGraphicsRenderer::AcquireThreadContextLeaseEXT(
    RendererThreadContextLeaseRelease)
{
    return nullptr;
}

bool IGraphicsRenderer::PresentRegionEXT(const RendererPresentRegionEXT&)
{
    return false;
}

void IGraphicsRenderer::OnSurfaceChanged(const RendererSurfaceInfo&) {}

void IGraphicsRenderer::OnSurfaceInvalidated(unsigned) {}

void IGraphicsRenderer::GetDefaultViewportRect(int& x, int& y, int& width, int& height)
{
    x = 0;
    y = 0;
    GetViewportSize(width, height);
}

void IGraphicsRenderer::SetSwapInterval(int) {}

int IGraphicsRenderer::GetSwapIntervalEXT()
{
    return -1;
}

int IGraphicsRenderer::ApplyMultiSampleCount(int)
{
    return GetMultiSampleCount();
}

void IGraphicsRenderer::UpdatePresentationFormatEXT(int, int, bool) {}

int IGraphicsRenderer::GetAppliedBackBufferFormatEXT(int requested)
{
    return requested;
}

int IGraphicsRenderer::GetAppliedMultiSampleCountEXT(int requested)
{
    return requested;
}

int IGraphicsRenderer::GetAppliedDepthStencilFormatEXT(int requested)
{
    return requested;
}

int IGraphicsRenderer::GetMultiSampleCount()
{
    return 0;
}

int IGraphicsRenderer::GetMaxTextureSizeForProfileEXT(int profile)
{
    return ByProfile(profile, 2048, 4096);
}

int IGraphicsRenderer::GetMaxCubeSizeForProfileEXT(int profile)
{
    return ByProfile(profile, 512, 4096);
}

int IGraphicsRenderer::GetMaxVolumeExtentForProfileEXT(int profile)
{
    return ByProfile(profile, 0, 256);
}

int IGraphicsRenderer::GetMaxRenderTargetsForProfileEXT(int profile)
{
    return ByProfile(profile, 1, 4);
}

int IGraphicsRenderer::GetShaderDialectEXT()
{
    return 0;
}

bool IGraphicsRenderer::SupportsShaderLanguageEXT(int, int)
{
    return false;
}

int IGraphicsRenderer::ClassifySurfaceFormatEXT(int)
{
    return 0;
}

int IGraphicsRenderer::ClassifyTextureCubeFormatEXT(int format)
{
    return ClassifySurfaceFormatEXT(format);
}

int IGraphicsRenderer::ClassifyTexture3DFormatEXT(int)
{
    return 0;
}

int IGraphicsRenderer::ClassifyRenderTargetFormatEXT(int)
{
    return 0;
}

int IGraphicsRenderer::ClassifyRenderTargetCubeFormatEXT(int format)
{
    return ClassifyRenderTargetFormatEXT(format);
}

int IGraphicsRenderer::ClassifyColorTransferFormatEXT(int)
{
    return 0;
}

bool IGraphicsRenderer::IsCompressedTransferFormatEXT(int)
{
    return false;
}

bool IGraphicsRenderer::IsCompressedCubeTransferFormatEXT(int)
{
    return false;
}

VRA::RendererFormatSupport IGraphicsRenderer::GetSurfaceFormatUsageSupportEXT(int)
{
    return {};
}

bool IGraphicsRenderer::LoadsCompressedContentNativelyEXT()
{
    return false;
}

bool IGraphicsRenderer::TransformWindowToLogical(float, float, float&, float&) const
{
    return false;
}

bool IGraphicsRenderer::TransformLogicalToWindow(float, float, float&, float&) const
{
    return false;
}

void IGraphicsRenderer::ReadBackbuffer(int, int, int, int, std::uint8_t*)
{
    throw std::runtime_error("ReadBackbuffer: not implemented in this renderer");
}

std::unique_ptr<IOcclusionQueryRenderer> IGraphicsRenderer::CreateOcclusionQuery()
{
    return nullptr;
}

std::unique_ptr<ITexture3DRenderer> IGraphicsRenderer::CreateTexture3D(int, int, int, bool, int)
{
    return nullptr;
}

std::unique_ptr<ITextureCubeRenderer> IGraphicsRenderer::CreateTextureCube(int, bool, int)
{
    return nullptr;
}

std::unique_ptr<IRenderTargetRenderer> IGraphicsRenderer::CreateRenderTarget2D(int, int, int, bool, bool, int)
{
    return nullptr;
}

std::unique_ptr<IRenderTargetRenderer> IGraphicsRenderer::CreateRenderTarget2DEXT(
    int width, int height, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount, int)
{
    return CreateRenderTarget2D(width, height, depthFormat, preserveContents, mipMap, multiSampleCount);
}

bool IGraphicsRenderer::SupportsHalfFloatTextureLinearFilteringEXT()
{
    return false;
}

void IGraphicsRenderer::SetRenderTarget2D(IRenderTargetRenderer*) {}

std::unique_ptr<IRenderTargetCubeRenderer> IGraphicsRenderer::CreateRenderTargetCube(int, int, bool, bool, int)
{
    return nullptr;
}

std::unique_ptr<IRenderTargetCubeRenderer> IGraphicsRenderer::CreateRenderTargetCubeEXT(
    int size, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount, int)
{
    return CreateRenderTargetCube(size, depthFormat, preserveContents, mipMap, multiSampleCount);
}

std::unique_ptr<IEffectRenderer> IGraphicsRenderer::CreateEffectRenderer(const std::string&, const std::string&)
{
    return nullptr;
}

std::unique_ptr<ICompiledEffectRuntime> IGraphicsRenderer::CreateCompiledEffect(const std::uint8_t*, std::size_t)
{
    return nullptr;
}

bool IGraphicsRenderer::SupportsCompiledEffects()
{
    return false;
}

bool IGraphicsRenderer::ExecutesShaderEffectSourceEXT()
{
    return false;
}

bool IGraphicsRenderer::SupportsShadowSamplingEXT()
{
    return false;
}

bool IGraphicsRenderer::SupportsImageBasedLightingEXT()
{
    return false;
}

bool IGraphicsRenderer::AppliesSamplerLevelOfDetailBiasEXT()
{
    return false;
}

bool IGraphicsRenderer::ShadesPbrEffectEXT()
{
    return false;
}

bool IGraphicsRenderer::ShadesSkinnedPbrEffectEXT()
{
    return false;
}

VRA::RendererFeatureSupport IGraphicsRenderer::MultiSampleMaskSupportEXT()
{
    return VRA::RendererFeatureSupport::Unsupported;
}

bool IGraphicsRenderer::ReadsBackRenderTargetsEXT()
{
    return false;
}

bool IGraphicsRenderer::SupportsBaseInstanceDrawingEXT()
{
    return false;
}

bool IGraphicsRenderer::SupportsTexture3DSamplingEXT()
{
    return false;
}

VRA::DisplayColorSpace IGraphicsRenderer::GetDisplayColorSpaceEXT()
{
    return VRA::DisplayColorSpace::Srgb;
}

bool IGraphicsRenderer::SetDisplayColorSpaceEXT(VRA::DisplayColorSpace space)
{
    return space == VRA::DisplayColorSpace::Srgb;
}

std::int64_t IGraphicsRenderer::GetMaxUniformBufferBytesEXT()
{
    return 0;
}

int IGraphicsRenderer::GetMaxSampledTexturesPerShaderStageEXT()
{
    return 0;
}

int IGraphicsRenderer::GetMaxVertexInputBindingsEXT()
{
    return 0;
}

int IGraphicsRenderer::GetMaxVertexInputAttributesEXT()
{
    return 0;
}

int IGraphicsRenderer::GetMaxColorAttachmentsEXT()
{
    return 0;
}

int IGraphicsRenderer::GetMinUniformBufferOffsetAlignmentEXT()
{
    return 0;
}

void IGraphicsRenderer::SetRenderTargetCubeFace(IRenderTargetCubeRenderer* target, int face)
{
    if (target == nullptr) {
        SetRenderTarget2D(nullptr);
        return;
    }
    target->BindAsRenderTargetFace(face);
}

void IGraphicsRenderer::DiscardRenderTargetColorsEXT(unsigned attachmentMask, float, float, float, float)
{
    if (attachmentMask != 0) {
        throw std::runtime_error("Renderer has no attachment-selective discard operation.");
    }
}

void IGraphicsRenderer::ApplyBlendState(int, int, int, int, int, int, const BlendWriteState&) {}

void IGraphicsRenderer::ApplyDepthStencilState(
    bool, bool, int, bool, int, int, int, int, int, int, int, bool, int, int, int, int)
{
}

void IGraphicsRenderer::ApplyRasterizerState(int, int, bool, float, float) {}

void IGraphicsRenderer::ApplyRasterizerMultiSampleState(bool) {}

void IGraphicsRenderer::ApplySamplerState(int, int, int, int, int) {}

void IGraphicsRenderer::ApplySamplerMipState(int, int, float) {}

void IGraphicsRenderer::ApplySamplerAddressW(int, int) {}

void IGraphicsRenderer::ApplyDrawStatesEXT(const RendererDrawStates& states)
{
    if (states.firstSampler < 1) {
        ApplyRasterizerState(states.cullMode, states.wireframe, states.scissorTestEnable, states.depthBias,
            states.slopeScaleDepthBias);
        ApplyRasterizerMultiSampleState(states.multiSampleAntiAlias);
    }
    for (int i = states.firstSampler < 1 ? 0 : states.firstSampler; i < RendererDrawStates::SamplerCount; ++i) {
        const RendererSamplerSlotState& sampler = states.samplers[i];
        ApplySamplerState(i, sampler.filter, sampler.addressU, sampler.addressV, sampler.maxAnisotropy);
        ApplySamplerMipState(i, sampler.maxMipLevel, sampler.mipMapLevelOfDetailBias);
        ApplySamplerAddressW(i, sampler.addressW);
    }
}

void IGraphicsRenderer::SetBlendFactor(float, float, float, float) {}

void IGraphicsRenderer::SetReferenceStencil(int) {}

void IGraphicsRenderer::SetScissorRect(int, int, int, int) {}

void IGraphicsRenderer::SetViewport(int, int, int, int, float, float) {}

bool IGraphicsRenderer::SupportsDepthStencil()
{
    return true;
}

bool IGraphicsRenderer::SupportsDepthBuffer()
{
    return SupportsDepthStencil();
}

bool IGraphicsRenderer::SupportsStencilBuffer()
{
    return SupportsDepthStencil();
}

bool IGraphicsRenderer::HasRealBackBufferDepthBuffer(bool requested)
{
    return SupportsDepthBuffer() && (requested || !SupportsDepthStencil());
}

bool IGraphicsRenderer::HasRealBackBufferStencilBuffer(bool requested)
{
    return SupportsStencilBuffer() && (requested || !SupportsDepthStencil());
}

void IGraphicsRenderer::Ensure3DSupported(const char*) {}

std::unique_ptr<IIndexBufferRenderer> IGraphicsRenderer::CreateIndexBuffer32(int)
{
    throw std::runtime_error(
        "IGraphicsRenderer::CreateIndexBuffer32: 32-bit index buffers are not supported by this renderer");
}

bool IGraphicsRenderer::RequiresManagedBufferedDrawRangeValidationEXT()
{
    return true;
}

void IGraphicsRenderer::DrawPrimitivesEx(const IVertexBufferRenderer& vertices, const Matrix& world,
    const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount, const GpuDrawParams&)
{
    DrawColoredPrimitives(vertices, world, view, projection, type, primitiveCount);
}

void IGraphicsRenderer::DrawIndexedPrimitivesEx(const IVertexBufferRenderer& vertices,
    const IIndexBufferRenderer& indices, const Matrix& world, const Matrix& view, const Matrix& projection,
    PrimitiveType type, int primitiveCount, const GpuDrawParams&)
{
    DrawIndexedColoredPrimitives(vertices, indices, world, view, projection, type, primitiveCount);
}

void IGraphicsRenderer::DrawInstancedPrimitivesEx(const IVertexBufferRenderer&, const IIndexBufferRenderer&,
    const Matrix&, const Matrix&, const Matrix&, PrimitiveType, int, int, const GpuDrawParams&)
{
    // A renderer that claims the 3D pipeline but has no instanced draw fails
    // loudly; only one that disclaims it may stub the call.
    if (SupportsCapability(VRA::GraphicsCapability::HardwareInstancing)
        || GetUnsupported3DGraphicsCallBehavior() != VRA::Unsupported3DGraphicsCallBehavior::WarnAndStub) {
        throw std::runtime_error("DrawInstancedPrimitives is not supported on this graphics renderer.");
    }
    HandleUnsupported3DCall("OPENGL33", "DrawInstancedPrimitives");
}

bool IGraphicsRenderer::SupportsColorMatrixSpriteEffectEXT()
{
    return false;
}

void IGraphicsRenderer::SetContextRecoveryEnabled(bool) {}

void IGraphicsRenderer::SetUnsupported3DGraphicsCallBehavior(VRA::Unsupported3DGraphicsCallBehavior behavior)
{
    if (behavior == unsupported3DBehavior_) {
        return;
    }
    unsupported3DBehavior_ = behavior;
    reportedUnsupportedCalls_.clear();
}

VRA::Unsupported3DGraphicsCallBehavior IGraphicsRenderer::GetUnsupported3DGraphicsCallBehavior()
{
    return unsupported3DBehavior_;
}

bool IGraphicsRenderer::SupportsCapability(VRA::GraphicsCapability capability)
{
    switch (static_cast<std::uint32_t>(capability)) {
    case 9:
    case 14:
    case 15:
        return false;
    case 11:
        return SupportsStencilBuffer();
    case 13:
        return SupportsCompiledEffects();
    case 16:
        return SupportsHalfFloatTextureLinearFilteringEXT();
    default:
        return static_cast<std::uint32_t>(capability) <= 16;
    }
}

std::string_view IGraphicsRenderer::GetAdditionalLimitationsTextEXT()
{
    return {};
}

int IGraphicsRenderer::GetMaxVertexStreams()
{
    return 16;
}

int IGraphicsRenderer::GetMaxTextureDimension()
{
    return 16384;
}

bool IGraphicsRenderer::CanBeginDrawEXT()
{
    return true;
}

bool IGraphicsRenderer::TryBeginDrawEXT()
{
    return CanBeginDrawEXT();
}

void IGraphicsRenderer::SetStringMarkerEXT(const char*) {}

void IGraphicsRenderer::DebugSimulateContextLoss() {}

void IGraphicsRenderer::DebugRestoreContext() {}

void IGraphicsRenderer::HandleUnsupported3DCall(std::string_view rendererName, std::string_view callName) const
{
    std::string message(rendererName);
    message += " does not support 3D: ";
    message += callName;
    if (unsupported3DBehavior_ != VRA::Unsupported3DGraphicsCallBehavior::WarnAndStub) {
        throw std::runtime_error(message);
    }
    if (!reportedUnsupportedCalls_.emplace(callName).second) {
        return;
    }
    message += " was ignored because Unsupported3DGraphicsCallBehavior::WarnAndStub is active.";
    VRA::Logger::Warn(message, VRA::LogCategory::RENDER);
}

std::unordered_map<std::uint32_t, IGraphicsRenderer*>& IGraphicsRenderer::windowRegistry()
{
    static auto* registry = new std::unordered_map<std::uint32_t, IGraphicsRenderer*>();
    return *registry;
}

}  // namespace VRA::Internal::Renderers
