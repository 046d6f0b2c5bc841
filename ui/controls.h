#pragma once
// The window's controls as the program's logic sees them: what they show
// and whether they are enabled. A window system attaches to them to mirror
// every change on screen.
#include <functional>
#include <string>
#include <utility>

#include "platform/error.h"

namespace ui {

// Whether a control is enabled, with the one watcher that mirrors it.
class Enablement {
public:
    explicit Enablement(bool enabled) : enabled_(enabled) {}
    Enablement(const Enablement&) = delete;
    Enablement& operator=(const Enablement&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        if (onEnabledChange_) onEnabledChange_(enabled_);
    }
    void OnEnabledChange(std::function<void(bool)> onChange) { onEnabledChange_ = std::move(onChange); }

private:
    bool enabled_;
    std::function<void(bool)> onEnabledChange_;
};

class TButton : public Enablement {
public:
    explicit TButton(std::string caption) : Enablement(true), caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }
    std::function<platform::Status()> OnClick;

private:
    std::string caption_;
};

// A timer ticks every Interval ms while enabled; the window system that the
// form is attached to does the ticking.
class TTimer : public Enablement {
public:
    explicit TTimer(unsigned interval) : Enablement(false), interval_(interval) {}

    unsigned Interval() const { return interval_; }
    std::function<platform::Status()> OnTimer;

private:
    unsigned interval_;
};

}  // namespace ui
