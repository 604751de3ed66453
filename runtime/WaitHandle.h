#pragma once

#include "runtime/IDisposable.h"

namespace System::Threading {

class WaitHandle : public IDisposable {
public:
    // Blocks until the handle is signalled; true once it returns.
    virtual bool WaitOne() = 0;
    // -1 waits without limit; false when the time-out passed unsignalled.
    virtual bool WaitOne(int millisecondsTimeout) = 0;
};

}  // namespace System::Threading
