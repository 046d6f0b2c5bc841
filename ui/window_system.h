#pragma once
#include "platform/error.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace ui {

// What shows the form and delivers its events: the Win32 window and message
// loop in the program, a loop in virtual time in the tests.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Shows the form (running FormShow) and delivers clicks and timer ticks,
    // each through application.Guard, until the form closes. Fails when it
    // can't show the form.
    virtual platform::Status Run(TApplication& application, TForm1& form) = 0;
};

}  // namespace ui
