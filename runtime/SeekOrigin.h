#pragma once

namespace System::IO {

enum class SeekOrigin {
    Begin = 0,
    Current = 1,
    End = 2,
};

}  // namespace System::IO
