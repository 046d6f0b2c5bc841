#pragma once
// A pass over the rows in pieces, made on every thread of a pool and taken
// in row order: a wave of pieces at a time, so that only one wave is ever
// held and what is taken comes out the same on any number of threads.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/table/table_row.h"

namespace inventory {

constexpr std::size_t kRowsInPiece = 4096;
// Pieces for each thread in a pass, and in a wave of one: enough that a
// thread held up by the system delays the others little.
constexpr std::size_t kPiecesOfThread = 4;

// Rows a piece of a pass: kRowsInPiece, or fewer where the rows would give
// the threads too few pieces to share evenly.
inline std::size_t RowsInPiece(std::size_t rows, const WorkerPool& pool) {
    constexpr std::size_t kFewestRows = 256;
    return std::clamp(rows / (pool.size() * kPiecesOfThread), kFewestRows, kRowsInPiece);
}

// make(row, index, piece) for each row of a piece, filled with the parts
// (RowPart), on some thread; then take(piece) for every piece in row order,
// on the calling thread.
template <typename Piece, typename Make, typename Take>
void ForEachRowPiece(const TableRows& rows, unsigned parts, WorkerPool& pool, Make&& make, Take&& take) {
    const std::size_t piecesInWave = pool.size() * kPiecesOfThread;
    std::vector<Piece> wave(piecesInWave);
    const std::size_t rowsInPiece = RowsInPiece(rows.size(), pool);
    for (std::size_t waveFirst = 0; waveFirst < rows.size(); waveFirst += piecesInWave * rowsInPiece) {
        const std::size_t pieces = std::min(piecesInWave, (rows.size() - waveFirst + rowsInPiece - 1) / rowsInPiece);
        std::atomic<std::size_t> next{0};
        pool.Run([&](unsigned) {
            TableRow row;
            for (std::size_t p = next++; p < pieces; p = next++) {
                wave[p] = Piece();
                const std::size_t first = waveFirst + p * rowsInPiece;
                for (std::size_t r = first; r < std::min(rows.size(), first + rowsInPiece); ++r) {
                    rows.Fill(r, row, parts);
                    make(row, r, wave[p]);
                }
            }
        });
        for (std::size_t p = 0; p < pieces; ++p) {
            take(wave[p]);
            wave[p] = Piece();
        }
    }
}

}  // namespace inventory
