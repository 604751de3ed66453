#include "framework/platform/RegularFileReader.h"

#include <system_error>

#include <sys/stat.h>

namespace VRA::Internal {

namespace {

bool namesRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::status(path, error)) && !error;
}

}  // namespace

// Checked by name before opening, so that a pipe is never opened, and again by
// the open descriptor.
RegularFileReader::RegularFileReader(const std::filesystem::path& path)
{
    if (!namesRegularFile(path)) {
        return;
    }
    file_.reset(std::fopen(path.c_str(), "rbe"));
    struct stat info {};
    if (!file_ || ::fstat(::fileno(file_.get()), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        file_.reset();
        return;
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
    if (size_ > MaximumBytes) {
        file_.reset();
        refusal_ = Refusal::TooLarge;
        return;
    }
    refusal_ = Refusal::None;
}

bool RegularFileReader::ReadInto(void* destination)
{
    if (!file_) {
        return false;
    }
    const auto count = static_cast<std::size_t>(size_);
    return count == 0 || std::fread(destination, 1, count, file_.get()) == count;
}

}  // namespace VRA::Internal
