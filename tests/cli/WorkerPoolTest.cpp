/*
 * Checks `WorkerPool` with 0, 1 and 3 threads. Every submitted job must run exactly once before
 * `wait` returns, and the worker index passed to a job must stay below the thread count, or below
 * 1 for a pool of none. `wait` must call its tick callback at least once. An exception from a job
 * must come out of `wait` and stop the jobs still queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "WorkerPool.h"

namespace lw {
namespace {

class WorkerPoolTest : public testing::TestWithParam<int> {};

TEST_P(WorkerPoolTest, RunsEveryJobOnceBeforeWaitReturns)
{
    WorkerPool pool(GetParam());
    std::vector<std::atomic<int>> runs(200);
    for (std::size_t i = 0; i < runs.size(); ++i)
        pool.submit([&runs, i](int worker) {
            // `std::max(..., 1)` lets a pool of 0 threads still report worker 0 to its jobs.
            EXPECT_LT(worker, std::max(GetParam(), 1));
            ++runs[i];
        });
    int ticks = 0;
    pool.wait([&] { ++ticks; });
    for (const auto& r : runs)
        EXPECT_EQ(r.load(), 1);
    EXPECT_GE(ticks, 1);
}

TEST_P(WorkerPoolTest, AFailingJobStopsTheWorkAndIsRethrown)
{
    WorkerPool pool(GetParam());
    std::atomic<int> after{0};
    const auto submitAll = [&] {
        pool.submit([](int) { throw std::runtime_error("frame 3 broke"); });
        for (int i = 0; i < 100; ++i)
            pool.submit([&](int) { ++after; });
        pool.wait();
    };
    EXPECT_THROW(submitAll(), std::runtime_error);
    // Fewer than all 100 later jobs may run, which shows the failure stopped the queue.
    EXPECT_LT(after.load(), 100);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerPoolTest, testing::Values(0, 1, 3));

} // namespace
} // namespace lw
