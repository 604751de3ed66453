#include "framework/graphics/RenderTarget2D.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/TextureChecks.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

constexpr int kRenderable = 1;
constexpr int kNotRenderable = 2;

}  // namespace

struct RenderTarget2D::Creation {
    std::shared_ptr<IRenderTargetRenderer> renderer;
    SurfaceFormat format = SurfaceFormat::Color;
    int levelCount = 1;
};

RenderTarget2D::RenderTarget2D(GraphicsDevice& device, int width, int height)
    : RenderTarget2D(device, width, height, false, SurfaceFormat::Color, DepthFormat::None, 0,
                     RenderTargetUsage::DiscardContents)
{
}

RenderTarget2D::RenderTarget2D(GraphicsDevice& device, int width, int height, bool mipMap,
                               SurfaceFormat preferredFormat, DepthFormat preferredDepthFormat,
                               int preferredMultiSampleCount, RenderTargetUsage usage)
    : RenderTarget2D(device, width, height,
                     Create(device, width, height, mipMap, preferredFormat, preferredDepthFormat,
                            preferredMultiSampleCount, usage),
                     preferredDepthFormat, preferredMultiSampleCount, usage)
{
}

RenderTarget2D::RenderTarget2D(GraphicsDevice& device, int width, int height, Creation creation,
                               DepthFormat preferredDepthFormat, int preferredMultiSampleCount,
                               RenderTargetUsage usage)
    : Texture2D(device, width, height, creation.format, creation.levelCount, creation.renderer),
      multiSampleCount_(preferredMultiSampleCount),
      depthStencilFormat_(preferredDepthFormat),
      usage_(usage)
{
    if (const auto& renderer = creation.renderer) {
        depthStencilFormat_ =
            static_cast<DepthFormat>(renderer->GetAppliedDepthStencilFormatEXT(static_cast<int>(preferredDepthFormat)));
        multiSampleCount_ = renderer->GetMultiSampleCount();
    }
    PublishResourceCreated(*this);
}

RenderTarget2D::Creation RenderTarget2D::Create(GraphicsDevice& device, int width, int height, bool mipMap,
                                                SurfaceFormat preferredFormat, DepthFormat preferredDepthFormat,
                                                int preferredMultiSampleCount, RenderTargetUsage usage)
{
    const Lease lease = LeaseRendererContext(&device);
    auto& renderer = device.RequireRenderer();
    const GraphicsProfile profile = device.getGraphicsProfileProperty();

    // A format the renderer refuses stays, so that the refusal below reaches the caller.
    Creation creation;
    if (Texture::IsRenderTargetFormatAllowedByProfileEXT(profile, preferredFormat) &&
        renderer.ClassifyRenderTargetFormatEXT(static_cast<int>(preferredFormat)) != 0) {
        creation.format = preferredFormat;
    }
    ThrowIfNotPositive(width, "width");
    ThrowIfNotPositive(height, "height");
    ValidateTextureLimitsForProfile(device, width, height);
    ValidateMipmappedSizeForProfile(profile, width, height, mipMap);
    const int classification = renderer.ClassifyRenderTargetFormatEXT(static_cast<int>(creation.format));
    if (classification == kNotRenderable) {
        throw System::NotSupportedException(
            "RenderTarget2D: this SurfaceFormat is not renderable on the active renderer (matches real XNA hardware "
            "renderability, not the backing library's own raster capability).");
    }
    if (classification != kRenderable) {
        Texture::ValidateFormat(creation.format);
    }
    const int sampleCount = preferredMultiSampleCount < 2 ? 0 : std::min(preferredMultiSampleCount, 16);
    creation.renderer = renderer.CreateRenderTarget2DEXT(width, height, static_cast<int>(preferredDepthFormat),
                                                         usage != RenderTargetUsage::DiscardContents, mipMap,
                                                         sampleCount, static_cast<int>(creation.format));
    creation.levelCount = MipLevelCount(mipMap, width, height);
    return creation;
}

RenderTarget2D::RenderTarget2D(RenderTarget2D&& other) noexcept
    : Texture2D(std::move(other)),
      ContentLost(std::move(other.ContentLost)),
      contentLost_(std::exchange(other.contentLost_, ContentLossFlag{})),
      multiSampleCount_(std::exchange(other.multiSampleCount_, 0)),
      depthStencilFormat_(other.depthStencilFormat_),
      usage_(other.usage_)
{
}

RenderTarget2D& RenderTarget2D::operator=(RenderTarget2D&& other)
{
    if (&other == this) {
        return *this;
    }
    if (isBoundOnLiveDevice()) {
        throw System::InvalidOperationException("Moving over a render target that is still bound");
    }
    Texture2D::operator=(std::move(other));
    ContentLost = std::move(other.ContentLost);
    contentLost_ = std::exchange(other.contentLost_, ContentLossFlag{});
    multiSampleCount_ = std::exchange(other.multiSampleCount_, 0);
    depthStencilFormat_ = other.depthStencilFormat_;
    usage_ = other.usage_;
    return *this;
}

RenderTarget2D::~RenderTarget2D()
{
    DisposeFromDestructor();
}

const std::string& RenderTarget2D::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.RenderTarget2D";
    return name;
}

void RenderTarget2D::Dispose(bool disposing)
{
    if (disposing && !getIsDisposedProperty() && isBoundOnLiveDevice()) {
        throw System::InvalidOperationException("Disposing target that is still bound");
    }
    // Without `disposing` the Texture2D step unbinds the target rather than
    // leave the device naming a destroyed object.
    Texture2D::Dispose(disposing);
}

// Read through the shared renderer texture, so that no copy of its address can
// outlive it.
RenderTarget2D::IRenderTargetRenderer* RenderTarget2D::GetRenderTargetRenderer() const
{
    return dynamic_cast<IRenderTargetRenderer*>(GetTextureRendererInternal().get());
}

bool RenderTarget2D::isBoundOnLiveDevice() const
{
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    return device != nullptr && !device->getIsDisposedProperty() && device->IsBoundAsRenderTargetInternal(this);
}

VRA::Internal::Renderers::RenderTargetBindingDescriptor RenderTarget2D::DescribeRenderTargetBindingEXT(
    const RenderTargetBinding& binding) const
{
    if (binding.getArraySliceProperty() != 0) {
        throw System::NotSupportedException(
            "SetRenderTargets: RenderTarget2D array slices are not supported; arraySlice must be 0.");
    }
    IRenderTargetRenderer* renderer = GetRenderTargetRenderer();
    if (renderer == nullptr) {
        throw System::NotSupportedException("SetRenderTargets: this renderer does not support RenderTarget2D.");
    }
    VRA::Internal::Renderers::RenderTargetBindingDescriptor descriptor;
    descriptor.renderTarget = renderer;
    descriptor.width = getWidthProperty();
    descriptor.height = getHeightProperty();
    descriptor.multiSampleCount = getMultiSampleCountProperty();
    return descriptor;
}

void RenderTarget2D::QueryRealDepthStencilEXT(bool& hasDepth, bool& hasStencil) const
{
    hasDepth = false;
    hasStencil = false;
    if (const IRenderTargetRenderer* renderer = GetRenderTargetRenderer()) {
        hasDepth = renderer->HasRealDepthBuffer(depthStencilFormat_ != DepthFormat::None);
        hasStencil = renderer->HasRealStencilBuffer(depthStencilFormat_ == DepthFormat::Depth24Stencil8);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
