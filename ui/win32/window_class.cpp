#include "ui/win32/window_class.h"

#include <stdexcept>
#include <string>

namespace ui::win32 {

void RegisterWindowClass(const WNDCLASSA& windowClass) {
    if (RegisterClassA(&windowClass)) return;
    WNDCLASSA existing;
    if (GetClassInfoA(windowClass.hInstance, windowClass.lpszClassName, &existing)) return;
    throw std::runtime_error(std::string("Cannot register window class ") + windowClass.lpszClassName);
}

}  // namespace ui::win32
