#pragma once

namespace System::IO {

// Bit flags: what other openers may do with the file while it is open.
enum class FileShare {
    None = 0,
    Read = 1,
    Write = 2,
    Delete = 4,
    Inheritable = 16,
};

constexpr FileShare operator|(FileShare left, FileShare right)
{
    return static_cast<FileShare>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr FileShare operator&(FileShare left, FileShare right)
{
    return static_cast<FileShare>(static_cast<int>(left) & static_cast<int>(right));
}

}  // namespace System::IO
