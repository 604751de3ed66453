#include "runtime/Uri.h"

#include "runtime/ArgumentException.h"
#include "runtime/AsciiText.h"
#include "runtime/FormatSpecifier.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/UriDetail.h"
#include "runtime/UriFormatException.h"

#include <array>
#include <utility>

namespace System {

namespace detail {

namespace {

bool isSchemeCharacter(char c)
{
    return detail::isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

bool isDriveForm(std::string_view text)
{
    return text.size() >= 3 && detail::isAsciiLetter(text[0]) && (text[1] == ':' || text[1] == '|')
        && (text[2] == '/' || text[2] == '\\');
}

std::size_t schemeEndIndex(std::string_view text)
{
    if (text.empty() || !detail::isAsciiLetter(text[0])) {
        return std::string_view::npos;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ':') {
            return i;
        }
        if (!isSchemeCharacter(text[i])) {
            break;
        }
    }
    return std::string_view::npos;
}


}  // namespace detail

namespace {

constexpr const char* invalidPort = "Invalid URI: Invalid port specified.";

std::string trimUriBlanks(const std::string& text)
{
    constexpr const char* blanks = " \t\n\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Moves the text from the first `mark` on out of `text` and returns it.
std::string cutFrom(std::string& text, char mark)
{
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) {
        return std::string();
    }
    std::string tail = text.substr(at);
    text.erase(at);
    return tail;
}

// Digits only, at most 65535; leading zeros are fine and long inputs cannot overflow.
int parsePort(std::string_view text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            throw UriFormatException(invalidPort);
        }
        value = value * 10 + (c - '0');
        if (value > 65535) {
            throw UriFormatException(invalidPort);
        }
    }
    return value;
}

void checkBracketedHost(std::string_view authority)
{
    if (authority.empty() || authority[0] != '[') {
        return;
    }
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1
        || (close != authority.size() - 1 && authority[close + 1] != ':')) {
        throw UriFormatException("Invalid URI: An invalid IPv6 address was specified.");
    }
}

void throwIfRelativeNotAllowed(const Uri& uri, UriKind kind)
{
    if (kind == UriKind::Absolute && !uri.getIsAbsoluteUriProperty()) {
        throw UriFormatException("URI must be absolute");
    }
    if (kind == UriKind::Relative && uri.getIsAbsoluteUriProperty()) {
        throw UriFormatException("URI must be relative");
    }
}

void throwIfKindInvalid(UriKind kind)
{
    if (static_cast<unsigned>(kind) > 2) {
        throw ArgumentException("The value '" + std::to_string(static_cast<int>(kind))
                + "' is not valid for this usage of the type UriKind.",
            "uriKind");
    }
}

}  // namespace

Uri::Uri(const std::string& text)
    : Uri(text, UriKind::Absolute)
{
}

Uri::Uri(const std::string& text, const UriCreationOptions&)
    : Uri(text, UriKind::Absolute)
{
}

Uri::Uri(const std::string& text, UriKind kind)
{
    throwIfKindInvalid(kind);
    parse(text);
    throwIfRelativeNotAllowed(*this, kind);
}

bool Uri::TryCreate(const std::string& text, UriKind kind, std::shared_ptr<Uri>& result)
{
    try {
        result = std::make_shared<Uri>(text, kind);
        return true;
    } catch (...) {
        result.reset();
        return false;
    }
}

bool Uri::TryCreate(const std::string& text, const UriCreationOptions&, std::shared_ptr<Uri>& result)
{
    return TryCreate(text, UriKind::Absolute, result);
}

int Uri::defaultPortForScheme(const std::string& scheme)
{
    struct SchemePort {
        std::string_view scheme;
        int port;
    };
    static constexpr std::array<SchemePort, 11> ports{{
        {"ws", 80},
        {"wss", 443},
        {"ftp", 21},
        {"http", 80},
        {"https", 443},
        {"nntp", 119},
        {"ldap", 389},
        {"gopher", 70},
        {"mailto", 25},
        {"telnet", 23},
        {"net.tcp", 808},
    }};
    for (const SchemePort& entry : ports) {
        if (entry.scheme == scheme) {
            return entry.port;
        }
    }
    return -1;
}

void Uri::parse(const std::string& text)
{
    const std::string trimmed = trimUriBlanks(text);
    if (trimmed.empty()) {
        isAbsoluteUri_ = false;
        absoluteUri_ = text;
        absolutePath_ = text;
        return;
    }
    if (detail::isDriveForm(trimmed)) {
        scheme_ = "file";
        absoluteUri_ = trimmed;
        absolutePath_ = trimmed;
        return;
    }
    const std::size_t colon = detail::schemeEndIndex(trimmed);
    if (colon == std::string::npos) {
        parseRelativeReference(trimmed);
    } else if (trimmed.compare(colon + 1, 2, "//") == 0) {
        parseAuthorityForm(trimmed, colon);
    } else if (detail::ToAsciiLower(std::string_view(trimmed).substr(0, colon)) == "file") {
        // A file scheme counts only as a drive path or followed by "//".
        parseRelativeReference(trimmed);
    } else {
        parseOpaqueForm(trimmed, colon);
    }
}

