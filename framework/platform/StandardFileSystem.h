#pragma once

#include "framework/platform/IPlatformFileSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Platform::Common {

// The file-system service on the standard library and the environment alone.
// Preferences live in the user's configuration home ($XDG_CONFIG_HOME, else
// ~/.config), user folders come from its "user-dirs.dirs".
class StandardFileSystem : public IPlatformFileSystem {
public:
    std::string GetBasePath() const override;
    std::string GetPreferencesPath(const std::string& organisation, const std::string& application) const override;
    std::string GetUserFolder(UserFolder folder) const override;
    bool TryLoadFile(const std::string& path, std::vector<std::uint8_t>& bytes) const override;
    bool TryLoadFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes) const override;
    void CreateDirectory(const std::string& path) override;
};

// Loads the file, or the one file whose path differs from it only in the case
// of the letters A to Z. Never throws.
bool TryLoadStandardFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace VRA::Platform::Common
