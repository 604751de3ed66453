#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/platform/Logger.h"
#include "framework/platform/PlatformException.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/BackBufferSampleCount.h"
#include "framework/renderers/opengl/ColorOutputMaskScope.h"
#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/PrimitiveCounts.h"
#include "framework/renderers/opengl/StockUniformSlot.h"
#include "framework/renderers/opengl/VudoZIIndexBufferRenderer.h"
#include "framework/renderers/opengl/VudoZISpriteBatchRenderer.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

Platform::GlContextDescription ContextDescriptionFor(GlProfile profile)
{
    Platform::GlContextDescription description;
    description.majorVersion = 3;
    const bool desktop = profile == GlProfile::OpenGL33Core;
    description.minorVersion = desktop ? 3 : 0;
    description.profile = desktop ? Platform::GlContextProfile::Core : Platform::GlContextProfile::Es;
    description.multisampleBuffers = 0;
    description.multisampleSamples = 0;
    description.doubleBuffer = true;
    return description;
}

// Creates and binds the window's context; the record destroys it when the
// last owner lets go, first unbinding it when it is current here.
std::shared_ptr<VudoZIPlatformContext> CreatePlatformContext(
    Platform::IPlatformGlContext& platform, std::uint32_t windowId, GlProfile profile)
{
    if (windowId == 0) {
        throw Platform::PlatformException("VudoZIRenderer::CreateContext", "surface has no platform window id");
    }
    const Platform::GlContextDescription description = ContextDescriptionFor(profile);
    const Platform::GlContextHandle handle = platform.CreateContext(windowId, description);
    try {
        platform.MakeCurrent(windowId, handle);
    } catch (...) {
        platform.DestroyContext(handle);
        throw;
    }
    auto release = [](VudoZIPlatformContext* context) {
        if (context->contextHandle != nullptr) {
            try {
                if (context->platform.GetCurrentBinding().context == context->contextHandle) {
                    context->platform.MakeCurrent(context->windowId, nullptr);
                }
                context->platform.DestroyContext(context->contextHandle);
            } catch (...) {
                // A platform that fails to let go of a context must not end the process here.
            }
        }
        delete context;
    };
    return std::shared_ptr<VudoZIPlatformContext>(
        new VudoZIPlatformContext{platform, windowId, description, handle, profile, nullptr}, release);
}

bool CpuBaseVertexRequested()
{
    const char* value = std::getenv("VRA_VUDOZI_CPU_BASE_VERTEX");
    return value != nullptr && value[0] == '1';
}

int QueryGlInteger(metagl::GetParameter parameter, int startValue)
{
    metagl::GLint value = startValue;
    metagl::glGetIntegerv(parameter, &value);
    return value;
}

float PixelCenterScaleFor(int subpixelBits)
{
    constexpr float kDefault = 0.984375f;
    if (subpixelBits < 2 || subpixelBits > 23) {
        return kDefault;
    }
    const float scale = 1.0f - static_cast<float>(std::ldexp(1.0, 1 - subpixelBits));
    return std::min(scale, kDefault);
}

}  // namespace

VudoZIRenderer::VudoZIRenderer(const RendererSurfaceInfo& surface, Platform::IPlatformGlContext& glContext,
    int virtualWidth, int virtualHeight, int presentationMode, bool contextRecovery, int multiSampleCount,
    int swapInterval, GlProfile profile, int depthStencilFormat)
    : platformContext_(CreatePlatformContext(glContext, surface.windowId, profile))
    , leaseControl_(std::make_shared<VudoZIThreadContextLeaseControl>(platformContext_))
    , bindingState_(std::make_shared<VudoZITextureBindingState>())
    , layoutSpecifications_(std::make_shared<std::uint64_t>(0))
    , registry_(std::make_shared<vudozi::ResourceRegistry>())
    , boundTarget_(std::make_shared<VudoZIBoundTargetEXT>())
    , profile_(profile)
    , contextRecovery_(contextRecovery)
    , multiSampleCount_(std::max(multiSampleCount, 1))
    , depthStencilFormat_(depthStencilFormat)
    , defaultTextures_(bindingState_)
    , compiledEffectFlippedSources_(bindingState_)
{
    surface_.SetSurface(surface);
    surface_.SetVirtualResolution(virtualWidth, virtualHeight);
    surface_.SetPresentationMode(presentationMode);
    SetActiveGlProfile(profile_);
    boundTarget_->depthFormat = depthStencilFormat_;

    platformContext_->loader = glContext.GetProcAddressLoader();
    if (platformContext_->loader == nullptr) {
        throw Platform::PlatformException("VudoZIRenderer::LoadGl", "platform returned a null GL loader");
    }
    device_.initialize(platformContext_->loader);
    DetectNativeWireframeApi();
    DetectAttribPointerQueries();
    pixelCenterScale_ = PixelCenterScaleFor(QueryGlInteger(metagl::GetParameter::SUBPIXEL_BITS, 0));
    if (profile_ == GlProfile::OpenGL33Core && platformContext_->loader("glEnable") != nullptr) {
        metagl::glEnable(metagl::Capability::PROGRAM_POINT_SIZE);
    }
    Logger::Info("VudoZIRenderer initialized with OpenGL " + device_.capabilities().context_info().version,
        LogCategory::RENDER);
    ReadContextLimits();
    LogCapabilities();
    SetSwapInterval(swapInterval);

    registry_->add(this);
    if (contextRecovery_) {
        registry_->register_with_meta_gl();
    }
    CreateMsaaBuffers(surface_.getPixelWidthProperty(), surface_.getPixelHeightProperty());
    windowRegistry()[surface.windowId] = this;
}

