#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace OmbrixDravlin::Worlds {

// The POSIX calls a durable file replacement makes, as replaceable functions
// so that tests can watch their order and make them fail.
struct FileSystemCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int descriptor, const void* data, std::size_t size)> write;
    std::function<int(int descriptor)> fsync;
    std::function<int(int descriptor)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;

    static FileSystemCalls system();
};

}  // namespace OmbrixDravlin::Worlds
