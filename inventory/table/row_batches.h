#pragma once
// A pass over the rows in batches, made on every thread of a pool and taken
// in row order: a wave of batches at a time, so that only one wave is ever
// held and what is taken comes out the same on any number of threads.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/table/table_row.h"

namespace inventory {

constexpr std::size_t kRowsInBatch = 4096;
// Batches for each thread in a pass, and in a wave of one: enough that a
// thread held up by the system delays the others little.
constexpr std::size_t kBatchesOfThread = 4;

// Rows a batch of a pass: kRowsInBatch, or fewer where the rows would give
// the threads too few batches to share evenly.
inline std::size_t RowsInBatch(std::size_t rows, const WorkerPool& pool) {
    constexpr std::size_t kFewestRows = 256;
    return std::clamp(rows / (pool.size() * kBatchesOfThread), kFewestRows, kRowsInBatch);
}

// make(row, index, batch) for each row of a batch, filled with the fields
// (RowFields), on some thread; then take(batch) for every batch in row order,
// on the calling thread.
template <typename Batch, typename Make, typename Take>
void ForEachRowBatch(const TableRows& rows, unsigned fields, WorkerPool& pool, Make&& make, Take&& take) {
    const std::size_t batchesInWave = pool.size() * kBatchesOfThread;
    std::vector<Batch> wave(batchesInWave);
    const std::size_t rowsInBatch = RowsInBatch(rows.size(), pool);
    for (std::size_t waveFirst = 0; waveFirst < rows.size(); waveFirst += batchesInWave * rowsInBatch) {
        const std::size_t batches = std::min(batchesInWave, (rows.size() - waveFirst + rowsInBatch - 1) / rowsInBatch);
        std::atomic<std::size_t> next{0};
        pool.Run([&](unsigned) {
            TableRow row;
            for (std::size_t b = next++; b < batches; b = next++) {
                wave[b] = Batch();
                const std::size_t first = waveFirst + b * rowsInBatch;
                for (std::size_t r = first; r < std::min(rows.size(), first + rowsInBatch); ++r) {
                    rows.Fill(r, row, fields);
                    make(row, r, wave[b]);
                }
            }
        });
        for (std::size_t b = 0; b < batches; ++b) {
            take(wave[b]);
            wave[b] = Batch();
        }
    }
}

}  // namespace inventory
