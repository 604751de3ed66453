#include "game/terrain/ChunkWorkerPool.h"

namespace OmbrixDravlin::Game {

struct ChunkWorkerPool::Batch {
    std::size_t count = 0;
    const Job* work = nullptr;
    std::size_t next = 0;    // first job nobody has started
    std::size_t running = 0; // jobs started and not finished
    std::vector<char> done;
    std::vector<std::exception_ptr> errors;
};

ChunkWorkerPool::ChunkWorkerPool(int threads)
{
    for (int i = 1; i < threads; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

ChunkWorkerPool::~ChunkWorkerPool()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void ChunkWorkerPool::ForEachInOrder(std::size_t count, const Job& work, const Job& consume)
{
    if (workers_.empty()) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
            consume(i);
        }
        return;
    }
    Batch batch;
    batch.count = count;
    batch.work = &work;
    batch.done.assign(count, 0);
    batch.errors.resize(count);
    std::unique_lock lock(mutex_);
    batch_ = &batch;
    wake_.notify_all();
    try {
        for (std::size_t i = 0; i < count; ++i) {
            // The caller builds too while the job it waits for is not ready.
            while (batch.done[i] == 0) {
                if (!RunOne(batch, lock)) {
                    progress_.wait(lock, [&] { return batch.done[i] != 0; });
                }
            }
            if (batch.errors[i]) {
                std::rethrow_exception(batch.errors[i]);
            }
            lock.unlock();
            consume(i);
            lock.lock();
        }
    } catch (...) {
        if (!lock.owns_lock()) {
            lock.lock();
        }
        Finish(batch, lock);
        throw;
    }
    Finish(batch, lock);
}

// Jobs not started are dropped; those running still read the caller's data.
void ChunkWorkerPool::Finish(Batch& batch, std::unique_lock<std::mutex>& lock)
{
    batch.next = batch.count;
    progress_.wait(lock, [&] { return batch.running == 0; });
    batch_ = nullptr;
}

bool ChunkWorkerPool::RunOne(Batch& batch, std::unique_lock<std::mutex>& lock)
{
    if (batch.next >= batch.count) {
        return false;
    }
    const std::size_t i = batch.next++;
    ++batch.running;
    lock.unlock();
    std::exception_ptr error;
    try {
        (*batch.work)(i);
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    batch.errors[i] = error;
    batch.done[i] = 1;
    --batch.running;
    progress_.notify_all();
    return true;
}

void ChunkWorkerPool::WorkerLoop()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return closing_ || (batch_ != nullptr && batch_->next < batch_->count); });
        if (closing_) {
            return;
        }
        RunOne(*batch_, lock);
    }
}

} // namespace OmbrixDravlin::Game
