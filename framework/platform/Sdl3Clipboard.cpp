#include "framework/platform/Sdl3Clipboard.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/sdl3compat/SdlClipboard.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <memory>

namespace VRA::Platform::Sdl3 {

namespace {

using OfferCopy = std::vector<ClipboardOffer>;

}  // namespace

bool Sdl3Clipboard::HasText() const
{
    return Sdl::HasClipboardText();
}

std::string Sdl3Clipboard::GetText() const
{
    return Sdl::GetClipboardText();
}

void Sdl3Clipboard::SetText(const std::string& text)
{
    if (!Sdl::SetClipboardText(text.c_str())) {
        throw PlatformException("Clipboard::SetText", LastSdlError());
    }
}

std::vector<std::string> Sdl3Clipboard::GetMimeTypes() const
{
    return Sdl::GetClipboardMimeTypes();
}

bool Sdl3Clipboard::HasData(const std::string& mimeType) const
{
    return Sdl::HasClipboardData(mimeType.c_str());
}

std::vector<std::uint8_t> Sdl3Clipboard::GetData(const std::string& mimeType) const
{
    return Sdl::GetClipboardData(mimeType.c_str());
}

void Sdl3Clipboard::SetData(const std::vector<ClipboardOffer>& offers)
{
    if (!Sdl::ClipboardDataSupported()) {
        IPlatformClipboard::SetData(offers);  // refuses like any clipboard without data
        return;
    }
    constexpr const char* operation = "Clipboard::SetData";
    if (Sdl::WasInit(Sdl::INIT_VIDEO) == 0) {
        throw PlatformException(operation, "the Video subsystem is not initialized");
    }
    if (offers.empty()) {
        if (!Sdl::ClearClipboardData()) {
            throw PlatformException(operation, LastSdlError());
        }
        return;
    }
    void* copy = CopyOffers(offers);
    const auto* held = static_cast<const OfferCopy*>(copy);
    std::vector<const char*> mimeTypes;
    for (const ClipboardOffer& offer : *held) {
        mimeTypes.push_back(offer.MimeType.c_str());
    }
    // From here SDL owns the copy, also when it refuses.
    if (!Sdl::SetClipboardData(
            ServeClipboardOffer, ReleaseClipboardOffers, copy, mimeTypes.data(), mimeTypes.size())) {
        throw PlatformException(operation, LastSdlError());
    }
}

void* Sdl3Clipboard::CopyOffers(const std::vector<ClipboardOffer>& offers)
{
    return new OfferCopy(offers);
}

const void* Sdl3Clipboard::ServeClipboardOffer(void* copy, const char* mimeType, std::size_t* size)
{
    *size = 0;
    const auto* offers = static_cast<const OfferCopy*>(copy);
    if (offers == nullptr || mimeType == nullptr) {
        return nullptr;
    }
    for (const ClipboardOffer& offer : *offers) {
        if (offer.MimeType == mimeType) {
            *size = offer.Data.size();
            return offer.Data.data();
        }
    }
    return nullptr;
}

void Sdl3Clipboard::ReleaseClipboardOffers(void* copy)
{
    delete static_cast<OfferCopy*>(copy);
}

bool Sdl3PrimarySelection::HasText() const
{
    return Sdl::HasPrimarySelectionText();
}

std::string Sdl3PrimarySelection::GetText() const
{
    return Sdl::GetPrimarySelectionText();
}

void Sdl3PrimarySelection::SetText(const std::string& text)
{
    if (!Sdl::SetPrimarySelectionText(text.c_str())) {
        throw PlatformException("PrimarySelection::SetText", LastSdlError());
    }
}

}  // namespace VRA::Platform::Sdl3
