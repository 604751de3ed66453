#pragma once

#include <string>
#include <vector>

namespace System::IO {

// Folders on the host file system, named by UTF-8 paths. Relative paths are
// resolved against the current directory and come back relative.
class Directory {
public:
    Directory() = delete;

    static bool Exists(const std::string& path);
    static void CreateDirectory(const std::string& path);
    static void Delete(const std::string& path, bool recursive);
    static void Move(const std::string& sourceDirName, const std::string& destDirName);
    // Lists come in the order the file system gives; they are not sorted.
    static std::vector<std::string> GetFiles(const std::string& path);
    // `*` stands for any run of bytes, `?` for one byte; ASCII letters match
    // in either case.
    static std::vector<std::string> GetFiles(const std::string& path, const std::string& searchPattern);
    static std::vector<std::string> GetDirectories(const std::string& path);
    static std::string GetCurrentDirectory();
    static void SetCurrentDirectory(const std::string& path);
};

}  // namespace System::IO
