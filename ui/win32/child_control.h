#pragma once
#include <windows.h>

#include <vector>

#include "platform/error.h"
#include "platform/text_origin.h"

namespace ui::win32 {

// Left, top, width and height in pixels of the form's client area.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

enum class ControlKind {
    Bevel,       // raised frame, drawn by the form
    Label,       // caption on the form's face
    StaticText,  // sunken, centred value field
    Button,
    DefaultButton,  // the button that Enter presses
};

// One child window of the form. The form destroys its children along with
// itself and then calls Forget, after which changes are no longer shown.
class ChildControl {
public:
    struct CreateArgs {
        HWND parent = nullptr;
        HFONT font = nullptr;
        ControlKind kind = ControlKind::Label;
        Place place{};
        int id = 0;
        std::vector<platform::TextRun> text;
    };

    explicit ChildControl(const CreateArgs& args);

    HWND Handle() const { return window_; }
    // Fails when the window could not be created.
    const platform::Status& Created() const { return created_; }
    void SetText(const std::vector<platform::TextRun>& text) const;
    void SetEnabled(bool enabled) const;
    void Forget() { window_ = nullptr; }

private:
    HWND window_ = nullptr;
    platform::Status created_;
};

}  // namespace ui::win32
