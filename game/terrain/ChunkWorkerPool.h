#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace OmbrixDravlin::Game {

// Runs numbered jobs on worker threads and hands them back to the calling
// thread in number order, so that the device work and everything that sums or
// merges stays on the caller, in the same order as a single-threaded run.
// With one thread no worker is started and each job is done and then
// consumed, one after the other. The workers are joined on destruction.
class ChunkWorkerPool {
public:
    using Job = std::function<void(std::size_t)>;

    // `threads` counts the calling thread; below 1 counts as 1.
    explicit ChunkWorkerPool(int threads);
    ChunkWorkerPool(const ChunkWorkerPool&) = delete;
    ChunkWorkerPool& operator=(const ChunkWorkerPool&) = delete;
    ~ChunkWorkerPool();

    int Threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Calls work(i) for every i below count, on any thread, and consume(i) on
    // the calling thread for i = 0, 1, ... each once work(i) has finished. The
    // first exception (of work(i) as met in order, or of consume) stops the
    // jobs not yet started and propagates once no job is running any more.
    // Not reentrant: one call at a time.
    void ForEachInOrder(std::size_t count, const Job& work, const Job& consume);

private:
    struct Batch;

    void WorkerLoop();
    bool RunOne(Batch& batch, std::unique_lock<std::mutex>& lock);
    void Finish(Batch& batch, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;      // a batch started, or the pool is closing
    std::condition_variable progress_;  // a job finished
    Batch* batch_ = nullptr;
    bool closing_ = false;
    std::vector<std::thread> workers_;
};

} // namespace OmbrixDravlin::Game
