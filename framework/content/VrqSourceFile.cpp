#include "framework/content/VrqSourceFile.h"

#include "framework/content/ContentLoadException.h"
#include "framework/content/ContentManager.h"
#include "framework/content/ContentRoot.h"
#include "framework/platform/NativePaths.h"

#include <filesystem>
#include <system_error>

namespace VRA::Internal {

namespace {

using Microsoft::Xna::Framework::Content::ContentLoadException;

[[noreturn]] void RefuseSourceFile(const std::string& descriptorPath, const std::string& reason)
{
    throw ContentLoadException("ContentManager: '" + descriptorPath + "' " + reason);
}

std::string QuotedSourceFile(const std::string& sourceFile)
{
    return "('" + sourceFile + "')";
}

bool StartsWithPath(const std::filesystem::path& candidate, const std::filesystem::path& root)
{
    auto candidatePart = candidate.begin();
    for (const std::filesystem::path& rootPart : root) {
        if (candidatePart == candidate.end() || *candidatePart != rootPart) {
            return false;
        }
        ++candidatePart;
    }
    return true;
}

// With the letter-case repair of the resolver, which would otherwise reach a
// "Rock.png.VRQ" that an exact test misses on a case-sensitive file system.
bool ResolverWouldFind(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::status(ResolveExistingNativePath(path), error)) && !error;
}

std::filesystem::path AssetNamePath(const std::filesystem::path& canonicalCandidate,
    const std::filesystem::path& canonicalRoot, const std::filesystem::path& normalCandidate)
{
    std::error_code error;
    std::filesystem::path relative = std::filesystem::relative(canonicalCandidate, canonicalRoot, error);
    return error || relative.empty() ? normalCandidate : relative;
}

}  // namespace

std::string ResolveVrqSourceFileSafely(
    const std::string& descriptorPath, const std::string& contentDirectory, const std::string& sourceFile)
{
    if (sourceFile.empty()) {
        RefuseSourceFile(descriptorPath, "has an empty 'sourceFile' field.");
    }
    const std::filesystem::path source = PathFromUtf8(sourceFile);
    if (source.has_root_name() || source.has_root_directory()) {
        RefuseSourceFile(
            descriptorPath, "has an absolute 'sourceFile' path " + QuotedSourceFile(sourceFile) + ", which is not allowed.");
    }
    const std::filesystem::path candidate = (PathFromUtf8(descriptorPath).parent_path() / source).lexically_normal();
    const std::filesystem::path root
        = contentDirectory.empty() ? std::filesystem::current_path() : PathFromUtf8(contentDirectory);

    std::error_code rootError;
    std::error_code candidateError;
    const std::filesystem::path canonicalRoot = std::filesystem::weakly_canonical(root, rootError);
    const std::filesystem::path canonicalCandidate = std::filesystem::weakly_canonical(candidate, candidateError);
    if (rootError || candidateError) {
        RefuseSourceFile(descriptorPath, "has an unresolvable 'sourceFile' " + QuotedSourceFile(sourceFile) + ".");
    }
    const std::string named = "has a 'sourceFile' " + QuotedSourceFile(sourceFile);
    if (!StartsWithPath(canonicalCandidate, canonicalRoot)) {
        RefuseSourceFile(descriptorPath, named + " that resolves outside the content root, which is not allowed.");
    }
    if (canonicalCandidate.extension() == ".vrq") {
        RefuseSourceFile(descriptorPath, named + " that names another .vrq file; sourceFile chaining is not allowed.");
    }
    std::filesystem::path sibling = canonicalCandidate;
    sibling += ".vrq";
    if (ResolverWouldFind(sibling)) {
        RefuseSourceFile(descriptorPath, named + " that would resolve to a .vrq file ('" + PathToGenericUtf8(sibling)
                + "') via the normal resolver; sourceFile chaining is not allowed.");
    }
    return PathToGenericUtf8(AssetNamePath(canonicalCandidate, canonicalRoot, candidate).lexically_normal());
}

std::string ResolveVrqSourceFileSafely(const Microsoft::Xna::Framework::Content::ContentManager& manager,
    const std::string& descriptorPath, const std::string& sourceFile)
{
    return ResolveVrqSourceFileSafely(descriptorPath, manager.TitleRootedDirectory(), sourceFile);
}

}  // namespace VRA::Internal
