#include "framework/platform/StandardFileSystem.h"

#include "framework/platform/NativePaths.h"
#include "framework/platform/PlatformException.h"
#include "framework/platform/RegularFileReader.h"
#include "runtime/EnvironmentVariable.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

namespace VRA::Platform::Common {

namespace {

namespace fs = std::filesystem;


std::string withTrailingSlash(std::string text)
{
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    return text;
}

// False on any failure, with `bytes` untouched.
bool readWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes)
{
    VRA::Internal::RegularFileReader reader(path);
    if (reader.getRefusal() != VRA::Internal::RegularFileReader::Refusal::None) {
        return false;
    }
    std::vector<std::uint8_t> loaded(static_cast<std::size_t>(reader.getSize()));
    if (!reader.ReadInto(loaded.data())) {
        return false;
    }
    bytes = std::move(loaded);
    return true;
}

// The folder a key of "user-dirs.dirs" names, with a trailing separator;
// empty when HOME is unset, the file is missing or the key absent.
std::string ReadXdgUserFolder(const std::string& name)
{
    const std::optional<std::string> home = System::detail::NonEmptyEnvironmentVariable("HOME");
    if (!home) {
        return {};
    }
    const std::optional<std::string> configHome = System::detail::NonEmptyEnvironmentVariable("XDG_CONFIG_HOME");
    const std::string settings = (configHome ? *configHome : *home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(settings);
    if (!in) {
        return {};
    }
    const std::string prefix = name + "=\"";
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > prefix.size() && line.compare(0, prefix.size(), prefix) == 0 && line.back() == '"') {
            std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
            if (value.compare(0, 5, "$HOME") == 0) {
                value = *home + value.substr(5);
            }
            if (!value.empty() && value.back() != '/' && value.back() != '\\') {
                value += '/';
            }
            return value;
        }
    }
    return {};
}

}  // namespace

std::string StandardFileSystem::GetBasePath() const
{
    return withTrailingSlash(VRA::Internal::PathToGenericUtf8(fs::current_path()));
}

std::string StandardFileSystem::GetPreferencesPath(const std::string& organisation, const std::string& application) const
{
    const char* operation = "FileSystem::GetPreferencesPath";
    fs::path configHome;
    if (const auto configured = System::detail::NonEmptyEnvironmentVariable("XDG_CONFIG_HOME")) {
        configHome = VRA::Internal::PathFromUtf8(*configured);
    } else if (const auto home = System::detail::NonEmptyEnvironmentVariable("HOME")) {
        configHome = VRA::Internal::PathFromUtf8(*home) / ".config";
    } else {
        throw PlatformException(operation, "neither XDG_CONFIG_HOME nor HOME names a folder");
    }
    const fs::path folder =
        configHome / VRA::Internal::PathFromUtf8(organisation) / VRA::Internal::PathFromUtf8(application);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw PlatformException(operation, error.message());
    }
    return withTrailingSlash(VRA::Internal::PathToGenericUtf8(folder));
}

std::string StandardFileSystem::GetUserFolder(UserFolder folder) const
{
    switch (folder) {
    case UserFolder::Music:
        return ReadXdgUserFolder("XDG_MUSIC_DIR");
    case UserFolder::Pictures:
        return ReadXdgUserFolder("XDG_PICTURES_DIR");
    }
    return {};
}

bool StandardFileSystem::TryLoadFile(const std::string& path, std::vector<std::uint8_t>& bytes) const
{
    try {
        return readWholeFile(VRA::Internal::PathFromUtf8(path), bytes);
    } catch (const std::exception&) {
        return false;
    }
}

bool StandardFileSystem::TryLoadFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes) const
{
    return TryLoadStandardFileIgnoringCase(path, bytes);
}

void StandardFileSystem::CreateDirectory(const std::string& path)
{
    const std::string operation = "FileSystem::CreateDirectory(" + path + ")";
    fs::path native;
    try {
        native = VRA::Internal::PathFromUtf8(path);
    } catch (const std::exception&) {
        throw PlatformException(operation, "the path is not valid UTF-8");
    }
    std::error_code error;
    fs::create_directories(native, error);
    if (error) {
        throw PlatformException(operation, error.message());
    }
}

bool TryLoadStandardFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    try {
        return readWholeFile(VRA::Internal::ResolveExistingNativePath(VRA::Internal::PathFromUtf8(path)), bytes);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace VRA::Platform::Common