void Uri::parseRelativeReference(const std::string& text)
{
    isAbsoluteUri_ = false;
    absoluteUri_ = text;
    std::string rest = text;
    fragment_ = cutFrom(rest, '#');
    query_ = cutFrom(rest, '?');
    absolutePath_ = std::move(rest);
}

void Uri::parseAuthorityForm(const std::string& text, std::size_t colon)
{
    scheme_ = text.substr(0, colon);
    std::string rest = text.substr(colon + 3);
    fragment_ = cutFrom(rest, '#');
    query_ = cutFrom(rest, '?');

    const std::size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    absolutePath_ = slash == std::string::npos ? std::string("/") : rest.substr(slash);

    const std::size_t at = authority.find('@');
    if (at != std::string::npos) {
        userInfo_ = authority.substr(0, at);
        authority.erase(0, at + 1);
    }
    checkBracketedHost(authority);

    const std::size_t portColon = authority.rfind(':');
    const std::size_t lastBracket = authority.rfind(']');
    const bool hasPort =
        portColon != std::string::npos && (lastBracket == std::string::npos || lastBracket < portColon);
    if (hasPort) {
        host_ = authority.substr(0, portColon);
        const std::string_view portText = std::string_view(authority).substr(portColon + 1);
        port_ = portText.empty() ? defaultPortForScheme(scheme_) : parsePort(portText);
    } else {
        host_ = std::move(authority);
        port_ = defaultPortForScheme(scheme_);
    }

    const bool badHost = host_.empty() ? port_ != -1 : host_[0] != '[' && !detail::hostCharactersAreValid(host_);
    if (badHost) {
        throw UriFormatException("Invalid URI: The hostname could not be parsed.");
    }
    absoluteUri_ = text;
}

void Uri::parseOpaqueForm(const std::string& text, std::size_t colon)
{
    scheme_ = text.substr(0, colon);
    std::string rest = text.substr(colon + 1);
    fragment_ = cutFrom(rest, '#');
    query_ = cutFrom(rest, '?');
    absolutePath_ = std::move(rest);
    port_ = defaultPortForScheme(scheme_);
    absoluteUri_ = text;
}

bool Uri::isDriveText() const
{
    return isAbsoluteUri_ && detail::isDriveForm(absoluteUri_);
}

// A drive text never has the slash form: its scheme is not part of its text.
bool Uri::hasSlashForm() const
{
    return !isDriveText() && scheme_.size() <= absoluteUri_.size()
        && absoluteUri_.compare(scheme_.size(), 3, "://") == 0;
}

void Uri::throwIfRelative() const
{
    if (!isAbsoluteUri_) {
        throw InvalidOperationException("This operation is not supported for a relative URI.");
    }
}

const std::string& Uri::getAbsoluteUriProperty() const
{
    return absoluteUri_;
}

const std::string& Uri::getSchemeProperty() const
{
    return scheme_;
}

const std::string& Uri::getUserInfoProperty() const
{
    return userInfo_;
}

const std::string& Uri::getHostProperty() const
{
    return host_;
}

int Uri::getPortProperty() const
{
    return port_;
}

const std::string& Uri::getAbsolutePathProperty() const
{
    return absolutePath_;
}

const std::string& Uri::getQueryProperty() const
{
    return query_;
}

const std::string& Uri::getFragmentProperty() const
{
    return fragment_;
}

bool Uri::getIsAbsoluteUriProperty() const
{
    return isAbsoluteUri_;
}

std::string Uri::ToString() const
{
    return absoluteUri_;
}

std::string Uri::getPathAndQueryProperty() const
{
    return absolutePath_ + query_;
}

std::string Uri::getAuthorityProperty() const
{
    if (port_ == -1 || port_ == defaultPortForScheme(scheme_)) {
        return host_;
    }
    return host_ + ":" + std::to_string(port_);
}

bool Uri::getIsFileProperty() const
{
    throwIfRelative();
    return detail::ToAsciiLower(scheme_) == "file";
}

bool Uri::getIsLoopbackProperty() const
{
    const std::string host = detail::ToAsciiLower(host_);
    return host == "localhost" || host == "127.0.0.1" || host == "loopback" || host == "[::1]";
}

}  // namespace System
