#include "runtime/Uri.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/AsciiText.h"
#include "runtime/LittleEndian.h"
#include "runtime/UriDetail.h"

#include <algorithm>
#include <cstdint>

namespace System {

namespace {

// The directory of `basePath` followed by `referencePath` (RFC 3986 5.2.3).
std::string mergePaths(const std::string& basePath, const std::string& referencePath, bool slashForm)
{
    if (referencePath.starts_with('/')) {
        return referencePath;
    }
    const std::size_t slash = basePath.rfind('/');
    if (slash == std::string::npos) {
        return (slashForm ? "/" : "") + referencePath;
    }
    return basePath.substr(0, slash + 1) + referencePath;
}

// MurmurHash64A; the sums wrap in unsigned arithmetic by design.
std::uint64_t murmurHash64(const std::string& key, std::uint64_t seed)
{
    constexpr std::uint64_t m = 0xC6A4A7935BD1E995ULL;
    constexpr int r = 47;
    const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
    const std::size_t length = key.size();

    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(length) * m);
    const std::size_t wholeBlocks = length / 8;
    for (std::size_t block = 0; block < wholeBlocks; ++block) {
        std::uint64_t d = detail::readLittleEndian(bytes + block * 8, 8);
        d *= m;
        d ^= d >> r;
        d *= m;
        h ^= d;
        h *= m;
    }
    const std::size_t remaining = length % 8;
    if (remaining != 0) {
        h ^= detail::readLittleEndian(bytes + wholeBlocks * 8, remaining);
        h *= m;
    }
    h ^= h >> r;
    h *= m;
    h ^= h >> r;
    return h;
}

}  // namespace

Uri::Uri(const Uri& baseUri, const std::string& relative)
{
    if (!baseUri.isAbsoluteUri_) {
        throw ArgumentOutOfRangeException("baseUri");
    }
    if (relative.empty()) {
        *this = baseUri;
        return;
    }
    if (detail::schemeEndIndex(relative) != std::string::npos) {
        parse(relative);
        return;
    }
    parse(baseUri.resolutionText(relative));
}

// The target as text, for the parser to split; dot segments of the merged path
// are removed on the way.
std::string Uri::resolutionText(const std::string& relative) const
{
    if (relative.starts_with("//")) {
        return scheme_ + ":" + relative;
    }
    const std::size_t cut = relative.find_first_of("?#");
    const std::string referencePath = relative.substr(0, cut);
    const std::string suffix = cut == std::string::npos ? std::string() : relative.substr(cut);

    if (isDriveText()) {
        // Stays a drive path: the drive and its separator, then the merged path.
        std::string basePath = absoluteUri_.substr(2);
        std::replace(basePath.begin(), basePath.end(), '\\', '/');
        const std::string path =
            referencePath.empty() ? basePath : detail::removeDotSegments(mergePaths(basePath, referencePath, true));
        return absoluteUri_.substr(0, 2) + path + suffix;
    }

    const bool slashForm = hasSlashForm();
    std::string prefix = scheme_ + ":";
    if (slashForm) {
        prefix += "//";
        if (!userInfo_.empty()) {
            prefix += userInfo_ + "@";
        }
        prefix += host_;
        if (port_ != -1 && port_ != defaultPortForScheme(scheme_)) {
            prefix += ":" + std::to_string(port_);
        }
    }
    if (referencePath.empty()) {
        // A new query replaces the old one; a lone fragment keeps it.
        return prefix + absolutePath_ + (suffix.starts_with('#') ? query_ : std::string()) + suffix;
    }
    return prefix + detail::removeDotSegments(mergePaths(absolutePath_, referencePath, slashForm)) + suffix;
}

std::string Uri::GetLeftPart(UriPartial part) const
{
    throwIfRelative();
    const int partNumber = static_cast<int>(part);
    if (partNumber < 0 || partNumber > 3) {
        throw ArgumentException(
            "The subcomponent, " + std::to_string(partNumber) + ", of this uri is not valid.", "part");
    }
    // "scheme://" with nothing after it has an empty authority and is written without "//".
    const bool slashForm = hasSlashForm() && absoluteUri_.size() > scheme_.size() + 3;
    const std::string prefix = scheme_ + (slashForm ? "://" : ":");
    if (part == UriPartial::Scheme) {
        return prefix;
    }
    std::string authority;
    if (!host_.empty()) {
        authority = (userInfo_.empty() ? std::string() : userInfo_ + "@") + getAuthorityProperty();
    }
    if (part == UriPartial::Authority) {
        return host_.empty() ? std::string() : prefix + authority;
    }
    const std::string path = prefix + authority + absolutePath_;
    return part == UriPartial::Path ? path : path + query_;
}

std::string Uri::identityKey() const
{
    constexpr char separator = '\x01';
    if (!isAbsoluteUri_) {
        return std::string(1, separator) + "relative" + separator + absoluteUri_;
    }
    const std::string scheme = detail::ToAsciiLower(scheme_);
    int port = port_;
    if (port == -1) {
        port = defaultPortForScheme(scheme);
    }
    return scheme + separator + detail::ToAsciiLower(host_) + separator + std::to_string(port) + separator
        + absolutePath_ + separator + query_;
}

int Uri::GetHashCode() const
{
    return static_cast<int>(static_cast<std::uint32_t>(murmurHash64(identityKey(), 0xC70F6907ULL)));
}

bool Uri::operator==(const Uri& other) const
{
    return isAbsoluteUri_ == other.isAbsoluteUri_ && identityKey() == other.identityKey();
}

bool Uri::operator!=(const Uri& other) const
{
    return !(*this == other);
}

}  // namespace System
