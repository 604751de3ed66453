#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/RenderTargetBindingDescriptor.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/VudoZIRenderTargetCubeRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr std::int32_t kCubeFaceBindingKind = 1;
constexpr int kNotRenderable = 2;

[[noreturn]] void FailTargetBinding(const std::string& what)
{
    throw std::runtime_error("VudoZI SetRenderTargets: " + what);
}

metagl::FramebufferAttachment ColorAttachment(int index)
{
    return static_cast<metagl::FramebufferAttachment>(
        static_cast<std::uint32_t>(metagl::FramebufferAttachment::COLOR_ATTACHMENT0) + static_cast<std::uint32_t>(index));
}

bool SameSubresource(const RenderTargetBindingDescriptor& a, const RenderTargetBindingDescriptor& b)
{
    if (a.kind != b.kind) {
        return false;
    }
    if (a.kind == kCubeFaceBindingKind) {
        return a.renderTargetCube == b.renderTargetCube && a.cubeFace == b.cubeFace;
    }
    return a.renderTarget == b.renderTarget;
}

}  // namespace

std::unique_ptr<IRenderTargetRenderer> VudoZIRenderer::CreateRenderTarget2D(
    int width, int height, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount)
{
    return CreateRenderTarget2DEXT(width, height, depthFormat, preserveContents, mipMap, multiSampleCount, 0);
}

std::unique_ptr<IRenderTargetRenderer> VudoZIRenderer::CreateRenderTarget2DEXT(int width, int height,
    int depthFormat, bool, bool mipMap, int multiSampleCount, int surfaceFormat)
{
    EnsureCallingThreadContext(*platformContext_);
    if (ClassifyRenderTargetFormatEXT(surfaceFormat) == kNotRenderable) {
        throw std::runtime_error("VudoZI: SurfaceFormat ordinal " + std::to_string(surfaceFormat)
            + " is not supported as a render target on this GL context. Query "
              "GraphicsDevice::SupportsSurfaceFormatAsRenderTargetEXT() first.");
    }
    return std::make_unique<VudoZIRenderTargetRenderer>(width, height, depthFormat, registry_,
        std::weak_ptr<VudoZIBoundTargetEXT>(boundTarget_), mipMap, multiSampleCount, surfaceFormat, bindingState_);
}

std::unique_ptr<IRenderTargetCubeRenderer> VudoZIRenderer::CreateRenderTargetCube(
    int size, int depthFormat, bool preserveContents, bool mipMap, int multiSampleCount)
{
    return CreateRenderTargetCubeEXT(size, depthFormat, preserveContents, mipMap, multiSampleCount, 0);
}

std::unique_ptr<IRenderTargetCubeRenderer> VudoZIRenderer::CreateRenderTargetCubeEXT(
    int size, int depthFormat, bool, bool mipMap, int multiSampleCount, int surfaceFormat)
{
    EnsureCallingThreadContext(*platformContext_);
    if (ClassifyRenderTargetFormatEXT(surfaceFormat) == kNotRenderable) {
        throw std::runtime_error("VudoZI: SurfaceFormat ordinal " + std::to_string(surfaceFormat)
            + " is not supported as a cube render target on this GL context. Query "
              "GraphicsDevice::SupportsSurfaceFormatAsRenderTargetEXT() first.");
    }
    return std::make_unique<VudoZIRenderTargetCubeRenderer>(size, depthFormat, registry_,
        std::weak_ptr<VudoZIBoundTargetEXT>(boundTarget_), mipMap, multiSampleCount, surfaceFormat, bindingState_);
}

bool VudoZIRenderer::GetCurrentRenderTarget2DSize(int& width, int& height) const noexcept
{
    const VudoZIBoundTargetEXT& bound = *boundTarget_;
    if (bound.current2D == nullptr && bound.currentCube == nullptr && bound.attachmentCount < 1) {
        return false;
    }
    width = bound.width;
    height = bound.height;
    return true;
}

void VudoZIRenderer::FinalizeCurrentMRT()
{
    VudoZIBoundTargetEXT& bound = *boundTarget_;
    const int count = std::min(bound.attachmentCount, static_cast<int>(VudoZIBoundTargetEXT::kSlotCount));
    if (count < 1) {
        return;
    }
    const std::array<VudoZIBoundTargetEXT::Slot, VudoZIBoundTargetEXT::kSlotCount> ended = bound.slots;
    bound.attachmentCount = 0;
    bound.multipleTargetFramebuffer = 0;
    bound.width = 0;
    bound.height = 0;
    bound.slots = {};
    // The record holds const pointers; the renderer made these objects and owns the right to end them.
    for (int slot = 0; slot < count; ++slot) {
        const VudoZIBoundTargetEXT::Slot& entry = ended[static_cast<std::size_t>(slot)];
        if (entry.target2D != nullptr) {
            const_cast<VudoZIRenderTargetRenderer*>(entry.target2D)->UnbindAsRenderTarget();
        } else if (entry.targetCube != nullptr) {
            const_cast<VudoZIRenderTargetCubeRenderer*>(entry.targetCube)->UnbindMRTFace(entry.face);
        }
    }
}

