#pragma once
// Runs the form in virtual time: a timer ticks when the fake clock reaches
// it, nothing sleeps, and the run ends when the form closes or no timer is
// left enabled.
#include <cstdint>
#include <functional>

#include "platform/fake/fake_services.h"
#include "ui/window_system.h"

namespace testing_support {

class VirtualWindowSystem : public ui::WindowSystem {
public:
    explicit VirtualWindowSystem(platform::fake::FakeClock& clock) : clock_(clock) {}

    // Called once the form is shown, and before each timer tick.
    std::function<void(ui::TForm1&)> onShown;
    std::function<void(ui::TForm1&)> beforeTick;

    bool closed = false;
    int ticks = 0;

    platform::Status Run(ui::TApplication& application, ui::TForm1& form) override;

    // For tests that drive a form of their own.
    void Attach(ui::TApplication& application, ui::TForm1& form);
    void RunUntilIdle();
    // A click as the window delivers it: only on an enabled button.
    void Click(ui::TButton& button);

private:
    struct Scheduled {
        ui::TTimer* timer = nullptr;
        std::uint64_t dueMs = 0;
    };
    platform::fake::FakeClock& clock_;
    ui::TApplication* application_ = nullptr;
    ui::TForm1* form_ = nullptr;
    Scheduled timers_[2];
};

}  // namespace testing_support
