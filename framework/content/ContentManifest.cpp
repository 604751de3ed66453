#include "framework/content/ContentManager.h"

#include "framework/content/XnbTypeReaderTable.h"
#include "framework/platform/NativePaths.h"
#include "runtime/BinaryReader.h"

#include <fstream>
#include <unordered_map>

namespace Microsoft::Xna::Framework::Content {

namespace {

constexpr const char* kManifestProjectFolder = ".vra-contentproj";

bool IsManifestBookkeepingFile(const std::string& fileName)
{
    return fileName == ".vra-content.lock" || fileName == ".vra-content-manifest.json";
}

std::optional<std::vector<std::uint8_t>> ReadManifestXnbFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > ContentManager::kCompiledFileLimit) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

const std::vector<ContentManifestEntry>& ContentManager::GetContentManifest()
{
    if (!manifestLoaded_) {
        RefreshContentManifest();
    }
    return manifest_;
}

// Unreadable folders and files are left out, never reported: the list is an
// offer to applications, and loading never consults it.
void ContentManager::RefreshContentManifest()
{
    const std::optional<std::filesystem::path> root = VRA::Internal::TryPathFromUtf8(TitleRootedDirectory());
    std::error_code error;
    if (!root || !std::filesystem::exists(*root, error) || error) {
        manifest_.clear();
        manifestLoaded_ = true;
        return;
    }
    std::unordered_map<std::string, ContentManifestEntry> found;
    std::filesystem::recursive_directory_iterator walk(
        *root, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
        const std::filesystem::path& path = walk->path();
        const std::string fileName = VRA::Internal::PathToUtf8(path.filename());
        std::error_code statusError;
        if (fileName == kManifestProjectFolder && walk->is_directory(statusError)) {
            walk.disable_recursion_pending();
            continue;
        }
        if (!walk->is_regular_file(statusError) || statusError || IsManifestBookkeepingFile(fileName)) {
            continue;
        }
        const std::filesystem::path relative = path.lexically_relative(*root);
        if (relative.empty()) {
            continue;
        }
        const std::string extension = VRA::Internal::PathToUtf8(path.extension());
        std::string name = VRA::Internal::PathToGenericUtf8(relative);
        name.resize(name.size() - extension.size());
        ContentManifestEntry& entry = found[name];
        entry.assetName = name;
        if (extension == ".xnb") {
            entry.hasXnb = true;
            entry.xnbReaderNames = ScanXnbReaderNames(path);
        } else if (extension == ".vrq") {
            entry.hasVrq = true;
        } else {
            entry.otherExtensions.push_back(extension);
        }
    }
    manifest_.clear();
    manifest_.reserve(found.size());
    for (auto& [name, entry] : found) {
        manifest_.push_back(std::move(entry));
    }
    manifestLoaded_ = true;
}

std::vector<std::string> ContentManager::ScanXnbReaderNames(const std::filesystem::path& path) const
{
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = ReadManifestXnbFile(path);
        if (!bytes) {
            return {};
        }
        const VRA::Internal::Xnb::XnbReadLimits& limits = VRA::Internal::Xnb::DefaultXnbReadLimits();
        const std::string name = VRA::Internal::PathToUtf8(path);
        const auto container = VRA::Internal::Xnb::DecodeXnbContainerBody(*bytes, name, limits, true);
        const std::unique_ptr<System::IO::Stream> body = container.OpenBodyStream();
        System::IO::BinaryReader reader(body.get(), true);
        std::vector<std::string> names;
        for (auto& entry : VRA::Internal::Xnb::ParseXnbTypeReaderTable(reader, name, limits)) {
            names.push_back(std::move(entry.canonicalName));
        }
        return names;
    } catch (...) {
        return {};
    }
}

}  // namespace Microsoft::Xna::Framework::Content
