#include "ui/win32/child_control.h"

#include <stdexcept>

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
    case ControlKind::Bevel:
        return {"STATIC", SS_OWNERDRAW};
    case ControlKind::Label:
        return {"STATIC", SS_LEFTNOWORDWRAP};
    case ControlKind::StaticText:
        // The values come from the system and may hold "&"; show them as they are.
        return {"STATIC", SS_CENTER | SS_SUNKEN | SS_NOPREFIX};
    case ControlKind::Button:
        return {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
    case ControlKind::DefaultButton:
        return {"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP};
    }
    throw std::logic_error("unknown control kind");
}

}  // namespace

ChildControl::ChildControl(const CreateArgs& args) {
    const WindowKind kind = KindOf(args.kind);
    window_ = CreateClassWindow(0, kind.className, WS_CHILD | WS_VISIBLE | kind.style, args.place.left,
                                args.place.top, args.place.width, args.place.height, args.parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), GetModuleHandleA(nullptr),
                                nullptr);
    if (!window_) throw std::runtime_error(std::string("Cannot create window ") + kind.className);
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
