#pragma once
// Numbers the distinct keys in the order they come: open addressing over a
// power-of-two table of numbers, so that a million distinct names cost a
// few bytes each besides themselves.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace inventory {

// Texts end to end in one string, so that each costs a number besides its bytes.
class JoinedTexts {
public:
    void reserve(std::size_t texts) { ends_.reserve(texts); }
    std::size_t size() const { return ends_.size(); }
    void push_back(std::string_view text) {
        bytes_ += text;
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }
    // Good until the next text is added.
    std::string_view operator[](std::size_t number) const {
        const std::uint32_t start = number == 0 ? 0 : ends_[number - 1];
        return std::string_view(bytes_).substr(start, ends_[number] - start);
    }

private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;  // of each text in bytes_
};

// Keeps the keys, each at its number, in Store: a vector of them, or
// JoinedTexts for texts kept once.
template <typename Key, typename Hash, typename Store = std::vector<Key>>
class Numbering {
public:
    Numbering() = default;
    // Room for most keys from the start, so that neither table is ever
    // held twice while it grows.
    explicit Numbering(std::size_t most) : slots_(SlotsFor(most)) { keys_.reserve(most); }

    // The key's number; a new key is numbered next and kept as keep(key)
    // gives it back.
    template <typename Keep>
    std::uint32_t Number(const Key& key, Keep&& keep) {
        if ((keys_.size() + 1) * 2 > slots_.size()) Grow();
        std::size_t slot = Hash()(key) & (slots_.size() - 1);
        for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
            if (keys_[slots_[slot] - 1] == key) return slots_[slot] - 1;
        }
        keys_.push_back(keep(key));
        slots_[slot] = static_cast<std::uint32_t>(keys_.size());
        return static_cast<std::uint32_t>(keys_.size() - 1);
    }
    // The same, a new key kept as it is.
    std::uint32_t Number(const Key& key) {
        return Number(key, [](const Key& same) { return same; });
    }

    std::size_t size() const { return keys_.size(); }
    decltype(auto) operator[](std::uint32_t number) const { return keys_[number]; }
    // The keys, each at its number.
    Store Keys() && { return std::move(keys_); }

private:
    static std::size_t SlotsFor(std::size_t keys) {
        std::size_t slots = 64;
        while ((keys + 1) * 2 > slots) slots *= 2;
        return slots;
    }

    void Grow() {
        std::vector<std::uint32_t> slots(slots_.empty() ? 64 : slots_.size() * 2);
        for (std::uint32_t entry : slots_) {
            if (entry == 0) continue;
            std::size_t slot = Hash()(keys_[entry - 1]) & (slots.size() - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = entry;
        }
        slots_ = std::move(slots);
    }

    Store keys_;
    std::vector<std::uint32_t> slots_;  // 0 free, else the key's number plus one
};

// Distinct texts numbered in the order first met, each kept once.
using TextNumbers = Numbering<std::string_view, std::hash<std::string_view>, JoinedTexts>;

}  // namespace inventory