void VudoZIRenderer::EndCurrentSingleTargets()
{
    VudoZIBoundTargetEXT& bound = *boundTarget_;
    if (bound.current2D != nullptr) {
        const_cast<VudoZIRenderTargetRenderer*>(bound.current2D)->UnbindAsRenderTarget();
    }
    if (bound.currentCube != nullptr) {
        auto* cube = const_cast<VudoZIRenderTargetCubeRenderer*>(bound.currentCube);
        cube->UnbindMRTFace(cube->CurrentFace());
    }
    bound.current2D = nullptr;
    bound.currentCube = nullptr;
}

void VudoZIRenderer::SetRenderTarget2D(IRenderTargetRenderer* target)
{
    TakeContextIfElsewhere();
    FinalizeCurrentMRT();
    VudoZIBoundTargetEXT& bound = *boundTarget_;
    auto* own = dynamic_cast<VudoZIRenderTargetRenderer*>(target);
    if (bound.current2D != nullptr && bound.current2D != own) {
        const_cast<VudoZIRenderTargetRenderer*>(bound.current2D)->UnbindAsRenderTarget();
    }
    if (bound.currentCube != nullptr) {
        auto* cube = const_cast<VudoZIRenderTargetCubeRenderer*>(bound.currentCube);
        cube->UnbindMRTFace(cube->CurrentFace());
    }
    bound.currentCube = nullptr;
    bound.current2D = own;
    if (target != nullptr) {
        bound.width = target->GetWidth();
        bound.height = target->GetHeight();
        bound.depthFormat = own != nullptr ? own->DepthFormat() : 0;
        target->BindAsRenderTarget();
    } else {
        bound.width = 0;
        bound.height = 0;
        bound.depthFormat = backBuffer_.AppliedDepthFormat() < 0 ? depthStencilFormat_ : backBuffer_.AppliedDepthFormat();
        backBuffer_.Bind();
    }
    ApplyCurrentDepthStencilAvailability();
    if (!metagl::IsContextLost()) {
        ApplyCurrentDepthBias();
    }
}

void VudoZIRenderer::SetRenderTargetCubeFace(IRenderTargetCubeRenderer* target, int face)
{
    TakeContextIfElsewhere();
    if (target == nullptr) {
        SetRenderTarget2D(nullptr);
        return;
    }
    FinalizeCurrentMRT();
    EndCurrentSingleTargets();
    VudoZIBoundTargetEXT& bound = *boundTarget_;
    auto* own = dynamic_cast<VudoZIRenderTargetCubeRenderer*>(target);
    bound.currentCube = own;
    bound.width = target->GetSize();
    bound.height = target->GetSize();
    bound.depthFormat = own != nullptr ? own->DepthFormat() : 0;
    target->BindAsRenderTargetFace(face);
    ApplyCurrentDepthStencilAvailability();
    if (!metagl::IsContextLost()) {
        ApplyCurrentDepthBias();
    }
}

void VudoZIRenderer::ValidateMultipleTargets(const RenderTargetBindingDescriptor* bindings, int count) const
{
    if (count > colorAttachmentLimit_) {
        FailTargetBinding("requested " + std::to_string(count) + " targets, but the active GL profile supports "
            + std::to_string(colorAttachmentLimit_) + ".");
    }
    for (int k = 0; k < count; ++k) {
        const RenderTargetBindingDescriptor& binding = bindings[k];
        if (binding.kind == kCubeFaceBindingKind) {
            if (dynamic_cast<VudoZIRenderTargetCubeRenderer*>(binding.renderTargetCube) == nullptr) {
                FailTargetBinding("binding " + std::to_string(k) + " is not an VudoZI RenderTargetCube face.");
            }
        } else if (dynamic_cast<VudoZIRenderTargetRenderer*>(binding.renderTarget) == nullptr) {
            FailTargetBinding("binding " + std::to_string(k) + " is not an VudoZI RenderTarget2D.");
        }
        if (binding.width != bindings[0].width || binding.height != bindings[0].height) {
            FailTargetBinding("render targets must have matching dimensions.");
        }
        if (binding.multiSampleCount != bindings[0].multiSampleCount) {
            FailTargetBinding("render targets must have matching applied sample counts.");
        }
        for (int j = 0; j < k; ++j) {
            if (SameSubresource(bindings[j], binding)) {
                FailTargetBinding("the same render-target subresource cannot occupy multiple slots.");
            }
        }
    }
    if (!indexedColorMasks_) {
        for (int k = 1; k < count; ++k) {
            if (state_.colorWriteMasks[static_cast<std::size_t>(k)] != state_.colorWriteMasks[0]) {
                FailTargetBinding("ColorWriteChannels must match on every target when the GL profile cannot mask "
                                  "outputs separately.");
            }
        }
    }
    const std::string pending = DrainNativeGlErrors();
    if (!pending.empty()) {
        FailTargetBinding("GL errors were pending before the binding: " + pending);
    }
}

