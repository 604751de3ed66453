// The device's render-target bindings and the bookkeeping that keeps its
// texture slots and bindings pointing at live textures.

#include "framework/graphics/GraphicsDevice.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/DiscardColor.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRenderTarget.h"
#include "framework/graphics/IRenderTargetBindingSource.h"
#include "framework/graphics/IRenderTargetCubeRenderer.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/Texture.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::Internal::Graphics::IRenderTargetBindingSource;
using VRA::Internal::Renderers::RenderTargetBindingDescriptor;

// The colour a target whose contents need not be kept is filled with when bound.
constexpr float kDiscardRed = 68.0f / 255.0f;
constexpr float kDiscardGreen = 34.0f / 255.0f;
constexpr float kDiscardBlue = 136.0f / 255.0f;
int MaxSimultaneousRenderTargets(const GraphicsDevice& device)
{
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    auto* renderer = device.GetRenderer();
    if (profile == GraphicsProfile::Reach) {
        return renderer != nullptr ? std::min(renderer->GetMaxRenderTargetsForProfileEXT(0), 1) : 1;
    }
    return renderer != nullptr ? std::min(renderer->GetMaxRenderTargetsForProfileEXT(static_cast<int>(profile)), 4) : 4;
}

struct DescribedTargets {
    std::vector<RenderTargetBindingDescriptor> descriptors;
    std::vector<const IRenderTarget*> targets;
};

// Every check of every binding, before anything is bound.
DescribedTargets DescribeBindings(const GraphicsDevice& device, const std::vector<RenderTargetBinding>& bindings)
{
    DescribedTargets described;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Texture* texture = bindings[i].getRenderTargetProperty();
        if (texture == nullptr) {
            throw System::ArgumentException("This method does not accept null for this parameter.");
        }
        if (texture->getIsDisposedProperty()) {
            throw System::ObjectDisposedException(VRA::Internal::Graphics::DisposedObjectName(texture->GetTypeName()));
        }
        // A texture without a device is no target at all; the interface check refuses it.
        const GraphicsDevice* owner = texture->getGraphicsDeviceProperty();
        if (owner != nullptr && owner != &device) {
            throw System::InvalidOperationException(
                "Resources can only be used on the GraphicsDevice that they were created on. This resource was not "
                "created on this GraphicsDevice.");
        }
        const auto* source = dynamic_cast<const IRenderTargetBindingSource*>(texture);
        const auto* target = dynamic_cast<const IRenderTarget*>(texture);
        if (source == nullptr || target == nullptr) {
            throw System::ArgumentException("SetRenderTargets: binding " + std::to_string(i) +
                                            " must contain a RenderTarget2D or RenderTargetCube.");
        }
        const RenderTargetBindingDescriptor descriptor = source->DescribeRenderTargetBindingEXT(bindings[i]);
        if (i > 0) {
            if (std::find(described.targets.begin(), described.targets.end(), target) != described.targets.end()) {
                throw System::ArgumentException(
                    "The render target has already been set on another index. Each render target may only be set on "
                    "a single index at a time.");
            }
            const RenderTargetBindingDescriptor& first = described.descriptors.front();
            const Texture* firstTexture = bindings.front().getRenderTargetProperty();
            if (descriptor.width != first.width || descriptor.height != first.height ||
                descriptor.multiSampleCount != first.multiSampleCount ||
                Texture::GetFormatSizeEXT(texture->getFormatProperty()) !=
                    Texture::GetFormatSizeEXT(firstTexture->getFormatProperty())) {
                throw System::ArgumentException(
                    "All active render targets must be the same size with the same multisample type and bit depth.");
            }
        }
        described.descriptors.push_back(descriptor);
        described.targets.push_back(target);
    }
    return described;
}

// What a binding's renderer object really has, as clear options.
ClearOptions DepthStencilOf(const RenderTargetBindingDescriptor& descriptor, DepthFormat format)
{
    const bool depthWanted = format != DepthFormat::None;
    const bool stencilWanted = format == DepthFormat::Depth24Stencil8;
    bool depth = false;
    bool stencil = false;
    if (descriptor.renderTarget != nullptr) {
        depth = descriptor.renderTarget->HasRealDepthBuffer(depthWanted);
        stencil = descriptor.renderTarget->HasRealStencilBuffer(stencilWanted);
    } else if (descriptor.renderTargetCube != nullptr) {
        depth = descriptor.renderTargetCube->HasRealDepthBuffer(depthWanted);
        stencil = descriptor.renderTargetCube->HasRealStencilBuffer(stencilWanted);
    }
    auto options = static_cast<ClearOptions>(0);
    if (depth) {
        options = options | ClearOptions::DepthBuffer;
    }
    if (stencil) {
        options = options | ClearOptions::Stencil;
    }
    return options;
}

}  // namespace

