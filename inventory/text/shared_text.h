#pragma once
// A text that many rows hold alike (the system, the processor): a fleet
// has few distinct ones, so rows share one copy of each.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace inventory {

class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}
    // A text kept elsewhere for longer than this one: no count to keep, so
    // that threads handing it round never touch one counter.
    static SharedText Kept(const std::string& text) {
        SharedText shared;
        shared.text_ = std::shared_ptr<const std::string>(std::shared_ptr<const std::string>(), &text);
        return shared;
    }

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
    std::shared_ptr<const std::string> text_;
};

}  // namespace inventory
