#include "ui/win32/window_text.h"

#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/common/wide_text.h"

namespace ui::win32 {

namespace dynamic_calls = platform::win32::dynamic_calls;
using platform::win32::kProgramCodePage;
using platform::win32::Widen;

void SetText(HWND window, const std::string& text) {
    SetText(window, {platform::TextRun{text, platform::TextOrigin::Program}});
}

// The ANSI window functions read every byte in the system's code page, so
// that the program's Cyrillic shows right only where that is 1251; the
// Unicode ones show each run as what it is.
void SetText(HWND window, const std::vector<platform::TextRun>& runs) {
    if (const auto* wide = dynamic_calls::WideWindows()) {
        std::wstring text;
        for (const platform::TextRun& run : runs) {
            text += Widen(run.bytes, run.origin == platform::TextOrigin::Program ? kProgramCodePage : CP_ACP);
        }
        wide->SetWindowTextW(window, text.c_str());
        return;
    }
    std::string text;
    for (const platform::TextRun& run : runs) text += run.bytes;
    SetWindowTextA(window, text.c_str());
}

}  // namespace ui::win32