// What a failed binding puts back.
struct GraphicsDevice::RenderTargetState {
    std::vector<RenderTargetBinding> bindings;
    bool active = false;
    bool detached = false;
    Viewport viewport;
    Rectangle scissor;
};

void GraphicsDevice::SetRenderTarget(RenderTarget2D* target)
{
    if (target == nullptr) {
        SetRenderTargets({});
        return;
    }
    if (target->getIsDisposedProperty()) {
        throw System::ObjectDisposedException(VRA::Internal::Graphics::DisposedObjectName(target->GetTypeName()));
    }
    SetRenderTargets({RenderTargetBinding(target)});
}

void GraphicsDevice::SetRenderTargets(const std::vector<RenderTargetBinding>& bindings)
{
    ThrowIfDisposed();
    if (!renderTargetsDetached_ && bindings == renderTargetBindings_) {
        return;
    }
    const int maximum = MaxSimultaneousRenderTargets(*this);
    if (bindings.size() > static_cast<std::size_t>(std::max(maximum, 0))) {
        throw System::NotSupportedException(VRA::Internal::Graphics::ProfileDiagnostic(
            graphicsProfile_, "supports a maximum of " + std::to_string(maximum) + " simultaneous rendertargets."));
    }
    if (bindings.empty()) {
        unbindRenderTargets();
    } else {
        bindRenderTargets(bindings);
    }
}

void GraphicsDevice::unbindRenderTargets()
{
    const Lease lease = AcquireRendererThreadContextLease();
    if (renderer_) {
        renderer_->SetRenderTargets(nullptr, 0);
    }
    const RenderTargetState previous = saveRenderTargetState();
    try {
        renderTargetBindings_.clear();
        renderTargetActive_ = false;
        renderTargetsDetached_ = false;
        const int width = parameters_.getBackBufferWidthProperty();
        const int height = parameters_.getBackBufferHeightProperty();
        setViewportProperty(Viewport(0, 0, width, height));
        setScissorRectangleProperty(Rectangle(0, 0, width, height));
    } catch (...) {
        restoreRenderTargetState(previous);
        throw;
    }
}

void GraphicsDevice::bindRenderTargets(const std::vector<RenderTargetBinding>& bindings)
{
    const DescribedTargets described = DescribeBindings(*this, bindings);
    const Lease lease = AcquireRendererThreadContextLease();
    if (renderer_) {
        renderer_->SetRenderTargets(described.descriptors.data(), static_cast<int>(described.descriptors.size()));
    }
    // The renderer already draws into the new targets: a failure from here on
    // puts the previous bindings back, on the device and on the renderer.
    const RenderTargetState previous = saveRenderTargetState();
    try {
        renderTargetBindings_ = bindings;
        renderTargetActive_ = true;
        renderTargetsDetached_ = false;
        const IRenderTarget& first = *described.targets.front();
        setViewportProperty(Viewport(0, 0, first.getWidthProperty(), first.getHeightProperty()));
        setScissorRectangleProperty(Rectangle(0, 0, first.getWidthProperty(), first.getHeightProperty()));

        unsigned discardMask = 0;
        for (std::size_t i = 0; i < described.targets.size(); ++i) {
            if (described.targets[i]->getRenderTargetUsageProperty() == RenderTargetUsage::DiscardContents) {
                discardMask |= 1u << i;
            }
        }
        if (renderer_ && discardMask != 0) {
            renderer_->DiscardRenderTargetColorsEXT(discardMask, kDiscardRed, kDiscardGreen, kDiscardBlue, 1.0f);
        }
        if (first.getRenderTargetUsageProperty() == RenderTargetUsage::DiscardContents) {
            const ClearOptions depthStencil =
                DepthStencilOf(described.descriptors.front(), first.getDepthStencilFormatProperty());
            if (static_cast<int>(depthStencil) != 0) {
                ClearSurfacesInternal(depthStencil, kDiscardColor, 1.0f, 0);
            }
        }
    } catch (...) {
        restoreRenderTargetState(previous);
        throw;
    }
}

