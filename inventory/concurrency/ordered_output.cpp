#include "inventory/concurrency/ordered_output.h"

#include <algorithm>
#include <utility>

namespace inventory {
namespace {

// Chunks made ahead: enough to keep every thread busy while one writes.
constexpr std::size_t kSlots = 32;

}  // namespace

OrderedOutput::OrderedOutput(std::size_t chunks, Make make)
    : chunks_(chunks), make_(std::move(make)), rooms_(static_cast<unsigned>(kSlots - 1)) {
    for (std::size_t i = 0; i < kSlots; ++i) slots_.push_back(std::make_unique<Slot>());
}

bool OrderedOutput::TakeChunk(std::size_t& chunk) {
    rooms_.Acquire();
    chunk = next_.load();
    while (chunk < chunks_) {
        if (next_.compare_exchange_weak(chunk, chunk + 1)) return true;
    }
    rooms_.Release();
    return false;
}

void OrderedOutput::MakeInSlot(std::size_t chunk) {
    Slot& slot = *slots_[chunk % kSlots];
    slot.text.clear();
    make_(chunk, slot.text);
    slot.ready.Release();
}

void OrderedOutput::MakeChunks() {
    for (std::size_t chunk; TakeChunk(chunk);) MakeInSlot(chunk);
}

void OrderedOutput::WriteInOrder(const std::function<void(const std::string& text)>& write) {
    for (; written_ < chunks_; ++written_) {
        // The chunk waited for is being made, or is made here; the writing
        // thread makes no other, since writing out is the slowest part.
        std::size_t untaken = written_;
        const bool madeHere = next_.compare_exchange_strong(untaken, written_ + 1);
        if (madeHere) MakeInSlot(written_);
        Slot& slot = *slots_[written_ % kSlots];
        slot.ready.Acquire();
        write(slot.text);
        if (!madeHere) rooms_.Release();
    }
}

void OrderedOutput::Cancel() {
    const std::size_t untaken = next_.exchange(chunks_);
    for (; written_ < untaken; ++written_) {
        slots_[written_ % kSlots]->ready.Acquire();
        rooms_.Release();
    }
    written_ = chunks_;
}

}  // namespace inventory
