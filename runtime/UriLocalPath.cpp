#include "runtime/Uri.h"

#include "runtime/AsciiText.h"
#include "runtime/UriDetail.h"

#include <algorithm>
#include <cstdint>

namespace System {

namespace detail {

namespace {

// Drops the last segment of `output` together with the "/" before it.
void removeLastSegment(std::string& output)
{
    const std::size_t slash = output.rfind('/');
    output.erase(slash == std::string::npos ? 0 : slash);
}

}  // namespace

std::string removeDotSegments(std::string_view path)
{
    std::string output;
    std::string_view input = path;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            output += '/';
            input = {};
        } else if (input.starts_with("/../")) {
            input.remove_prefix(3);
            removeLastSegment(output);
        } else if (input == "/..") {
            removeLastSegment(output);
            output += '/';
            input = {};
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            const std::size_t end = input.find('/', 1);
            const std::size_t length = end == std::string_view::npos ? input.size() : end;
            output.append(input.substr(0, length));
            input.remove_prefix(length);
        }
    }
    return output;
}

}  // namespace detail

namespace {

bool isEscapeAt(std::string_view text, std::size_t at)
{
    return text.size() - at >= 3 && text[at] == '%' && detail::AsciiHexDigitValue(text[at + 1]) >= 0
        && detail::AsciiHexDigitValue(text[at + 2]) >= 0;
}

// Decodes a run of escapes only where it spells one whole well-formed UTF-8
// character; anything else is copied as written.
std::string percentDecode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::string bytes;
        for (std::size_t escape = at; bytes.size() < 4 && escape < text.size() && isEscapeAt(text, escape);
             escape += 3) {
            bytes += static_cast<char>(
                detail::AsciiHexDigitValue(text[escape + 1]) * 16 + detail::AsciiHexDigitValue(text[escape + 2]));
        }
        std::size_t length = 0;
        if (!bytes.empty()) {
            length = static_cast<unsigned char>(bytes[0]) < 0x80 ? 1 : detail::wellFormedUtf8Length(bytes, 0, 0x80);
        }
        if (length == 0) {
            decoded += text[at];
            ++at;
            continue;
        }
        decoded.append(bytes, 0, length);
        at += 3 * length;
    }
    return decoded;
}

void replaceAll(std::string& text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
}

}  // namespace

std::string Uri::getLocalPathProperty() const
{
    const bool isFile = getIsFileProperty();
    const bool driveText = isFile && isDriveText();
    std::string path = driveText ? absoluteUri_ : absolutePath_;
    std::string host = host_;
    bool drivePath = false;

    if (isFile) {
        if (host.empty() && path.starts_with("//")) {
            // A server named inside the path: "//server/share/file".
            const std::size_t nameStart = path.find_first_not_of('/');
            if (nameStart != std::string::npos) {
                const std::size_t nameEnd = path.find('/', nameStart);
                host = path.substr(nameStart, nameEnd - nameStart);
                path = nameEnd == std::string::npos ? std::string("/") : path.substr(nameEnd);
            }
        }
        if (path.starts_with('/') && detail::isDriveForm(std::string_view(path).substr(1))) {
            path.erase(0, 1);
        }
        drivePath = detail::isDriveForm(path);
    }
    const bool unc = isFile && !host.empty();
    const bool slashForm = hasSlashForm();

    if (isFile || slashForm) {
        replaceAll(path, '\\', '/');
    }
    if (!driveText) {
        path = percentDecode(path);
    }
    if (isFile) {
        replaceAll(path, '\\', '/');
    }

    if (drivePath) {
        path = std::string(1, path[0]) + ":" + detail::removeDotSegments(std::string_view(path).substr(2));
        if (unc) {
            // The share is the drive itself: \\server\C:\dir.
            path = "//" + detail::ToAsciiLower(host) + "/" + path;
        }
        replaceAll(path, '/', '\\');
        return path;
    }
    if (isFile || slashForm) {
        path = detail::removeDotSegments(path);
        if (unc) {
            path = "//" + detail::ToAsciiLower(host) + path;
            replaceAll(path, '/', '\\');
        }
        return path;
    }
    if (detail::ToAsciiLower(scheme_) == "mailto") {
        const std::size_t slash = path.find('/');
        path = slash == std::string::npos ? std::string() : path.substr(slash);
    }
    return path;
}

}  // namespace System
