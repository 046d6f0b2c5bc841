#include "ui/win32/main_window.h"

#include <string>

#include "texts/literals.h"
#include "ui/resources/resource_ids.h"
#include "ui/win32/form1_layout.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_text.h"

namespace ui::win32 {
namespace {

constexpr char kClassName[] = "TForm1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = WS_EX_WINDOWEDGE;
constexpr UINT_PTR kTimer1Id = 1;
constexpr UINT_PTR kTimer2Id = 2;

// The window's outer rectangle for the form's client size, centred on the screen.
RECT CentredWindowRect() {
    RECT rect{0, 0, kForm1ClientWidth, kForm1ClientHeight};
    AdjustWindowRectEx(&rect, kStyle, FALSE, kExStyle);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace

MainWindow::MainWindow(const CreateArgs& args, ui::TApplication& application, ui::TForm1& form)
    : owner_(*args.owner), application_(application), form_(form) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RoutedWindowProc<MainWindow>;
    windowClass.hInstance = args.instance;
    windowClass.hIcon = LoadIconA(args.instance, MAKEINTRESOURCEA(IDI_WINDOW));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    created_ = RegisterWindowClass(windowClass);
    if (!created_.ok()) return;

    const RECT rect = CentredWindowRect();
    window_ = CreateClassWindow(kExStyle, kClassName, kStyle, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, owner_.Handle(), nullptr, args.instance, this);
    if (!window_) {
        created_ = platform::Error{std::string("Cannot create window ") + kClassName};
        return;
    }
    SetText(window_, texts::kWindowCaption);
    created_ = CreateControls(args.font);
    if (!created_.ok()) {
        DetachAndDestroy();
        return;
    }
    AttachTimers();
    form_.OnClose([this] { Close(); });
}

MainWindow::~MainWindow() { DetachAndDestroy(); }

void MainWindow::DetachAndDestroy() {
    for (const ControlRow& row : Form1Controls(form_)) {
        if (row.field) row.field->OnChange(nullptr);
        if (row.button) row.button->OnEnabledChange(nullptr);
    }
    form_.Timer1.OnEnabledChange(nullptr);
    form_.Timer2.OnEnabledChange(nullptr);
    form_.OnClose(nullptr);
    if (window_) DestroyWindow(window_);
}

platform::Status MainWindow::CreateControls(HFONT font) {
    for (const ControlRow& row : Form1Controls(form_)) {
        const int id = static_cast<int>(row.id);
        ChildControl::CreateArgs args;
        args.parent = window_;
        args.font = font;
        args.kind = row.kind;
        args.place = row.place;
        args.id = id;
        if (row.fixedText) args.text = {{row.fixedText, collect::TextOrigin::Program}};
        if (row.field) args.text = row.field->Runs();
        if (row.button) args.text = {{row.button->Caption(), collect::TextOrigin::Program}};
        controls_.emplace_back(args);
        if (const platform::Status created = controls_.back().Created(); !created.ok()) {
            controls_.pop_back();
            return created;
        }
        const std::size_t index = controls_.size() - 1;

        if (row.field) {
            collect::Field* field = row.field;
            row.field->OnChange([this, index, field](const std::string&) { controls_[index].SetText(field->Runs()); });
        }
        if (row.button) {
            controls_[index].SetEnabled(row.button->Enabled());
            row.button->OnEnabledChange([this, index](bool enabled) { controls_[index].SetEnabled(enabled); });
            buttons_.push_back({id, row.button});
            if (row.kind == ControlKind::DefaultButton) defaultButtonId_ = id;
        }
    }
    return {};
}

void MainWindow::AttachTimers() {
    timers_ = {{kTimer1Id, &form_.Timer1}, {kTimer2Id, &form_.Timer2}};
    for (const TimerBinding& binding : timers_) {
        binding.timer->OnEnabledChange([this, binding](bool enabled) {
            if (!window_) return;
            if (enabled) {
                SetTimer(window_, binding.id, binding.timer->Interval(), nullptr);
            } else {
                KillTimer(window_, binding.id);
            }
        });
    }
}

void MainWindow::Show() const {
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

void MainWindow::Close() const {
    if (window_) DestroyWindow(window_);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) OnCommand(LOWORD(wParam));
            return 0;
        case WM_TIMER: OnTimer(wParam); return 0;
        case DM_GETDEFID:
            // Lets the dialog keys of the message loop press the default button on Enter.
            return MAKELRESULT(defaultButtonId_, DC_HASDEFID);
        case WM_DRAWITEM: {
            // The only drawn control is the bevel: a raised frame.
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            RECT frame = item->rcItem;
            DrawEdge(item->hDC, &frame, EDGE_BUMP, BF_RECT);
            return TRUE;
        }
        case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE); return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                owner_.Minimize();
                return 0;
            }
            break;
        case WM_DESTROY: OnDestroy(); return 0;
    }
    return DefaultWindowProc(window_, message, wParam, lParam);
}

void MainWindow::OnCommand(int id) {
    for (const ButtonBinding& binding : buttons_) {
        // A disabled button may still be sent a click; it does nothing then.
        if (binding.id == id && binding.button->Enabled() && binding.button->OnClick) {
            application_.Guard(binding.button->OnClick);
        }
    }
}

void MainWindow::OnTimer(UINT_PTR id) {
    for (const TimerBinding& binding : timers_) {
        // A tick already queued when its timer was stopped is dropped.
        if (binding.id == id && binding.timer->Enabled() && binding.timer->OnTimer) {
            application_.Guard(binding.timer->OnTimer);
        }
    }
}

// Keeps the keyboard focus where it was while the window was inactive, as a dialog does.
void MainWindow::OnActivate(bool active) {
    if (!active) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) focusBeforeDeactivation_ = focus;
        return;
    }
    HWND focus = focusBeforeDeactivation_;
    if (!focus || !IsWindowEnabled(focus)) focus = GetNextDlgTabItem(window_, nullptr, FALSE);
    SetFocus(focus ? focus : window_);
}

void MainWindow::OnDestroy() {
    for (ChildControl& control : controls_) control.Forget();
    window_ = nullptr;
    PostQuitMessage(0);
}

}  // namespace ui::win32
