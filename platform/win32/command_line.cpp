#include "platform/win32/win32_services.h"

namespace platform::win32 {

std::string Win32CommandLine::Text() {
    const char* line = GetCommandLineA();
    return line ? line : "";
}

}  // namespace platform::win32
