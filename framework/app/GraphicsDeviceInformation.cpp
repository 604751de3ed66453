#include "framework/app/GraphicsDeviceInformation.h"

#include <cstdint>

namespace Microsoft::Xna::Framework {

namespace {

std::uint32_t Bits(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

}  // namespace

GraphicsDeviceInformation GraphicsDeviceInformation::Clone() const
{
    GraphicsDeviceInformation copy;
    copy.adapter_ = adapter_;
    copy.graphicsProfile_ = graphicsProfile_;
    copy.presentationParameters_ = presentationParameters_.Clone();
    return copy;
}

bool GraphicsDeviceInformation::Equals(const System::Object* other) const
{
    const auto* that = dynamic_cast<const GraphicsDeviceInformation*>(other);
    if (!that) {
        return false;
    }
    const auto& a = presentationParameters_;
    const auto& b = that->presentationParameters_;
    return adapter_ == that->adapter_ && graphicsProfile_ == that->graphicsProfile_
        && a.getBackBufferWidthProperty() == b.getBackBufferWidthProperty()
        && a.getBackBufferHeightProperty() == b.getBackBufferHeightProperty()
        && a.getBackBufferFormatProperty() == b.getBackBufferFormatProperty()
        && a.getDepthStencilFormatProperty() == b.getDepthStencilFormatProperty()
        && a.getMultiSampleCountProperty() == b.getMultiSampleCountProperty()
        && a.getDisplayOrientationProperty() == b.getDisplayOrientationProperty()
        && a.getPresentationIntervalProperty() == b.getPresentationIntervalProperty()
        && a.getRenderTargetUsageProperty() == b.getRenderTargetUsageProperty()
        && a.getDeviceWindowHandleProperty() == b.getDeviceWindowHandleProperty()
        && a.getIsFullScreenProperty() == b.getIsFullScreenProperty();
}

std::int32_t GraphicsDeviceInformation::GetHashCode() const
{
    const auto& p = presentationParameters_;
    std::uint32_t hash = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(adapter_));
    hash ^= Bits(static_cast<std::int32_t>(graphicsProfile_));
    hash ^= Bits(p.getBackBufferWidthProperty());
    hash ^= Bits(p.getBackBufferHeightProperty());
    hash ^= Bits(static_cast<std::int32_t>(p.getBackBufferFormatProperty()));
    hash ^= Bits(static_cast<std::int32_t>(p.getDepthStencilFormatProperty()));
    hash ^= Bits(p.getMultiSampleCountProperty());
    hash ^= Bits(static_cast<std::int32_t>(p.getDisplayOrientationProperty()));
    hash ^= Bits(static_cast<std::int32_t>(p.getPresentationIntervalProperty()));
    hash ^= Bits(static_cast<std::int32_t>(p.getRenderTargetUsageProperty()));
    hash ^= static_cast<std::uint32_t>(p.getDeviceWindowHandleProperty());
    hash ^= p.getIsFullScreenProperty() ? 1u : 0u;
    return static_cast<std::int32_t>(hash);
}

const std::string& GraphicsDeviceInformation::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.GraphicsDeviceInformation";
    return name;
}

}  // namespace Microsoft::Xna::Framework
