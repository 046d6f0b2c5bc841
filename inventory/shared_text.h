#pragma once
// A text that many rows hold alike (the system, the processor): a fleet
// has few distinct ones, so rows share one copy of each.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>

namespace inventory {

class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& str() const {
        static const std::string empty;
        return text_ ? *text_ : empty;
    }
    operator const std::string&() const { return str(); }
    bool empty() const { return str().empty(); }

    friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(std::string_view a, const SharedText& b) { return a == b.str(); }
    friend bool operator!=(const SharedText& a, std::string_view b) { return a.str() != b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.str(); }

private:
    friend class TextPool;
    std::shared_ptr<const std::string> text_;
};

// Hands out one shared copy of each distinct text.
class TextPool {
public:
    void Share(SharedText& text) {
        if (!text.text_) return;
        text.text_ = *pool_.insert(text.text_).first;
    }

private:
    struct Hash {
        std::size_t operator()(const std::shared_ptr<const std::string>& text) const {
            return std::hash<std::string>()(*text);
        }
    };
    struct Equal {
        bool operator()(const std::shared_ptr<const std::string>& a,
                        const std::shared_ptr<const std::string>& b) const {
            return *a == *b;
        }
    };
    std::unordered_set<std::shared_ptr<const std::string>, Hash, Equal> pool_;
};

}  // namespace inventory
