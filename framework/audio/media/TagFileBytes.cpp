#include "framework/audio/media/TagFileBytes.h"

#include "framework/platform/NativePaths.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Media {

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return {};
    }
    const std::streamoff size = file.tellg();
    if (size < 1) {
        return {};
    }
    if (static_cast<std::uint64_t>(size) > MaxTagFileBytes) {
        throw std::length_error("Audio file '" + PathToUtf8(path) + "' holds " + std::to_string(size) +
                                " bytes; tags and pictures are read only from files up to 64 MiB");
    }
    file.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    // A file that shrank since its size was taken must not look zero-filled.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace VRA::Internal::Media
