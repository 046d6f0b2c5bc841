#pragma once
// Texts of many reports kept in large blocks, each block freed at once with
// the arena, on the thread that made it. A kept text costs its bytes and
// four for its length, and is pointed at by eight.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace inventory {

// A text in an arena, characters of Char (a path's own, or UTF-8 bytes).
template <typename Char>
class PackedText {
public:
    PackedText() = default;
    std::basic_string_view<Char> view() const {
        if (at_ == nullptr) return {};
        std::uint32_t size;
        std::memcpy(&size, at_, sizeof size);
        return {reinterpret_cast<const Char*>(at_ + sizeof size), size};
    }
    bool empty() const { return at_ == nullptr; }

private:
    friend class TextArena;
    explicit PackedText(const char* at) : at_(at) {}
    const char* at_ = nullptr;
};

class TextArena {
public:
    template <typename Char>
    PackedText<Char> Keep(std::basic_string_view<Char> text) {
        if (text.empty()) return {};
        const auto size = static_cast<std::uint32_t>(text.size());
        const std::size_t bytes = sizeof size + text.size() * sizeof(Char);
        char* at = Take(bytes);
        std::memcpy(at, &size, sizeof size);
        std::memcpy(at + sizeof size, text.data(), text.size() * sizeof(Char));
        return PackedText<Char>(at);
    }

    // Room for bytes, aligned as a length is.
    char* Take(std::size_t bytes) {
        bytes = (bytes + kAlign - 1) / kAlign * kAlign;
        if (bytes > kBlock) {
            blocks_.emplace_back(new char[bytes]);
            return blocks_.back().get();
        }
        if (left_ < bytes) {
            blocks_.emplace_back(new char[kBlock]);
            next_ = blocks_.back().get();
            left_ = kBlock;
        }
        char* at = next_;
        next_ += bytes;
        left_ -= bytes;
        return at;
    }

private:
    static constexpr std::size_t kBlock = 256 * 1024;
    static constexpr std::size_t kAlign = alignof(std::uint32_t);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

// One copy of each distinct text (a system, a processor) that one thread
// met; the copies stay where they are for as long as the interner lives.
class TextInterner {
public:
    const std::string* Intern(const std::string& text) {
        const auto found = texts_.find(text);
        if (found != texts_.end()) return found->second.get();
        auto kept = std::make_unique<const std::string>(text);
        const std::string* at = kept.get();
        texts_.emplace(*at, std::move(kept));
        return at;
    }

private:
    std::unordered_map<std::string_view, std::unique_ptr<const std::string>> texts_;
};

}  // namespace inventory
