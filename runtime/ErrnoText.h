#pragma once

#include <cerrno>

namespace System::IO {

// Some C calls fail without setting errno; callers clear errno before each call.
inline int errorNumberOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

}  // namespace System::IO
