#pragma once

#include "game/worlds/FileSystemCalls.h"

#include <filesystem>
#include <string_view>

namespace OmbrixDravlin::Worlds {

// Replaces a world file so that a crash leaves either the old or the new one
// whole: the bytes go to "<name>.tmp", which is flushed to disk before it is
// renamed over the target, and the folder is flushed after the rename.
class WorldFileWriter {
public:
    explicit WorldFileWriter(FileSystemCalls calls = FileSystemCalls::system());

    void replace(const std::filesystem::path& target, std::string_view bytes) const;

    static std::filesystem::path temporaryPathOf(const std::filesystem::path& target);

private:
    void writeDurably(const std::filesystem::path& path, std::string_view bytes) const;
    void syncFolderOf(const std::filesystem::path& target) const;

    FileSystemCalls calls_;
};

}  // namespace OmbrixDravlin::Worlds
