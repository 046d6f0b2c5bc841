// The least a Win32 program does in an unattended run's time: it shows a
// window, waits 1000 ms, then 500 ms, and closes. Its wall time under Wine
// is what the benchmark sets beside the real program's.
#include <windows.h>

namespace {

const UINT_PTR kFirstWait = 1;
const UINT_PTR kSecondWait = 2;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            KillTimer(window, wParam);
            if (wParam == kFirstWait) {
                SetTimer(window, kSecondWait, 500, nullptr);
            } else {
                DestroyWindow(window);
            }
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "VelmoraMinimal";
    if (!RegisterClassA(&windowClass)) return 1;
    const HWND window = CreateWindowA("VelmoraMinimal", "Minimal", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                      CW_USEDEFAULT, CW_USEDEFAULT, 380, 200, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, show);
    SetTimer(window, kFirstWait, 1000, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
