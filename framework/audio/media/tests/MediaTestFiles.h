#pragma once

#include "framework/platform/TitlePathRegistry.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace VRA::Internal::Media::Testing {

// A fresh folder under the system's temporary folder, removed when the test ends.
class MediaTempFolder {
public:
    MediaTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vra-media-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        root_ = pattern;
    }
    MediaTempFolder(const MediaTempFolder&) = delete;
    MediaTempFolder& operator=(const MediaTempFolder&) = delete;
    ~MediaTempFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    // Writes the bytes at a path below the folder, making its folders; returns the full path.
    std::string write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const
    {
        const std::filesystem::path path = root_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + path.string());
        }
        return path.string();
    }

    std::string path(const std::string& relativePath) const { return (root_ / relativePath).string(); }

private:
    std::filesystem::path root_;
};

// Publishes a title path for one test and puts the earlier one back.
class ScopedMediaTitlePath {
public:
    explicit ScopedMediaTitlePath(std::string path) : previous_(VRA::Internal::TryGetTitlePath())
    {
        VRA::Internal::SetTitlePath(std::move(path));
    }
    ScopedMediaTitlePath(const ScopedMediaTitlePath&) = delete;
    ScopedMediaTitlePath& operator=(const ScopedMediaTitlePath&) = delete;
    ~ScopedMediaTitlePath() { VRA::Internal::SetTitlePath(previous_.value_or("")); }

private:
    std::optional<std::string> previous_;
};

}  // namespace VRA::Internal::Media::Testing
