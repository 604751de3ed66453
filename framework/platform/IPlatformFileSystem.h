#pragma once

#include "framework/platform/UserFolder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Platform {

// The host's folders and whole-file loads. Paths are UTF-8 text.
class IPlatformFileSystem {
public:
    virtual ~IPlatformFileSystem() = default;

    // The program's base folder, ending with "/".
    virtual std::string GetBasePath() const = 0;
    // The per-user folder for the application's preferences, created when
    // missing, ending with "/".
    virtual std::string GetPreferencesPath(const std::string& organisation, const std::string& application) const = 0;
    // Ends with a separator; empty when the user has no such folder.
    virtual std::string GetUserFolder(UserFolder folder) const = 0;
    // Replace `bytes` with the whole file and answer true; answer false and
    // leave `bytes` alone when the file cannot be read. Never throw.
    virtual bool TryLoadFile(const std::string& path, std::vector<std::uint8_t>& bytes) const = 0;
    virtual bool TryLoadFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes) const = 0;
    // Creates missing parents too; an existing folder is no error.
    virtual void CreateDirectory(const std::string& path) = 0;
};

}  // namespace VRA::Platform
