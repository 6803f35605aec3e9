#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace lw {

// A few threads that run submitted jobs in any order. Each job gets the
// number of the worker running it, so it can use that worker's own tools
// (a scaler, a buffer) without locks. Submitting blocks while the queue is
// full, which keeps the pictures waiting for a worker few. With no threads
// every job runs at once in the submitting thread.
class WorkerPool {
public:
    using Job = std::function<void(int worker)>;

    explicit WorkerPool(int threads, std::size_t queueLimit = 4);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Number of workers a job's worker number ranges over (at least 1).
    int workerCount() const { return threads_.empty() ? 1 : static_cast<int>(threads_.size()); }

    // Rethrows the failure of an earlier job instead of queueing more work.
    void submit(Job job);
    // Waits until every submitted job has finished; calls `tick` in the
    // waiting thread after each finished job. Rethrows the first failure of
    // a job (jobs submitted after a failure are dropped).
    void wait(const std::function<void()>& tick = {});

private:
    void run(int worker);
    void rethrowFailure();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::size_t queueLimit_;
    std::size_t running_ = 0;
    std::size_t finished_ = 0;
    std::exception_ptr failure_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace lw
