#include "runtime/EventWaitHandle.h"

#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/ObjectDisposedException.h"

#include <chrono>
#include <string>

namespace System::Threading {

namespace {

constexpr const char* closedHandleName = "The handle has been closed.";

}  // namespace

EventWaitHandle::EventWaitHandle(bool initialState, ResetMode mode)
    : mode_(mode), signalled_(initialState)
{
}

EventWaitHandle::~EventWaitHandle()
{
    closeAndReleaseWaiters();
}

void EventWaitHandle::Dispose()
{
    closeAndReleaseWaiters();
}

// Notifies while still holding the mutex: a waiter that sees the signal may
// destroy the handle at once, so Set must not touch it after unlocking.
void EventWaitHandle::Set()
{
    const std::lock_guard lock(mutex_);
    throwIfDisposed();
    signalled_ = true;
    if (mode_ == ResetMode::Manual) {
        signalChanged_.notify_all();
    } else {
        signalChanged_.notify_one();
    }
}

void EventWaitHandle::Reset()
{
    const std::lock_guard lock(mutex_);
    throwIfDisposed();
    signalled_ = false;
}

bool EventWaitHandle::WaitOne()
{
    std::unique_lock lock(mutex_);
    throwIfDisposed();
    ++blockedWaiters_;
    signalChanged_.wait(lock, [this] { return signalled_ || disposed_; });
    return finishWait();
}

bool EventWaitHandle::WaitOne(int millisecondsTimeout)
{
    std::unique_lock lock(mutex_);
    throwIfDisposed();
    if (millisecondsTimeout < -1) {
        throw ArgumentOutOfRangeException("millisecondsTimeout", std::to_string(millisecondsTimeout),
            "'millisecondsTimeout' must be greater than or equal to -1.");
    }
    ++blockedWaiters_;
    if (millisecondsTimeout == -1) {
        signalChanged_.wait(lock, [this] { return signalled_ || disposed_; });
    } else {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondsTimeout);
        signalChanged_.wait_until(lock, deadline, [this] { return signalled_ || disposed_; });
    }
    return finishWait();
}

void EventWaitHandle::throwIfDisposed() const
{
    if (disposed_) {
        throw ObjectDisposedException(closedHandleName);
    }
}

// Called with the mutex held by a waiter that has stopped sleeping. A signal
// that arrived before the close still counts.
bool EventWaitHandle::finishWait()
{
    --blockedWaiters_;
    const bool signalled = signalled_;
    if (signalled && mode_ == ResetMode::Automatic) {
        signalled_ = false;
    }
    if (disposed_ && blockedWaiters_ == 0) {
        waitersGone_.notify_all();
    }
    if (!signalled && disposed_) {
        throw ObjectDisposedException(closedHandleName);
    }
    return signalled;
}

void EventWaitHandle::closeAndReleaseWaiters()
{
    std::unique_lock lock(mutex_);
    disposed_ = true;
    signalChanged_.notify_all();
    waitersGone_.wait(lock, [this] { return blockedWaiters_ == 0; });
}

}  // namespace System::Threading
