#include "ui/win32/form1_layout.h"

#include <cstddef>

#include "texts/literals.h"

namespace ui::win32 {
namespace {

// One overload for each kind of thing that a row's last column names.
ControlRow Row(Form1ControlId id, ControlKind kind, Place place, std::nullptr_t) {
    return {id, kind, place, "", nullptr, nullptr};
}
ControlRow Row(Form1ControlId id, ControlKind kind, Place place, const char* fixedText) {
    return {id, kind, place, fixedText, nullptr, nullptr};
}
ControlRow Row(Form1ControlId id, ControlKind kind, Place place, collect::Field& field) {
    return {id, kind, place, nullptr, &field, nullptr};
}
ControlRow Row(Form1ControlId id, ControlKind kind, Place place, ui::TButton& button) {
    return {id, kind, place, nullptr, nullptr, &button};
}

}  // namespace

std::vector<ControlRow> Form1Controls(ui::TForm1& form) {
#define VELMORA_FORM1_LAYOUT_ROW(name, kind, left, top, width, height, shows) \
    Row(Form1ControlId::name, ControlKind::kind, {left, top, width, height}, shows),
    return {VELMORA_FORM1_CONTROLS(VELMORA_FORM1_LAYOUT_ROW)};
#undef VELMORA_FORM1_LAYOUT_ROW
}

}  // namespace ui::win32
