#include <gtest/gtest.h>

#include <string>

#include "inventory/concurrency/ordered_output.h"
#include "inventory/concurrency/worker_pool.h"

namespace {

using inventory::OrderedOutput;
using inventory::WorkerPool;

std::string ChunkText(std::size_t chunk) { return std::to_string(chunk) + ";"; }

// Chunks far smaller than the time to wake a thread, so that the makers
// race far ahead of the one writing them out and take slots in any order.
TEST(InventoryOrderedOutput, WritesEveryChunkOnceAndInOrderWhateverThreadsMakeThem) {
    constexpr std::size_t kChunks = 100000;
    std::string expected;
    for (std::size_t c = 0; c < kChunks; ++c) expected += ChunkText(c);
    for (unsigned threads : {1u, 2u, 8u, 16u}) {
        WorkerPool pool(threads);
        OrderedOutput output(kChunks, [](std::size_t chunk, std::string& text) { text += ChunkText(chunk); });
        std::string out;
        pool.Run([&](unsigned index) {
            if (index == 0) output.WriteInOrder([&out](const std::string& text) { out += text; });
            output.MakeChunks();
        });
        EXPECT_TRUE(out == expected) << "on " << threads << " threads";
    }
}

// A text not wanted after all: the makers stop, and the run ends.
TEST(InventoryOrderedOutput, ACancelledOutputLetsEveryThreadGo) {
    for (unsigned threads : {1u, 8u}) {
        WorkerPool pool(threads);
        OrderedOutput output(1000, [](std::size_t chunk, std::string& text) { text += ChunkText(chunk); });
        pool.Run([&](unsigned index) {
            if (index == 0) output.Cancel();
            output.MakeChunks();
        });
        SUCCEED() << "on " << threads << " threads";
    }
}

}  // namespace
