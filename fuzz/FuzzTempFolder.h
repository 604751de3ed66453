#pragma once

#include <filesystem>

namespace VRA::Fuzz {

// A fresh folder below the system's temporary folder, removed with everything
// in it when the object goes. Targets that must touch the disk stay inside it.
class FuzzTempFolder {
public:
    FuzzTempFolder();
    FuzzTempFolder(const FuzzTempFolder&) = delete;
    FuzzTempFolder& operator=(const FuzzTempFolder&) = delete;
    ~FuzzTempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace VRA::Fuzz
