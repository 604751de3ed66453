#pragma once

namespace VraTest {

// Gives the calling thread the metagl state of a new thread (no table, no
// context record, no capabilities) for the life of a test, and again after it.
// Listeners are the test's own to remove.
class ScopedMetaglThreadState {
public:
    ScopedMetaglThreadState();
    ~ScopedMetaglThreadState();
    ScopedMetaglThreadState(const ScopedMetaglThreadState&) = delete;
    ScopedMetaglThreadState& operator=(const ScopedMetaglThreadState&) = delete;

    static void Reset();
};

}  // namespace VraTest
