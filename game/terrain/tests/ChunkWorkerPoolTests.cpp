#include "game/terrain/ChunkWorkerPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using OmbrixDravlin::Game::ChunkWorkerPool;

TEST(ChunkWorkerPoolTest, ConsumesEveryJobInOrderOnTheCallingThread)
{
    for (const int threads : {-3, 1, 2, 4, 8}) {
        ChunkWorkerPool pool(threads);
        EXPECT_EQ(pool.Threads(), threads < 1 ? 1 : threads);
        constexpr std::size_t kJobs = 200;
        std::vector<int> results(kJobs, -1);
        std::vector<std::size_t> consumed;
        const std::thread::id caller = std::this_thread::get_id();
        bool consumedElsewhere = false;
        pool.ForEachInOrder(
            kJobs, [&](std::size_t i) { results[i] = static_cast<int>(i * i); },
            [&](std::size_t i) {
                consumedElsewhere = consumedElsewhere || std::this_thread::get_id() != caller;
                EXPECT_EQ(results[i], static_cast<int>(i * i)) << "consumed before its job finished";
                consumed.push_back(i);
            });
        ASSERT_EQ(consumed.size(), kJobs) << threads << " threads";
        for (std::size_t i = 0; i < kJobs; ++i) {
            EXPECT_EQ(consumed[i], i);
        }
        EXPECT_FALSE(consumedElsewhere);
        // The pool serves one batch after another, and an empty one.
        std::size_t calls = 0;
        pool.ForEachInOrder(0, [&](std::size_t) { ++calls; }, [&](std::size_t) { ++calls; });
        pool.ForEachInOrder(3, [](std::size_t) {}, [&](std::size_t) { ++calls; });
        EXPECT_EQ(calls, 3u);
    }
}

// Four jobs that each wait for the other three finish only when four threads
// run them at once; a pool that ran them one by one fails here instead of
// hanging.
TEST(ChunkWorkerPoolTest, RunsAsManyJobsAtOnceAsItHasThreads)
{
    ChunkWorkerPool pool(4);
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    bool allMet = true;
    pool.ForEachInOrder(
        4,
        [&](std::size_t) {
            std::unique_lock lock(mutex);
            ++waiting;
            arrived.notify_all();
            allMet = arrived.wait_for(lock, std::chrono::seconds(10), [&] { return waiting >= 4; }) && allMet;
        },
        [](std::size_t) {});
    EXPECT_TRUE(allMet);
}

TEST(ChunkWorkerPoolTest, FailureStopsTheBatchAndLeavesThePoolUsable)
{
    struct Case {
        const char* name;
        bool workFails; // else the consumer fails
    };
    for (const Case c : {Case{"job", true}, Case{"consumer", false}}) {
        for (const int threads : {1, 4}) {
            ChunkWorkerPool pool(threads);
            constexpr std::size_t kFailing = 5;
            std::vector<std::size_t> consumed;
            EXPECT_THROW(pool.ForEachInOrder(
                             100,
                             [&](std::size_t i) {
                                 if (c.workFails && i == kFailing) {
                                     throw std::runtime_error("job failed");
                                 }
                             },
                             [&](std::size_t i) {
                                 if (!c.workFails && i == kFailing) {
                                     throw std::runtime_error("consumer failed");
                                 }
                                 consumed.push_back(i);
                             }),
                         std::runtime_error)
                << c.name << ", " << threads << " threads";
            EXPECT_EQ(consumed, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << c.name << ", " << threads << " threads";

            std::size_t after = 0;
            pool.ForEachInOrder(10, [](std::size_t) {}, [&](std::size_t) { ++after; });
            EXPECT_EQ(after, 10u);
        }
    }
}

} // namespace
