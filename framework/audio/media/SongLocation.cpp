#include "framework/audio/media/SongLocation.h"

#include "framework/audio/media/MediaResolutionBase.h"
#include "framework/platform/NativePaths.h"
#include "runtime/AsciiText.h"
#include "runtime/InvalidOperationException.h"

#include <filesystem>

namespace Microsoft::Xna::Framework::Media {

namespace {

[[noreturn]] void refuseLocation()
{
    throw System::InvalidOperationException("Only local file URIs are supported for now.");
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string filePathFromFileUri(const std::string& afterScheme)
{
    std::string rest = afterScheme.substr(0, afterScheme.find('#'));
    rest = rest.substr(0, rest.find('?'));
    std::string path;
    if (rest.starts_with("//")) {
        rest.erase(0, 2);
        const std::size_t slash = rest.find('/');
        const std::string authority = rest.substr(0, slash);
        const std::string authorityPath = slash == std::string::npos ? std::string() : rest.substr(slash);
        if (authority.empty() || System::detail::ToAsciiLower(authority) == "localhost") {
            if (authorityPath.empty()) {
                refuseLocation();
            }
            path = PercentDecode(authorityPath);
        } else {
            path = "//" + PercentDecode(authority) + PercentDecode(authorityPath);
        }
    } else if (rest.starts_with('/')) {
        path = PercentDecode(rest);
    } else {
        refuseLocation();
    }
    // "/C:/music/a.ogg" names a drive.
    if (path.size() > 2 && path[0] == '/' && isAsciiLetter(path[1]) && path[2] == ':') {
        path.erase(0, 1);
    }
    return path;
}

std::string filePathFromPlainText(const std::string& text)
{
    if (text.empty() || text.find(':') <= 1) {
        return text;
    }
    std::filesystem::path path;
    try {
        path = VRA::Internal::PathFromUtf8(text);
    } catch (const std::exception&) {
        return text;
    }
    if (path.has_root_name() && path.has_root_directory()) {
        return text;
    }
    return VRA::Internal::PathToGenericUtf8(VRA::Internal::PathFromUtf8(MediaResolutionBase()) / path);
}

}  // namespace

std::string PercentDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && System::detail::AsciiHexDigitValue(text[i + 1]) >= 0 &&
            System::detail::AsciiHexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(System::detail::AsciiHexDigitValue(text[i + 1]) * 16 + System::detail::AsciiHexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string SongFilePathFromLocation(const std::string& location)
{
    const std::size_t colon = location.find(':');
    if (colon == std::string::npos || colon < 2) {
        return filePathFromPlainText(location);
    }
    if (System::detail::ToAsciiLower(location.substr(0, colon)) != "file") {
        refuseLocation();
    }
    return filePathFromFileUri(location.substr(colon + 1));
}

}  // namespace Microsoft::Xna::Framework::Media