GraphicsDevice::RenderTargetState GraphicsDevice::saveRenderTargetState() const
{
    return {renderTargetBindings_, renderTargetActive_, renderTargetsDetached_, viewport_, scissorRectangle_};
}

void GraphicsDevice::restoreRenderTargetState(const RenderTargetState& state) noexcept
{
    renderTargetBindings_ = state.bindings;
    renderTargetActive_ = state.active;
    renderTargetsDetached_ = state.detached;
    viewport_ = state.viewport;
    scissorRectangle_ = state.scissor;
    // Best effort, each step on its own: the renderer gets the previous
    // targets and rectangles again; the original failure is the one reported.
    const auto attempt = [](const auto& step) {
        try {
            step();
        } catch (...) {
        }
    };
    if (renderer_) {
        attempt([this] {
            const DescribedTargets described = DescribeBindings(*this, renderTargetBindings_);
            renderer_->SetRenderTargets(described.descriptors.empty() ? nullptr : described.descriptors.data(),
                                        static_cast<int>(described.descriptors.size()));
        });
    }
    attempt([this, &state] { setViewportProperty(state.viewport); });
    attempt([this, &state] { setScissorRectangleProperty(state.scissor); });
}

bool GraphicsDevice::IsBoundAsRenderTargetInternal(const Texture* texture) const
{
    return std::any_of(renderTargetBindings_.begin(), renderTargetBindings_.end(),
                       [texture](const RenderTargetBinding& binding) { return binding.getRenderTargetProperty() == texture; });
}

ClearOptions GraphicsDevice::boundRenderTargetClearOptions() const
{
    ClearOptions options = ClearOptions::Target;
    const Texture* first = renderTargetBindings_.empty() ? nullptr : renderTargetBindings_.front().getRenderTargetProperty();
    const auto* source = dynamic_cast<const IRenderTargetBindingSource*>(first);
    if (source == nullptr) {
        return options;
    }
    bool depth = false;
    bool stencil = false;
    source->QueryRealDepthStencilEXT(depth, stencil);
    if (depth) {
        options = options | ClearOptions::DepthBuffer;
    }
    if (stencil) {
        options = options | ClearOptions::Stencil;
    }
    return options;
}

bool GraphicsDevice::firstRenderTargetSize(int& width, int& height) const
{
    const Texture* first = renderTargetBindings_.empty() ? nullptr : renderTargetBindings_.front().getRenderTargetProperty();
    const auto* target = dynamic_cast<const IRenderTarget*>(first);
    if (target == nullptr) {
        return false;
    }
    width = target->getWidthProperty();
    height = target->getHeightProperty();
    return true;
}

void GraphicsDevice::ClearBoundRenderTargetsContentLostInternal() const noexcept
{
    for (const auto& binding : renderTargetBindings_) {
        if (auto* losable = dynamic_cast<VRA::Internal::Graphics::IContentLosable*>(binding.getRenderTargetProperty())) {
            losable->ClearContentLostEXT();
        }
    }
}

void GraphicsDevice::DetachMovedTexture(const Texture* texture) noexcept
{
    noteDrawResourcesChanged();
    textures_.RemoveDisposedTexture(texture);
    vertexTextures_.RemoveDisposedTexture(texture);
}

void GraphicsDevice::DetachDestroyedRenderTarget(const Texture* texture) noexcept
{
    noteDrawResourcesChanged();
    if (!IsBoundAsRenderTargetInternal(texture)) {
        return;
    }
    if (!isDisposed_ && renderer_) {
        try {
            const Lease lease = AcquireRendererThreadContextLease();
            renderer_->SetRenderTargets(nullptr, 0);
        } catch (...) {
            // The bindings go regardless: they must not name a destroyed texture.
        }
    }
    renderTargetBindings_.clear();
    renderTargetsDetached_ = true;
}

void GraphicsDevice::TransferMovedTexture(const Texture* from, Texture* to) noexcept
{
    noteDrawResourcesChanged();
    textures_.ReplaceMovedTexture(from, to);
    vertexTextures_.ReplaceMovedTexture(from, to);
    for (auto& binding : renderTargetBindings_) {
        binding.ReplaceRenderTargetAfterMove(from, to);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
