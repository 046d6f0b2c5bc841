/*
 * Plays the form's timers against a fake clock. Enabling a timer records when it is due; the loop
 * then picks the earliest enabled one, moves the clock up to it and runs its handler through the
 * application's Guard. Attach has to come first, since the loop and Click work through the
 * pointers it stores.
 */
#include "support/virtual_window_system.h"

namespace testing_support {

void VirtualWindowSystem::Attach(ui::TApplication& application, ui::TForm1& form) {
    application_ = &application;
    form_ = &form;
    form.OnClose([this] { closed = true; });
    ui::TTimer* timers[] = {&form.Timer1, &form.Timer2};
    for (int i = 0; i < 2; ++i) {
        timers_[i].timer = timers[i];
        timers[i]->OnEnabledChange([this, i](bool enabled) {
            if (enabled) timers_[i].dueMs = clock_.MsSinceStart() + timers_[i].timer->Interval();
        });
    }
}

platform::Status VirtualWindowSystem::Run(ui::TApplication& application, ui::TForm1& form) {
    // Attached before FormShow, so that a timer enabled there gets its due time.
    Attach(application, form);
    form.FormShow();
    if (onShown) onShown(form);
    RunUntilIdle();
    return {};
}

void VirtualWindowSystem::RunUntilIdle() {
    while (!closed) {
        Scheduled* next = nullptr;
        for (Scheduled& s : timers_) {
            // On equal due times the strict comparison leaves Timer1 first.
            if (s.timer->Enabled() && (!next || s.dueMs < next->dueMs)) next = &s;
        }
        if (!next) return;
        // An overdue tick runs at the current time; the unsigned subtraction would wrap for it.
        if (next->dueMs > clock_.MsSinceStart()) {
            clock_.AdvanceMs(static_cast<std::uint32_t>(next->dueMs - clock_.MsSinceStart()));
        }
        // A Win32 timer keeps ticking until it is killed.
        next->dueMs += next->timer->Interval();
        ++ticks;
        if (beforeTick) beforeTick(*form_);
        application_->Guard(next->timer->OnTimer);
    }
}

void VirtualWindowSystem::Click(ui::TButton& button) {
    if (button.Enabled()) application_->Guard(button.OnClick);
}

}  // namespace testing_support
