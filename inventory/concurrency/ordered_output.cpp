#include "inventory/concurrency/ordered_output.h"

#include <algorithm>
#include <utility>

namespace inventory {
namespace {

// Pieces made ahead: enough to keep every thread busy while one puts out.
constexpr std::size_t kSlots = 32;

}  // namespace

OrderedPieces::OrderedPieces(std::size_t pieces, Make make)
    : pieces_(pieces), make_(std::move(make)), rooms_(static_cast<unsigned>(kSlots - 1)) {
    for (std::size_t i = 0; i < kSlots; ++i) slots_.push_back(std::make_unique<Slot>());
}

bool OrderedPieces::TakePiece(std::size_t& piece) {
    rooms_.Acquire();
    piece = next_.load();
    while (piece < pieces_) {
        if (next_.compare_exchange_weak(piece, piece + 1)) return true;
    }
    rooms_.Release();
    return false;
}

void OrderedPieces::MakeInSlot(std::size_t piece) {
    Slot& slot = *slots_[piece % kSlots];
    slot.text.clear();
    make_(piece, slot.text);
    slot.ready.Release();
}

void OrderedPieces::Help() {
    for (std::size_t piece; TakePiece(piece);) MakeInSlot(piece);
}

void OrderedPieces::Put(const std::function<void(const std::string& text)>& put) {
    for (; put_ < pieces_; ++put_) {
        // The piece waited for is being made, or is made here; the putting
        // thread makes no other, since putting out is the slowest part.
        std::size_t untaken = put_;
        const bool madeHere = next_.compare_exchange_strong(untaken, put_ + 1);
        if (madeHere) MakeInSlot(put_);
        Slot& slot = *slots_[put_ % kSlots];
        slot.ready.Acquire();
        put(slot.text);
        if (!madeHere) rooms_.Release();
    }
}

void OrderedPieces::Abandon() {
    const std::size_t untaken = next_.exchange(pieces_);
    for (; put_ < untaken; ++put_) {
        slots_[put_ % kSlots]->ready.Acquire();
        rooms_.Release();
    }
    put_ = pieces_;
}

}  // namespace inventory
