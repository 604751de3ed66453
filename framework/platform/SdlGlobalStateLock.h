#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace VRA::Platform::Sdl3 {

// The mutex that serialises SDL's global state, created on first use.
std::mutex& SdlGlobalStateMutex();
// The thread that holds that mutex through a SdlGlobalStateLock; empty id when none.
std::atomic<std::thread::id>& SdlGlobalStateOwner();

// Locks the SDL global state and records the calling thread as its owner.
// Must not be taken by a thread that already holds it.
class SdlGlobalStateLock {
public:
    SdlGlobalStateLock();
    ~SdlGlobalStateLock();
    SdlGlobalStateLock(const SdlGlobalStateLock&) = delete;
    SdlGlobalStateLock& operator=(const SdlGlobalStateLock&) = delete;

    static bool HeldByCurrentThread();
    // For code that may run inside the lock: takes it only when this thread does not hold it.
    static std::optional<SdlGlobalStateLock> UnlessHeld();
};

}  // namespace VRA::Platform::Sdl3
