#pragma once
#include "platform/error.h"
#include "platform/services.h"
#include "ui/window_system.h"

namespace app {

// The program from entry to exit; returns the process exit code, or the
// window system's failure to show the form, once the form is gone.
platform::Expected<int> RunProgram(platform::Services& os, ui::WindowSystem& windows);

}  // namespace app
