#include "platform/win32/common/program_end.h"

#include <windows.h>

#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/common/wide_text.h"
#include "texts/literals.h"

namespace platform::win32 {

namespace {

// The program's own Windows-1251 text into buffer, in the code page that
// Widen falls back on where the system has no table for it.
void WidenInto(const char* text, wchar_t* buffer, int length) {
    if (!MultiByteToWideChar(kProgramCodePage, 0, text, -1, buffer, length)) {
        MultiByteToWideChar(CP_ACP, 0, text, -1, buffer, length);
    }
    buffer[length - 1] = L'\0';
}

// What the error box would show for message, as the text ends with a letter:
// the message and a full stop, with the application's title and the error icon.
void ShowEndBox(const char* message) {
    char text[64];
    int length = 0;
    while (message[length] != '\0' && length < static_cast<int>(sizeof text) - 2) {
        text[length] = message[length];
        ++length;
    }
    text[length] = '.';
    text[length + 1] = '\0';
    const UINT style = MB_OK | MB_ICONERROR | MB_TASKMODAL;
    if (const auto* wide = dynamic_calls::WideWindows()) {
        wchar_t wideText[64];
        wchar_t wideTitle[32];
        WidenInto(text, wideText, 64);
        WidenInto(texts::kApplicationTitle, wideTitle, 32);
        wide->MessageBoxW(nullptr, wideText, wideTitle, style);
        return;
    }
    MessageBoxA(nullptr, text, texts::kApplicationTitle, style);
}

// A failure while the box is up (its message loop runs the window's timers)
// ends the process without a second box.
bool ending = false;

}  // namespace

void EndAtOnce(const char* message) {
    if (!ending) {
        ending = true;
        ShowEndBox(message);
    }
    // The code of abort, which ended the program here before.
    ExitProcess(3);
}

}  // namespace platform::win32
