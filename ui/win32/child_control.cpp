#include "ui/win32/child_control.h"

#include <string>

#include "ui/win32/window_class.h"
#include "ui/win32/window_text.h"

namespace ui::win32 {
namespace {

struct WindowKind {
    const char* className;
    DWORD style;
};

WindowKind KindOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Bevel: return {"STATIC", SS_OWNERDRAW};
        case ControlKind::Label: return {"STATIC", SS_LEFTNOWORDWRAP};
        case ControlKind::StaticText:
            // The values come from the system and may hold "&"; show them as they are.
            return {"STATIC", SS_CENTER | SS_SUNKEN | SS_NOPREFIX};
        case ControlKind::Button: return {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
        case ControlKind::DefaultButton: return {"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP};
    }
    return {nullptr, 0};
}

}  // namespace

ChildControl::ChildControl(const CreateArgs& args) {
    const WindowKind kind = KindOf(args.kind);
    if (!kind.className) {
        created_ = platform::Error{"unknown control kind"};
        return;
    }
    window_ =
        CreateClassWindow(0, kind.className, WS_CHILD | WS_VISIBLE | kind.style, args.place.left, args.place.top,
                          args.place.width, args.place.height, args.parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), GetModuleHandleA(nullptr), nullptr);
    if (!window_) {
        created_ = platform::Error{std::string("Cannot create window ") + kind.className};
        return;
    }
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(args.font), FALSE);
    ui::win32::SetText(window_, args.text);
}

void ChildControl::SetText(const std::vector<platform::TextRun>& text) const {
    if (window_) ui::win32::SetText(window_, text);
}

void ChildControl::SetEnabled(bool enabled) const {
    if (window_) EnableWindow(window_, enabled);
}

}  // namespace ui::win32
