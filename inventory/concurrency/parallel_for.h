#pragma once
// A loop over numbered tasks on every thread of a pool, each task taken by
// the next thread free, so that tasks of any size keep every thread busy.
#include <atomic>
#include <cstddef>

#include "inventory/concurrency/worker_pool.h"

namespace inventory {

// work(task) once for each task below tasks, on some thread.
template <typename Work>
void ParallelFor(WorkerPool& pool, std::size_t tasks, Work&& work) {
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned) {
        for (std::size_t task = next++; task < tasks; task = next++) work(task);
    });
}

}  // namespace inventory
