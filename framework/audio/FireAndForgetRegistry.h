#pragma once

#include <atomic>

namespace VRA::Internal::Audio {

struct FireAndForgetVoice;

// A sound's playing fire-and-forget voices. The list changes only under the
// mixer lock; the disposed flag is set before that lock is taken, so a Play
// racing a Dispose finds it under the lock and backs out.
class FireAndForgetRegistry {
public:
    FireAndForgetRegistry() = default;
    FireAndForgetRegistry(const FireAndForgetRegistry&) = delete;
    FireAndForgetRegistry& operator=(const FireAndForgetRegistry&) = delete;

    // Returns the previous value.
    bool MarkDisposed() { return disposed_.exchange(true); }
    bool IsDisposed() const { return disposed_.load(); }

    FireAndForgetVoice* Head() const { return head_.load(); }
    void Link(FireAndForgetVoice& voice);
    void Unlink(FireAndForgetVoice& voice);
    int CountVoices() const;

private:
    // Atomic so that Dispose may look for voices before taking the lock.
    std::atomic<FireAndForgetVoice*> head_{nullptr};
    std::atomic<bool> disposed_{false};
};

}  // namespace VRA::Internal::Audio
