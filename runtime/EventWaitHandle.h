#pragma once

#include "runtime/WaitHandle.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace System::Threading {

// A waitable flag shared between threads.
//
// Dispose wakes every thread blocked in WaitOne (each then throws
// ObjectDisposedException unless the signal reached it first) and returns only
// after they have all left the handle, so the handle may be destroyed as soon
// as Dispose returns. The destructor does the same for waiters still blocked.
class EventWaitHandle : public WaitHandle {
public:
    enum class ResetMode : std::int32_t {
        Automatic = 0,  // a successful wait clears the signal; Set wakes one waiter
        Manual = 1,     // the signal stays until Reset; Set wakes every waiter
    };

    EventWaitHandle(bool initialState, ResetMode mode);
    EventWaitHandle(const EventWaitHandle&) = delete;
    EventWaitHandle& operator=(const EventWaitHandle&) = delete;
    ~EventWaitHandle() override;

    void Dispose() override;
    bool WaitOne() override;
    bool WaitOne(int millisecondsTimeout) override;
    void Set();
    void Reset();

private:
    void throwIfDisposed() const;
    bool finishWait();
    void closeAndReleaseWaiters();

    ResetMode mode_;
    bool signalled_;
    std::mutex mutex_;
    std::condition_variable signalChanged_;
    bool disposed_ = false;
    int blockedWaiters_ = 0;
    std::condition_variable waitersGone_;
};

}  // namespace System::Threading