VudoZIRenderer::~VudoZIRenderer()
{
    try {
        platformContext_->platform.MakeCurrent(platformContext_->windowId, platformContext_->contextHandle);
    } catch (...) {
        // The GL objects below then die with the context instead.
    }
    ReleaseCompiledEffectsForContextLossEXT();
    DetachCompiledEffectsEXT();
    auto& windows = windowRegistry();
    const auto entry = windows.find(platformContext_->windowId);
    if (entry != windows.end() && entry->second == this) {
        windows.erase(entry);
    }
    registry_->remove(this);
    registry_->unregister_from_meta_gl();
    registry_->OnContextLost();
    if (metagl::IsContextLost()) {
        // No context to delete in: the names die with it.
        release_gl_handle_only();
    } else {
        history_.Destroy();
        backBuffer_.Destroy();
    }
}

void VudoZIRenderer::ReadContextLimits()
{
    maxSamples_ = QueryGlInteger(metagl::GetParameter::MAX_SAMPLES, 0);
    maxDrawBuffers_ = QueryGlInteger(metagl::GetParameter::MAX_DRAW_BUFFERS, 1);
    maxColorAttachments_ = QueryGlInteger(metagl::GetParameter::MAX_COLOR_ATTACHMENTS, 1);
    colorAttachmentLimit_ = std::max(1, std::min({maxDrawBuffers_, 4, maxColorAttachments_}));

    const vudozi::Capabilities& caps = device_.capabilities();
    const bool versionForColorMaski
        = (caps.is_opengl() && caps.is_at_least(3, 0)) || (caps.is_opengles() && caps.is_at_least(3, 2));
    indexedColorMasks_ = !caps.is_webgl() && versionForColorMaski && metagl::IsFunctionAvailable("glColorMaski");
    const bool versionForSampleMask
        = (caps.is_opengl() && caps.is_at_least(3, 2)) || (caps.is_opengles() && caps.is_at_least(3, 1));
    sampleMask_ = !caps.is_webgl() && versionForSampleMask && metagl::IsFunctionAvailable("glSampleMaski");
}

void VudoZIRenderer::DetectNativeWireframeApi()
{
    nativeWireframeApi_ = 0;
    polygonModeValid_ = false;
    const Platform::GlProcedureLoader loader = platformContext_->loader;
    if (ActiveGlProfile() == GlProfile::OpenGL33Core) {
        if (loader("glPolygonMode") != nullptr) {
            nativeWireframeApi_ = 1;
        }
        return;
    }
    if (device_.capabilities().is_webgl()) {
        return;
    }
    if (metagl::HasExtension("GL_NV_polygon_mode") && loader("glPolygonModeNV") != nullptr) {
        nativeWireframeApi_ = 2;
    }
}

void VudoZIRenderer::DetectAttribPointerQueries()
{
    gpuBaseVertex_ = !CpuBaseVertexRequested();
}

void VudoZIRenderer::CreateMsaaBuffers(int width, int height)
{
    multiSampleCount_ = BackBufferSampleCount(multiSampleCount_, maxSamples_);
    backBuffer_.Build(width, height, multiSampleCount_, depthStencilFormat_);
    backBuffer_.Bind();
}

std::unique_ptr<IRendererThreadContextLease> VudoZIRenderer::AcquireThreadContextLeaseEXT(
    RendererThreadContextLeaseRelease release)
{
    return VudoZIThreadContextLeaseControl::Acquire(leaseControl_, release);
}

void VudoZIRenderer::OnSurfaceChanged(const RendererSurfaceInfo& info)
{
    if (info.windowId != platformContext_->windowId) {
        throw Platform::PlatformException(
            "VudoZIRenderer::OnSurfaceChanged", "a renderer's platform window identity cannot change");
    }
    surface_.SetSurface(info);
    if (BackBufferBound() && !metagl::IsContextLost()) {
        BindDefaultFramebuffer();
    }
}

