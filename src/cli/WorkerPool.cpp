/*
 * Runs jobs on a fixed set of threads fed from one bounded queue, with one mutex guarding every
 * counter and one condition variable notified on each change. Workers take a job, count it as
 * running and run it unlocked. wait returns once the queue is empty and nothing is running. The
 * first job exception clears the queue and is rethrown by the next submit or wait.
 */
#include "WorkerPool.h"

#include <utility>

namespace lw {

WorkerPool::WorkerPool(int threads, std::size_t queueLimit) : queueLimit_(queueLimit)
{
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this, i] { run(i); });
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Queued jobs are dropped without running; a job already running completes before join
        // returns.
        queue_.clear();
    }
    changed_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkerPool::submit(Job job)
{
    if (threads_.empty()) {
        job(0);
        ++finished_;
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < queueLimit_ || failure_; });
    rethrowFailure();
    queue_.push_back(std::move(job));
    changed_.notify_all();
}

void WorkerPool::wait(const std::function<void()>& tick)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // The count is recorded before tick, so a job that finishes while tick runs unlocked ends
        // the wait below at once.
        const std::size_t seen = finished_;
        if (tick) {
            lock.unlock();
            tick();
            lock.lock();
        }
        if (queue_.empty() && running_ == 0)
            break;
        changed_.wait(lock, [&] { return finished_ != seen || (queue_.empty() && running_ == 0); });
    }
    rethrowFailure();
}

void WorkerPool::rethrowFailure()
{
    if (std::exception_ptr failure = std::exchange(failure_, nullptr))
        std::rethrow_exception(failure);
}

void WorkerPool::run(int worker)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        changed_.notify_all();
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(worker);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        --running_;
        ++finished_;
        if (failure && !failure_) {
            failure_ = failure;
            queue_.clear();
        }
        changed_.notify_all();
    }
}

} // namespace lw
