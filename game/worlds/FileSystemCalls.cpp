#include "game/worlds/FileSystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace OmbrixDravlin::Worlds {

FileSystemCalls FileSystemCalls::system()
{
    return {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int descriptor, const void* data, std::size_t size) { return ::write(descriptor, data, size); },
        [](int descriptor) { return ::fsync(descriptor); },
        [](int descriptor) { return ::close(descriptor); },
        [](const char* from, const char* to) { return std::rename(from, to); },
        [](const char* path) { return ::unlink(path); },
    };
}

}  // namespace OmbrixDravlin::Worlds
