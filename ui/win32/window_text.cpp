#include "ui/win32/window_text.h"

namespace ui::win32 {

void SetText(HWND window, const std::string& text) {
    SetWindowTextA(window, text.c_str());
}

}  // namespace ui::win32
