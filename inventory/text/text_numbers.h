#pragma once
// Distinct texts numbered in the order first met, each kept once: the texts
// end to end in one string, found by open addressing over a power-of-two
// table of numbers, so that a text costs a few bytes besides itself.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace inventory {

class TextNumbers {
public:
    // The text's number; a new text is numbered next.
    std::uint32_t Of(std::string_view text) {
        if ((ends_.size() + 1) * 2 > slots_.size()) Grow();
        std::size_t slot = std::hash<std::string_view>()(text) & (slots_.size() - 1);
        for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
            if ((*this)[slots_[slot] - 1] == text) return slots_[slot] - 1;
        }
        bytes_ += text;
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
        slots_[slot] = static_cast<std::uint32_t>(ends_.size());
        return slots_[slot] - 1;
    }

    std::size_t size() const { return ends_.size(); }
    // Good until the next new text.
    std::string_view operator[](std::uint32_t number) const {
        const std::uint32_t start = number == 0 ? 0 : ends_[number - 1];
        return std::string_view(bytes_).substr(start, ends_[number] - start);
    }

private:
    void Grow() {
        std::vector<std::uint32_t> slots(slots_.empty() ? 64 : slots_.size() * 2);
        for (std::uint32_t number = 0; number < ends_.size(); ++number) {
            std::size_t slot = std::hash<std::string_view>()((*this)[number]) & (slots.size() - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = number + 1;
        }
        slots_ = std::move(slots);
    }

    std::string bytes_;
    std::vector<std::uint32_t> ends_;   // of each text in bytes_
    std::vector<std::uint32_t> slots_;  // 0 free, else a text's number plus one
};

}  // namespace inventory
