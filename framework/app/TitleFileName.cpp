#include "framework/app/TitleFileName.h"

#include "framework/platform/NativePaths.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/Uri.h"
#include "runtime/UriFormatException.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace VRA::Internal {

namespace {

const char* const invalidNameMessage = "The title file name must be a valid relative path.";

// The longest relative URI, in UTF-16 code units, that the title rules accept.
constexpr std::size_t maximumUriLength = 65519;

void CollapseCurrentFolderReferences(std::string& name)
{
    std::size_t at = 0;
    while ((at = name.find("/./", at)) != std::string::npos) {
        name.replace(at, 3, "/");
        ++at;  // the inserted "/" never starts another match
    }
    while (name.size() > 1 && name.starts_with("./")) {
        name.erase(0, 2);
    }
    if (name.size() <= 1) {
        return;
    }
    while (name.size() > 1 && name.ends_with("/.")) {
        if (name == "/.") {
            name = "/";
        } else {
            name.erase(name.size() - 2);
        }
    }
}

// Index just past the last "/" before `index`, or 0 when there is none.
std::size_t StartOfComponentBefore(const std::string& name, std::size_t index)
{
    if (index == 0) {
        return 0;
    }
    const std::size_t slash = name.rfind('/', index - 1);
    return slash == std::string::npos ? 0 : slash + 1;
}

// "x/../" folds away with its folder; a leading "/../" never does.
void CollapseParentReferences(std::string& name)
{
    if (name.size() <= 1) {
        return;
    }
    std::size_t from = 1;
    std::size_t at = 0;
    while ((at = name.find("/../", from)) != std::string::npos) {
        const std::size_t start = StartOfComponentBefore(name, at);
        name.erase(start, at + 4 - start);
        from = std::max<std::size_t>(start, 2) - 1;
    }
    if (name.size() > 3 && name.ends_with("/..")) {
        name.resize(StartOfComponentBefore(name, name.size() - 3));
    }
}

bool IsRelativeInsideTitle(std::string_view name)
{
    if (name.find_first_of("\"*:<>?|") != std::string_view::npos || name.starts_with("/")) {
        return false;
    }
    return name != ".." && !name.starts_with("../") && name.find("/../") == std::string_view::npos
        && !name.ends_with("/..");
}

std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    std::size_t at = 0;
    std::uint32_t scalar = 0;
    while (at < utf8.size() && System::detail::DecodeUtf8Scalar(utf8, at, scalar)) {
        units += scalar > 0xFFFF ? 2 : 1;
    }
    return units;
}

void RequireUsableRelativeUri(const std::string& name)
{
    try {
        PathFromUtf8(name);
        if (Utf16Length(name) > maximumUriLength) {
            throw System::UriFormatException("The title URI exceeds the XNA4 length limit.");
        }
        const System::Uri uri(name, System::UriKind::Relative);
    } catch (...) {
        throw System::ArgumentException(invalidNameMessage, std::current_exception());
    }
}

}  // namespace

std::string CleanTitleFileName(std::string_view name)
{
    std::string cleaned(name);
    std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
    CollapseCurrentFolderReferences(cleaned);
    CollapseParentReferences(cleaned);
    if (cleaned == ".") {
        cleaned.clear();
    }
    return cleaned;
}

std::string RequireTitleFileName(std::string_view name)
{
    if (name.empty()) {
        throw System::ArgumentNullException("name");
    }
    std::string cleaned = CleanTitleFileName(name);
    if (!IsRelativeInsideTitle(cleaned)) {
        throw System::ArgumentException(invalidNameMessage);
    }
    RequireUsableRelativeUri(cleaned);
    return cleaned;
}

}  // namespace VRA::Internal
