#pragma once
#include "platform/services.h"
#include "ui/window_system.h"

namespace app {

// The program from entry to exit; returns the process exit code.
int RunProgram(platform::Services& os, ui::WindowSystem& windows);

}  // namespace app