void VudoZIRenderer::SetRenderTargets(const RenderTargetBindingDescriptor* bindings, int count)
{
    TakeContextIfElsewhere();
    if (count <= 0) {
        SetRenderTarget2D(nullptr);
        return;
    }
    if (bindings == nullptr) {
        throw std::invalid_argument("VudoZI SetRenderTargets: nonzero count requires a binding array.");
    }
    if (count == 1) {
        if (bindings[0].kind == kCubeFaceBindingKind) {
            SetRenderTargetCubeFace(bindings[0].renderTargetCube, bindings[0].cubeFace);
        } else {
            SetRenderTarget2D(bindings[0].renderTarget);
        }
        return;
    }
    ValidateMultipleTargets(bindings, count);
    FinalizeCurrentMRT();
    EndCurrentSingleTargets();

    if (!multipleTargetFramebuffer_.is_valid_gl_object()) {
        multipleTargetFramebuffer_.create();
    }
    constexpr auto kMrtTarget = metagl::FramebufferTarget::FRAMEBUFFER;
    multipleTargetFramebuffer_.bind(kMrtTarget);
    for (int k = 0; k < 4; ++k) {
        metagl::glFramebufferRenderbuffer(
            kMrtTarget, ColorAttachment(k), metagl::RenderbufferTarget::RENDERBUFFER, metagl::RenderbufferId{0});
    }
    for (const auto attachment : {metagl::FramebufferAttachment::DEPTH_ATTACHMENT,
             metagl::FramebufferAttachment::STENCIL_ATTACHMENT,
             metagl::FramebufferAttachment::DEPTH_STENCIL_ATTACHMENT}) {
        metagl::glFramebufferRenderbuffer(
            kMrtTarget, attachment, metagl::RenderbufferTarget::RENDERBUFFER, metagl::RenderbufferId{0});
    }
    std::array<metagl::DrawBuffer, 4> drawBuffers{};
    for (int k = 0; k < count; ++k) {
        const RenderTargetBindingDescriptor& binding = bindings[k];
        if (binding.kind == kCubeFaceBindingKind) {
            static_cast<VudoZIRenderTargetCubeRenderer*>(binding.renderTargetCube)
                ->AttachColorToMRT(multipleTargetFramebuffer_, ColorAttachment(k), binding.cubeFace);
        } else {
            static_cast<VudoZIRenderTargetRenderer*>(binding.renderTarget)
                ->AttachColorToMRT(multipleTargetFramebuffer_, ColorAttachment(k));
        }
        drawBuffers[static_cast<std::size_t>(k)] = static_cast<metagl::DrawBuffer>(
            static_cast<std::uint32_t>(metagl::DrawBuffer::COLOR_ATTACHMENT0) + static_cast<std::uint32_t>(k));
    }
    int depthFormat = 0;
    if (bindings[0].kind == kCubeFaceBindingKind) {
        const auto* cube = static_cast<VudoZIRenderTargetCubeRenderer*>(bindings[0].renderTargetCube);
        cube->AttachDepthToMRT(multipleTargetFramebuffer_);
        depthFormat = cube->DepthFormat();
    } else {
        const auto* target = static_cast<VudoZIRenderTargetRenderer*>(bindings[0].renderTarget);
        target->AttachDepthToMRT(multipleTargetFramebuffer_);
        depthFormat = target->DepthFormat();
    }
    multipleTargetFramebuffer_.set_draw_buffers(std::span<const metagl::DrawBuffer>(
        drawBuffers.data(), static_cast<std::size_t>(count)));
    multipleTargetFramebuffer_.set_read_buffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
    const bool complete = multipleTargetFramebuffer_.is_complete(kMrtTarget);
    const std::string errors = DrainNativeGlErrors();
    VudoZIBoundTargetEXT& bound = *boundTarget_;
    if (!complete || !errors.empty()) {
        backBuffer_.Bind();
        bound.width = 0;
        bound.height = 0;
        FailTargetBinding("the multiple-render-target framebuffer could not be set up"
            + (errors.empty() ? std::string(" (incomplete).") : ": " + errors));
    }
    bound.slots = {};
    for (int k = 0; k < count; ++k) {
        VudoZIBoundTargetEXT::Slot& slot = bound.slots[static_cast<std::size_t>(k)];
        if (bindings[k].kind == kCubeFaceBindingKind) {
            slot.targetCube = static_cast<VudoZIRenderTargetCubeRenderer*>(bindings[k].renderTargetCube);
            slot.face = bindings[k].cubeFace;
        } else {
            slot.target2D = static_cast<VudoZIRenderTargetRenderer*>(bindings[k].renderTarget);
        }
    }
    bound.attachmentCount = count;
    bound.multipleTargetFramebuffer = multipleTargetFramebuffer_.native_handle();
    bound.width = bindings[0].width;
    bound.height = bindings[0].height;
    bound.depthFormat = depthFormat;
    ApplyCurrentColorWriteMasks();
    ApplyCurrentDepthStencilAvailability();
    if (!metagl::IsContextLost()) {
        ApplyCurrentDepthBias();
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
