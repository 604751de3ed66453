#include "game/worlds/WorldFileWriter.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace OmbrixDravlin::Worlds {
namespace {

constexpr const char* FinishFailedMessage = "Cannot finish writing the world file";

std::string systemErrorText(int error)
{
    return std::strerror(error);
}

}  // namespace

WorldFileWriter::WorldFileWriter(FileSystemCalls calls) : calls_(std::move(calls)) {}

std::filesystem::path WorldFileWriter::temporaryPathOf(const std::filesystem::path& target)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

void WorldFileWriter::replace(const std::filesystem::path& target, std::string_view bytes) const
{
    const std::filesystem::path temporary = temporaryPathOf(target);
    writeDurably(temporary, bytes);
    if (calls_.rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        calls_.unlink(temporary.c_str());
        throw std::runtime_error("Cannot replace the world file: " + systemErrorText(error));
    }
    syncFolderOf(target);
}

void WorldFileWriter::writeDurably(const std::filesystem::path& path, std::string_view bytes) const
{
    const int descriptor = calls_.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        throw std::runtime_error("Cannot open world file for writing");
    }
    bool written = true;
    std::size_t done = 0;
    while (written && done < bytes.size()) {
        const ssize_t count = calls_.write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            written = false;
        }
    }
    // Without the flush a crash soon after the rename can leave an empty file
    // under the world's name.
    written = written && calls_.fsync(descriptor) == 0;
    written = calls_.close(descriptor) == 0 && written;
    if (!written) {
        calls_.unlink(path.c_str());
        throw std::runtime_error(FinishFailedMessage);
    }
}

void WorldFileWriter::syncFolderOf(const std::filesystem::path& target) const
{
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    const int descriptor = calls_.open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0) {
        throw std::runtime_error("Cannot flush the world file's folder: " + systemErrorText(errno));
    }
    int error = 0;
    // Some file systems cannot flush a folder; their renames are not made
    // durable any other way.
    if (calls_.fsync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = errno;
    }
    calls_.close(descriptor);
    if (error != 0) {
        throw std::runtime_error("Cannot flush the world file's folder: " + systemErrorText(error));
    }
}

}  // namespace OmbrixDravlin::Worlds
