#pragma once
// A text made in pieces on any number of threads (Help) while one thread
// puts the pieces out in order (Put), with few pieces made ahead of the one
// being put out, so that little of the text is ever held. The putting
// thread makes the piece it waits for when no other thread has taken it,
// so Put alone puts out the whole text.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inventory/system/system_threads.h"

namespace inventory {

class OrderedPieces {
public:
    // make(piece, text) appends piece number piece to the empty text.
    using Make = std::function<void(std::size_t piece, std::string& text)>;
    OrderedPieces(std::size_t pieces, Make make);
    // Makes pieces until none is left to make.
    void Help();
    // Every piece, in order; called once.
    void Put(const std::function<void(const std::string& text)>& put);
    // Lets the pieces that Put did not take go, when the text is not wanted
    // after all; Help returns only once they are taken.
    void Abandon();

private:
    struct Slot {
        std::string text;
        Semaphore ready;
    };
    // A helper takes a piece with a room, given back once the piece is put
    // out; with a room fewer than slots, and the putting thread making only
    // the piece it puts out next, the slot of a piece taken is always one
    // whose last piece is out.
    bool TakePiece(std::size_t& piece);
    void MakeInSlot(std::size_t piece);

    const std::size_t pieces_;
    const Make make_;
    std::vector<std::unique_ptr<Slot>> slots_;
    Semaphore rooms_;
    std::atomic<std::size_t> next_{0};  // the first piece no thread has taken to make
    std::size_t put_ = 0;               // the first piece not yet put out
};

}  // namespace inventory
