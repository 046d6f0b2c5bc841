#pragma once
// A text made in chunks on any number of threads (MakeChunks) while one
// thread writes the chunks out in order (WriteInOrder), with few chunks made
// ahead of the one being written, so that little of the text is ever held.
// The writing thread makes the chunk it waits for when no other thread has
// taken it, so WriteInOrder alone writes the whole text.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inventory/system/system_threads.h"

namespace inventory {

class OrderedOutput {
public:
    // make(chunk, text) appends chunk number chunk to the empty text.
    using Make = std::function<void(std::size_t chunk, std::string& text)>;
    OrderedOutput(std::size_t chunks, Make make);
    // Makes chunks until none is left to make.
    void MakeChunks();
    // Every chunk, in order; called once.
    void WriteInOrder(const std::function<void(const std::string& text)>& write);
    // Lets the chunks that WriteInOrder did not take go, when the text is not
    // wanted after all; MakeChunks returns only once they are taken.
    void Cancel();

private:
    struct Slot {
        std::string text;
        Semaphore ready;
    };
    // A maker takes a chunk with a room, given back once the chunk is
    // written; with a room fewer than slots, and the writing thread making
    // only the chunk it writes next, the slot of a chunk taken is always one
    // whose last chunk is out.
    bool TakeChunk(std::size_t& chunk);
    void MakeInSlot(std::size_t chunk);

    const std::size_t chunks_;
    const Make make_;
    std::vector<std::unique_ptr<Slot>> slots_;
    Semaphore rooms_;
    std::atomic<std::size_t> next_{0};  // the first chunk no thread has taken to make
    std::size_t written_ = 0;           // the first chunk not yet written
};

}  // namespace inventory
