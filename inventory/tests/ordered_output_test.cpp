#include <gtest/gtest.h>

#include <string>

#include "inventory/concurrency/ordered_output.h"
#include "inventory/concurrency/worker_pool.h"

namespace {

using inventory::OrderedPieces;
using inventory::WorkerPool;

std::string PieceText(std::size_t piece) { return std::to_string(piece) + ";"; }

// Pieces far smaller than the time to wake a thread, so that the makers
// race far ahead of the one putting them out and take slots in any order.
TEST(InventoryOrderedPieces, PutsEveryPieceOnceAndInOrderWhateverThreadsMakeThem) {
    constexpr std::size_t kPieces = 100000;
    std::string expected;
    for (std::size_t p = 0; p < kPieces; ++p) expected += PieceText(p);
    for (unsigned threads : {1u, 2u, 8u, 16u}) {
        WorkerPool pool(threads);
        OrderedPieces pieces(kPieces, [](std::size_t piece, std::string& text) { text += PieceText(piece); });
        std::string out;
        pool.Run([&](unsigned index) {
            if (index == 0) pieces.Put([&out](const std::string& text) { out += text; });
            pieces.Help();
        });
        EXPECT_TRUE(out == expected) << "on " << threads << " threads";
    }
}

// A text not wanted after all: the makers stop, and the run ends.
TEST(InventoryOrderedPieces, AbandonedPiecesLetEveryThreadGo) {
    for (unsigned threads : {1u, 8u}) {
        WorkerPool pool(threads);
        OrderedPieces pieces(1000, [](std::size_t piece, std::string& text) { text += PieceText(piece); });
        pool.Run([&](unsigned index) {
            if (index == 0) pieces.Abandon();
            pieces.Help();
        });
        SUCCEED() << "on " << threads << " threads";
    }
}

}  // namespace
