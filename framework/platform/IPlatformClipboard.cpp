#include "framework/platform/IPlatformClipboard.h"

#include "framework/platform/PlatformNotSupportedException.h"

namespace VRA::Platform {

std::vector<std::string> IPlatformClipboard::GetMimeTypes() const
{
    return {};
}

bool IPlatformClipboard::HasData(const std::string&) const
{
    return false;
}

std::vector<std::uint8_t> IPlatformClipboard::GetData(const std::string&) const
{
    return {};
}

void IPlatformClipboard::SetData(const std::vector<ClipboardOffer>&)
{
    throw PlatformNotSupportedException(PlatformCapability::ClipboardData, "this clipboard");
}

}  // namespace VRA::Platform
