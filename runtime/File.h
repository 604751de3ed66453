#pragma once

#include "runtime/FileStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace System::IO {

// Whole-file operations on UTF-8 paths. Text is bytes: nothing is transcoded
// and line ends are stored as they are.
class File {
public:
    File() = delete;

    static FileStream Create(const std::string& path);
    static FileStream OpenRead(const std::string& path);
    static bool Exists(const std::string& path);
    // Refuses to replace an existing file; see ReplaceEXT for saves.
    static void Move(const std::string& sourceFileName, const std::string& destFileName);
    // Atomically puts the source in the destination's place, replacing any
    // file there, with the source's bytes on disk first: a crash leaves either
    // the old destination or the complete new one. Both must be on one volume.
    static void ReplaceEXT(const std::string& sourceFileName, const std::string& destFileName);
    static void Copy(const std::string& sourceFileName, const std::string& destFileName, bool overwrite);
    static void Delete(const std::string& path);

    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    static void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static std::string ReadAllText(const std::string& path);
    static void WriteAllText(const std::string& path, const std::string& contents);
    static void AppendAllText(const std::string& path, const std::string& contents);
    static std::vector<std::string> ReadAllLines(const std::string& path);
    static void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);
};

}  // namespace System::IO
