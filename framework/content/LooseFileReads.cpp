#include "framework/content/LooseFileReads.h"

#include "framework/content/ContentLoadException.h"
#include "framework/platform/NativePaths.h"

#include <fstream>

namespace Microsoft::Xna::Framework::Content::detail {

namespace {

// Sized from the open stream, so that a file larger than the limit is refused
// before any of it is read; a short read (an input error, a folder, a file cut
// meanwhile) is reported instead of returning part of the file.
template <typename Bytes>
Bytes ReadWholeFile(const std::string& path, std::ios::openmode mode, const std::string& openFailure)
{
    std::ifstream in(VRA::Internal::PathFromUtf8(path), mode | std::ios::ate);
    if (!in.is_open()) {
        throw ContentLoadException(openFailure + path);
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        throw ContentLoadException("Cannot read file: " + path);
    }
    if (static_cast<std::uintmax_t>(size) > kLooseFileLimit) {
        throw ContentLoadException("File exceeds the " + std::to_string(kLooseFileLimit) + "-byte limit: " + path);
    }
    in.seekg(0);
    Bytes bytes(static_cast<std::size_t>(size), 0);
    if (size > 0) {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    }
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
        throw ContentLoadException("Cannot read file: " + path);
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> ReadBinaryFile(const std::string& path)
{
    return ReadWholeFile<std::vector<std::uint8_t>>(path, std::ios::binary, "Cannot open binary file: ");
}

std::string ReadTextFile(const std::string& path)
{
    return ReadWholeFile<std::string>(path, std::ios::in, "Cannot open file: ");
}

}  // namespace Microsoft::Xna::Framework::Content::detail
