#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/platform/PlatformException.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/DeferredGlErrors.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <iostream>
#include <stdexcept>

namespace VRA::Internal::Renderers::VudoZI {

void VudoZIRenderer::release_gl_handle_only()
{
    bindingState_->Invalidate();
    samplers_.ForgetGlNames();
    viewportKnown_ = false;
    polygonModeValid_ = false;
    backBuffer_.ForgetWithoutGl();
    history_.ForgetWithoutGl();
    indexedDraw_.ForgetWithoutGl();
    boundTarget_->multipleTargetFramebuffer = 0;
    multipleTargetFramebuffer_.reset_handle_no_gl();
    probes_.Forget();
    DeferredGlErrors::Forget();
    for (auto& program : stockPrograms_) {
        program.ForgetAfterContextLoss();
    }
    defaultTextures_.ForgetWithoutGl();
    attributeConstantKnown_.fill(false);
    ReleaseCompiledEffectsForContextLossEXT();
    compiledEffectVao_.reset_handle_no_gl();
    compiledEffectVaoCreated_ = false;
    compiledEffectFlippedSources_.ForgetWithoutGl();
}

void VudoZIRenderer::recreate_gl_resource()
{
    CreateMsaaBuffers(surface_.getPixelWidthProperty(), surface_.getPixelHeightProperty());
    RecreateCompiledEffectsAfterContextLossEXT();
}

void VudoZIRenderer::DebugSimulateContextLoss()
{
    std::cerr << "[VRA] Simulating desktop GL context loss + immediate recreate" << std::endl;
    NotifyResourcesOfLoss();
    ReplaceLostContext();
    ReloadGlAfterContextLoss();
    NotifyResourcesOfRestore();
    std::cerr << "[VRA] Desktop GL context recreated and all resources restored" << std::endl;
}

void VudoZIRenderer::DebugRestoreContext()
{
    DebugSimulateContextLoss();
}

// metagl tells the listeners of the calling thread only, and the registry
// listens on one thread at most (none with recovery off). The context goes
// either way, so the registry is told here when metagl would not reach it:
// every resource forgets its names once, whichever thread registered it.
void VudoZIRenderer::NotifyResourcesOfLoss()
{
    const bool reachedThroughMetagl = registry_->listens_on_calling_thread();
    metagl::NotifyContextLost();
    if (!reachedThroughMetagl) {
        registry_->OnContextLost();
    }
}

void VudoZIRenderer::NotifyResourcesOfRestore()
{
    const bool reachedThroughMetagl = registry_->listens_on_calling_thread();
    metagl::NotifyContextRestored();
    if (!reachedThroughMetagl) {
        registry_->OnContextRestored();
    }
}

void VudoZIRenderer::ReplaceLostContext()
{
    VudoZIPlatformContext& context = *platformContext_;
    const Platform::GlContextHandle lost = context.contextHandle;
    if (lost != nullptr) {
        context.platform.MakeCurrent(context.windowId, nullptr);
        context.contextHandle = nullptr;
        context.platform.DestroyContext(lost);
    }
    const Platform::GlContextHandle created = context.platform.CreateContext(context.windowId, context.description);
    try {
        context.platform.MakeCurrent(context.windowId, created);
    } catch (...) {
        context.platform.DestroyContext(created);
        throw;
    }
    context.contextHandle = created;
    // The lease held here must not hand the destroyed context back at its release.
    leaseControl_->ContextReplaced(lost, created);
}

void VudoZIRenderer::ReloadGlAfterContextLoss()
{
    const Platform::GlProcedureLoader loader = platformContext_->platform.GetProcAddressLoader();
    if (loader == nullptr) {
        throw Platform::PlatformException("VudoZIRenderer::LoadGl", "platform returned a null GL loader");
    }
    platformContext_->loader = loader;
    SetActiveGlProfile(profile_);
    if (!metagl::Initialize(loader)) {
        throw std::runtime_error("meta-gl failed to reload GL entry points after debug context loss");
    }
    if (profile_ == GlProfile::OpenGL33Core && loader("glEnable") != nullptr) {
        metagl::glEnable(metagl::Capability::PROGRAM_POINT_SIZE);
    }
    DetectNativeWireframeApi();
    DetectAttribPointerQueries();
    SetNativePolygonMode(state_.wireframeRequested);
    ApplyCurrentDepthBias();
}

}  // namespace VRA::Internal::Renderers::VudoZI
