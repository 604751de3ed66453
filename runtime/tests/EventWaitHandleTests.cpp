#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/EventWaitHandle.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using System::ArgumentOutOfRangeException;
using System::ObjectDisposedException;
using System::Threading::EventWaitHandle;
using Mode = EventWaitHandle::ResetMode;
using namespace std::chrono_literals;

namespace {

// Long enough for a thread to block; a broken handle fails the test instead of hanging it.
constexpr auto settle = 50ms;
constexpr auto bound = 5s;

std::future<bool> waitInThread(EventWaitHandle& handle, int timeout = -1)
{
    return std::async(std::launch::async, [&handle, timeout] { return handle.WaitOne(timeout); });
}

TEST(EventWaitHandleTests, ZeroTimeoutTestsFlagOnce)
{
    struct Case {
        const char* name;
        bool initial;
        Mode mode;
        bool result;
        bool signalledAfter;
    };
    const Case cases[] = {
        {"unsignalled manual", false, Mode::Manual, false, false},
        {"unsignalled automatic", false, Mode::Automatic, false, false},
        {"signalled manual stays", true, Mode::Manual, true, true},
        {"signalled automatic clears", true, Mode::Automatic, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventWaitHandle handle(c.initial, c.mode);
        EXPECT_EQ(handle.WaitOne(0), c.result);
        EXPECT_EQ(handle.WaitOne(0), c.signalledAfter);
    }
}

TEST(EventWaitHandleTests, ResetClearsAndSetSignals)
{
    EventWaitHandle handle(true, Mode::Manual);
    handle.Reset();
    EXPECT_FALSE(handle.WaitOne(0));
    handle.Set();
    EXPECT_TRUE(handle.WaitOne());
    EXPECT_TRUE(handle.WaitOne(-1));
}

TEST(EventWaitHandleTests, TimeoutBelowMinusOneIsRejected)
{
    EventWaitHandle handle(true, Mode::Manual);
    try {
        handle.WaitOne(-2);
        FAIL() << "no exception";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "millisecondsTimeout");
        EXPECT_EQ(e.getActualValueProperty(), "-2");
        EXPECT_NE(e.getMessageProperty().find("'millisecondsTimeout' must be greater than or equal to -1."),
            std::string::npos);
    }
}

TEST(EventWaitHandleTests, UnsetTimedWaitLastsAtLeastTheTimeout)
{
    EventWaitHandle handle(false, Mode::Manual);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(handle.WaitOne(50));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

TEST(EventWaitHandleTests, SetFromAnotherThreadEndsTimedWaitEarly)
{
    EventWaitHandle handle(false, Mode::Automatic);
    const auto start = std::chrono::steady_clock::now();
    auto waiter = waitInThread(handle, 10000);
    std::this_thread::sleep_for(settle);
    handle.Set();
    ASSERT_EQ(waiter.wait_for(bound), std::future_status::ready);
    EXPECT_TRUE(waiter.get());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_FALSE(handle.WaitOne(0));
}

TEST(EventWaitHandleTests, ManualSetReleasesEveryWaiter)
{
    EventWaitHandle handle(false, Mode::Manual);
    std::vector<std::future<bool>> waiters;
    for (int i = 0; i < 4; ++i) {
        waiters.push_back(waitInThread(handle));
    }
    std::this_thread::sleep_for(settle);
    handle.Set();
    for (auto& waiter : waiters) {
        ASSERT_EQ(waiter.wait_for(bound), std::future_status::ready);
        EXPECT_TRUE(waiter.get());
    }
    EXPECT_TRUE(handle.WaitOne(0));
}

TEST(EventWaitHandleTests, AutomaticSetReleasesOneWaiterPerSet)
{
    EventWaitHandle handle(false, Mode::Automatic);
    std::atomic<int> released = 0;
    std::vector<std::future<void>> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.push_back(std::async(std::launch::async, [&] {
            handle.WaitOne();
            ++released;
        }));
    }
    std::this_thread::sleep_for(settle);
    for (int expected = 1; expected <= 3; ++expected) {
        handle.Set();
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (released < expected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(settle);
        EXPECT_EQ(released, expected);
    }
    for (auto& waiter : waiters) {
        ASSERT_EQ(waiter.wait_for(bound), std::future_status::ready);
    }
}

TEST(EventWaitHandleTests, DisposedHandleRefusesEveryOperation)
{
    EventWaitHandle handle(true, Mode::Manual);
    handle.Dispose();
    handle.Dispose();
    const std::function<void()> operations[] = {
        [&] { handle.Set(); },
        [&] { handle.Reset(); },
        [&] { handle.WaitOne(); },
        [&] { handle.WaitOne(0); },
        [&] { handle.WaitOne(-2); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const ObjectDisposedException& e) {
            EXPECT_EQ(e.getObjectNameProperty(), "The handle has been closed.");
        }
    }
}

// Dispose wakes blocked waiters, which then throw, and returns only once they
// have left, so the handle can be freed at once (ASan checks the freeing).
TEST(EventWaitHandleTests, DisposeReleasesBlockedWaitersBeforeReturning)
{
    for (const int timeout : {-1, 60000}) {
        SCOPED_TRACE(timeout);
        auto handle = std::make_unique<EventWaitHandle>(false, Mode::Automatic);
        std::vector<std::future<bool>> waiters;
        for (int i = 0; i < 3; ++i) {
            waiters.push_back(waitInThread(*handle, timeout));
        }
        std::this_thread::sleep_for(settle);
        handle->Dispose();
        handle.reset();
        for (auto& waiter : waiters) {
            ASSERT_EQ(waiter.wait_for(bound), std::future_status::ready);
            EXPECT_THROW(waiter.get(), ObjectDisposedException);
        }
    }
}

TEST(EventWaitHandleTests, DestroyingHandleReleasesBlockedWaiter)
{
    auto handle = std::make_unique<EventWaitHandle>(false, Mode::Manual);
    auto waiter = waitInThread(*handle);
    std::this_thread::sleep_for(settle);
    handle.reset();
    ASSERT_EQ(waiter.wait_for(bound), std::future_status::ready);
    EXPECT_THROW(waiter.get(), ObjectDisposedException);
}

// The completion pattern of asynchronous results: a worker sets the handle,
// the owner polls it and frees it as soon as it reads signalled. Set must not
// touch the handle after a poller can see the signal.
TEST(EventWaitHandleTests, OwnerMayFreeHandleAsSoonAsItSeesTheSignal)
{
    for (int round = 0; round < 200; ++round) {
        auto* handle = new EventWaitHandle(false, Mode::Manual);
        std::thread worker([handle] { handle->Set(); });
        while (!handle->WaitOne(0)) {
            std::this_thread::yield();
        }
        delete handle;
        worker.join();
    }
}

}  // namespace