void VudoZIRenderer::GetViewportSize(int& width, int& height)
{
    surface_.GetLogicalSize(width, height);
}

void VudoZIRenderer::GetDefaultViewportRect(int& x, int& y, int& width, int& height)
{
    surface_.GetDefaultViewportRect(x, y, width, height);
}

void VudoZIRenderer::SetVirtualResolution(int width, int height)
{
    surface_.SetVirtualResolution(width, height);
}

void VudoZIRenderer::SetPresentationMode(int mode)
{
    surface_.SetPresentationMode(mode);
}

void VudoZIRenderer::SetSwapInterval(int interval)
{
    swapInterval_ = interval;
    platformContext_->platform.SetSwapInterval(interval);
}

int VudoZIRenderer::GetSwapIntervalEXT()
{
    return swapInterval_;
}

int VudoZIRenderer::GetMultiSampleCount()
{
    return multiSampleCount_ <= 1 ? 0 : multiSampleCount_;
}

void VudoZIRenderer::SetContextRecoveryEnabled(bool enabled)
{
    contextRecovery_ = enabled;
    if (enabled) {
        registry_->register_with_meta_gl();
    } else {
        registry_->unregister_from_meta_gl();
    }
}

Platform::GlProcedureLoader VudoZIRenderer::GetProcAddressLoaderEXT() const
{
    return platformContext_->platform.GetProcAddressLoader();
}

std::unique_ptr<ISpriteBatchRenderer> VudoZIRenderer::CreateSpriteBatch()
{
    EnsureCallingThreadContext(*platformContext_);
    return std::make_unique<VudoZISpriteBatchRenderer>(device_, registry_, this);
}

void VudoZIRenderer::DrawColoredPrimitives(const IVertexBufferRenderer& vertices, const Matrix& world,
    const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount)
{
    DrawWithColoredProgram(vertices, nullptr, world, view, projection, type, primitiveCount);
}

void VudoZIRenderer::DrawIndexedColoredPrimitives(const IVertexBufferRenderer& vertices,
    const IIndexBufferRenderer& indices, const Matrix& world, const Matrix& view, const Matrix& projection,
    PrimitiveType type, int primitiveCount)
{
    DrawWithColoredProgram(vertices, &indices, world, view, projection, type, primitiveCount);
}

void VudoZIRenderer::DrawWithColoredProgram(const IVertexBufferRenderer& vertexRenderer,
    const IIndexBufferRenderer* indexRenderer, const Matrix& world, const Matrix& view, const Matrix& projection,
    PrimitiveType type, int primitiveCount)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    // Only buffers this renderer made reach it; anything else is a caller's fault, not a GL one.
    auto* vertices = const_cast<VudoZIVertexBufferRenderer*>(
        dynamic_cast<const VudoZIVertexBufferRenderer*>(&vertexRenderer));
    const auto* indices = dynamic_cast<const VudoZIIndexBufferRenderer*>(indexRenderer);
    if (vertices == nullptr || (indexRenderer != nullptr && indices == nullptr)) {
        throw System::InvalidOperationException("VudoZI: the buffers of a coloured draw were not created by this renderer.");
    }
    const metagl::PrimitiveType mode = ToVudoZi(type);
    const int count = VertexCountForPrimitives(type, primitiveCount);
    ApplyStencilPrimitiveTopology(type, false);
    EnsureStockProgram(StockProgram::Colored);
    Prog3D& program = stockPrograms_[static_cast<std::size_t>(StockProgram::Colored)];
    float wvp[16];
    ((world * view) * projection).ToColumnMajor(wvp);
    registry_->program_in_use().use(program.program);
    const ColorOutputMaskScope outputs(boundTarget_->attachmentCount, kStockProgramOutputs);
    program.SetUniformMatrix4(program.Location(kSlotWvp), wvp);
    program.SetUniform(program.Location(kSlotDiffuseColor), 1.0f, 1.0f, 1.0f, 1.0f);
    program.SetUniform(program.Location(kSlotVertexColorEnabled), 1.0f);
    if (vertices->GetLayoutState() != VudoZIVertexBufferRenderer::LayoutOwn) {
        vertices->ApplyLayout(vertices->Stride());
    }
    vertices->BindForDraw();
    if (indices == nullptr) {
        metagl::glDrawArrays(mode, 0, count);
    } else {
        indices->GlBuffer().bind(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER);
        const metagl::DataType indexType
            = indices->IsThirtyTwoBit() ? metagl::DataType::UNSIGNED_INT : metagl::DataType::UNSIGNED_SHORT;
        metagl::glDrawElements(mode, count, indexType, nullptr);
    }
    VudoZIVertexBufferRenderer::UnbindAfterDraw();
}

}  // namespace VRA::Internal::Renderers::VudoZI
