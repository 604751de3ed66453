#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Sensor listeners record the threads running their callback, so that closing
// waits for the others while a callback that closes its own listener goes on.
namespace VRA::Platform {

// Takes `mutex`, removes one entry of the calling thread, and wakes the waiters.
void LeaveCallback(std::mutex& mutex, std::condition_variable& callbackExited,
    std::vector<std::thread::id>& threadsInCallback);

// Waits, with `lock` held on the list's mutex, until only the calling thread is left in the callback.
void WaitForOtherCallbacks(std::unique_lock<std::mutex>& lock, std::condition_variable& callbackExited,
    const std::vector<std::thread::id>& threadsInCallback);

}  // namespace VRA::Platform
