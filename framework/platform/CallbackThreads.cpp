#include "framework/platform/CallbackThreads.h"

#include <algorithm>

namespace VRA::Platform {

void LeaveCallback(std::mutex& mutex, std::condition_variable& callbackExited,
    std::vector<std::thread::id>& threadsInCallback)
{
    {
        const std::lock_guard lock(mutex);
        const auto entry = std::find(threadsInCallback.begin(), threadsInCallback.end(), std::this_thread::get_id());
        if (entry != threadsInCallback.end()) {
            threadsInCallback.erase(entry);
        }
    }
    callbackExited.notify_all();
}

void WaitForOtherCallbacks(std::unique_lock<std::mutex>& lock, std::condition_variable& callbackExited,
    const std::vector<std::thread::id>& threadsInCallback)
{
    const auto self = std::this_thread::get_id();
    callbackExited.wait(lock, [&threadsInCallback, self] {
        return std::all_of(threadsInCallback.begin(), threadsInCallback.end(),
            [self](std::thread::id id) { return id == self; });
    });
}

}  // namespace VRA::Platform
