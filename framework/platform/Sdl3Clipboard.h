#pragma once

#include "framework/platform/IPlatformClipboard.h"

#include <cstddef>

namespace VRA::Platform::Sdl3 {

class Sdl3Clipboard final : public IPlatformClipboard {
public:
    bool HasText() const override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    std::vector<std::string> GetMimeTypes() const override;
    bool HasData(const std::string& mimeType) const override;
    std::vector<std::uint8_t> GetData(const std::string& mimeType) const override;
    void SetData(const std::vector<ClipboardOffer>& offers) override;

    // SDL's callbacks over the copy of the offers that SDL owns once data is offered.
    static const void* ServeClipboardOffer(void* copy, const char* mimeType, std::size_t* size);
    static void ReleaseClipboardOffers(void* copy);
    // A heap copy of the offers, in the form the callbacks above take.
    static void* CopyOffers(const std::vector<ClipboardOffer>& offers);
};

// The X11-style selection of the last highlighted text; text only.
class Sdl3PrimarySelection final : public IPlatformClipboard {
public:
    bool HasText() const override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;
};

}  // namespace VRA::Platform::Sdl3
