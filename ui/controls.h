#pragma once
// The window's controls as the program's logic sees them: what they show
// and whether they are enabled. A window system attaches to them to mirror
// every change on screen.
#include <functional>
#include <string>
#include <utility>

namespace ui {

class TButton {
public:
    explicit TButton(std::string caption) : caption_(std::move(caption)) {}
    TButton(const TButton&) = delete;
    TButton& operator=(const TButton&) = delete;

    const std::string& Caption() const { return caption_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        if (onEnabledChange_) onEnabledChange_(enabled_);
    }
    void OnEnabledChange(std::function<void(bool)> onChange) { onEnabledChange_ = std::move(onChange); }

    std::function<void()> OnClick;

private:
    std::string caption_;
    bool enabled_ = true;
    std::function<void(bool)> onEnabledChange_;
};

// A timer ticks every Interval ms while enabled; the window system that the
// form is attached to does the ticking.
class TTimer {
public:
    explicit TTimer(unsigned interval) : interval_(interval) {}
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    unsigned Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        if (onEnabledChange_) onEnabledChange_(enabled_);
    }
    void OnEnabledChange(std::function<void(bool)> onChange) { onEnabledChange_ = std::move(onChange); }

    std::function<void()> OnTimer;

private:
    unsigned interval_;
    bool enabled_ = false;
    std::function<void(bool)> onEnabledChange_;
};

}  // namespace ui
