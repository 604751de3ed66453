#include "framework/content/ExternalReferencePath.h"

#include "framework/content/ContentLoadException.h"
#include "framework/platform/NativePaths.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Content::detail {

namespace {

std::string WithSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

bool IsRootedReference(const std::string& text)
{
    const bool drive = text.size() >= 2 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))
        && text[1] == ':';
    return (!text.empty() && text.front() == '/') || drive;
}

[[noreturn]] void RefuseReference(const std::string& referringName, const std::string& reference)
{
    throw ContentLoadException("ContentReader::ReadExternalReference(): '" + reference + "' (relative to '"
        + referringName + "') resolves outside the content root.");
}

}  // namespace

std::string ResolveExternalReferencePath(const std::string& referringName, const std::string& reference)
{
    const std::string relative = WithSlashes(reference);
    if (IsRootedReference(relative)) {
        RefuseReference(referringName, reference);
    }
    const std::string referring = WithSlashes(referringName);
    const std::size_t slash = referring.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : referring.substr(0, slash);
    const std::string joined = folder.empty() ? relative : folder + "/" + relative;
    const std::string resolved
        = VRA::Internal::PathToGenericUtf8(VRA::Internal::PathFromUtf8(joined).lexically_normal());
    if (resolved == ".." || resolved.starts_with("../")) {
        RefuseReference(referringName, reference);
    }
    return resolved;
}

}  // namespace Microsoft::Xna::Framework::Content::detail
