#pragma once
// The main window's logic: its fields, buttons and timers, and the event
// handlers that run the two collection phases and the report.
#include <functional>
#include <string>
#include <vector>

#include "collect/local_address.h"
#include "collect/summary.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace ui {

class TForm1 {
public:
    // arguments are the command-line words after the program path; any
    // makes the run unattended. Powersock1.Started() tells whether the
    // sockets library started, without which the form can't run.
    TForm1(platform::Services& os, std::vector<std::string> arguments);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Each handler ends at a step that fails, with that step's error.
    platform::Status Button1Click();
    platform::Status Timer2Timer();
    platform::Status Button2Click();
    void Button3Click();
    void FormShow();
    platform::Status Timer1Timer();

    // Asks the window system to close the window; it calls the handler set here.
    void Close();
    void OnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

    bool Unattended() const { return !arguments_.empty(); }
    // The About box's eight lines joined by CR LF.
    static std::string AboutText();

    collect::Summary summary;
    collect::Field& StaticText1 = summary.computerName;
    collect::Field& StaticText2 = summary.system;
    collect::Field& StaticText3 = summary.ipAddress;
    collect::Field& StaticText4 = summary.processor;
    collect::Field& StaticText5 = summary.clock;
    collect::Field& StaticText6 = summary.memory;
    collect::Field& StaticText7 = summary.diskTotal;
    collect::Field& Label2 = summary.clockCaption;
    collect::Field& Label9 = summary.diskUnit;
    TButton Button1;
    TButton Button2;
    TButton Button3;
    TTimer Timer1;
    TTimer Timer2;
    collect::TPowersock Powersock1;

    // The loop that the clock rating times; tests put a clock step in its place.
    std::function<void()> busyLoop;

private:
    void SetButtonsEnabled(bool enabled);

    platform::Services& os_;
    std::vector<std::string> arguments_;
    std::function<void()> onClose_;
};

}  // namespace ui
