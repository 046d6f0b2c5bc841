#pragma once
// Work in numbered parts on every thread of a pool, each part taken by the
// next thread free, so that parts of any size keep every thread busy.
#include <atomic>
#include <cstddef>

#include "inventory/concurrency/worker_pool.h"

namespace inventory {

// work(part) once for each part below parts, on some thread.
template <typename Work>
void ForEachPart(WorkerPool& pool, std::size_t parts, Work&& work) {
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned) {
        for (std::size_t part = next++; part < parts; part = next++) work(part);
    });
}

}  // namespace inventory
