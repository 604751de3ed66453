#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Platform {

struct ClipboardOffer {
    std::string MimeType;
    std::vector<std::uint8_t> Data;
};

// Clipboard text, and data offered under MIME types where the clipboard supports it.
class IPlatformClipboard {
public:
    virtual ~IPlatformClipboard() = default;

    virtual bool HasText() const = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual std::vector<std::string> GetMimeTypes() const;
    virtual bool HasData(const std::string& mimeType) const;
    virtual std::vector<std::uint8_t> GetData(const std::string& mimeType) const;
    // Without data support: PlatformNotSupportedException for ClipboardData.
    virtual void SetData(const std::vector<ClipboardOffer>& offers);
};

}  // namespace VRA::Platform
