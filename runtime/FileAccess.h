#pragma once

namespace System::IO {

enum class FileAccess {
    Read = 1,
    Write = 2,
    ReadWrite = 3,
};

}  // namespace System::IO
