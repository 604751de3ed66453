#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace VRA::Internal {

// Opens a file for a whole-file read only when it is a regular file no larger
// than MaximumBytes: on Linux a folder opens as a stream of absurd size, a pipe
// would block and a device may never end. Never throws.
class RegularFileReader {
public:
    // The runtime's streams measure in 32 bits, and a bigger request is far
    // more likely a mistake than an asset.
    static constexpr std::uint64_t MaximumBytes = 0x7FFFFFFF;

    enum class Refusal { None, CannotOpen, TooLarge };

    explicit RegularFileReader(const std::filesystem::path& path);

    Refusal getRefusal() const { return refusal_; }
    std::uint64_t getSize() const { return size_; }
    // Reads exactly getSize() bytes; false when refused or short.
    bool ReadInto(void* destination);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, FileCloser> file_;
    Refusal refusal_ = Refusal::CannotOpen;
    std::uint64_t size_ = 0;
};

}  // namespace VRA::Internal
