#pragma once

#include "framework/platform/IPlatformFileSystem.h"

namespace VRA::Platform::Sdl3 {

class Sdl3FileSystem final : public IPlatformFileSystem {
public:
    std::string GetBasePath() const override;
    std::string GetPreferencesPath(const std::string& organisation, const std::string& application) const override;
    // Pictures for UserFolder 1, music for anything else.
    std::string GetUserFolder(UserFolder folder) const override;
    bool TryLoadFile(const std::string& path, std::vector<std::uint8_t>& bytes) const override;
    bool TryLoadFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes) const override;
    void CreateDirectory(const std::string& path) override;
};

}  // namespace VRA::Platform::Sdl3
