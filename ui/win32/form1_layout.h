#pragma once
// What the main window looks like: its size and its controls, one row each.
#include <vector>

#include "collect/summary.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/win32/child_control.h"
#include "ui/win32/form1_controls.h"

namespace ui::win32 {

inline constexpr int kForm1ClientWidth = 372;
inline constexpr int kForm1ClientHeight = 172;

struct ControlRow {
    Form1ControlId id;
    ControlKind kind;
    Place place;
    const char* fixedText;  // the caption of a label that never changes
    collect::Field* field;  // the value that a label or static text shows
    ui::TButton* button;    // what a button does
};

// In creation order, which is also the order of the keyboard focus.
std::vector<ControlRow> Form1Controls(ui::TForm1& form);

}  // namespace ui::win32
