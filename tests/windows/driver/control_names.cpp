/*
 * Builds one table of names and ids from the form's own macro list and searches it from start to
 * end in either direction.
 */
#include "control_names.h"

#include <cstring>

#include "ui/win32/form1_controls.h"

namespace driver {
namespace {

struct NamedControl {
    const char* name;
    int id;
};

// One token gives both the string and the enumerator, so name and id cannot drift apart; the
// list's other arguments are dropped.
#define VELMORA_DRIVER_NAMED_CONTROL(name, ...) {#name, static_cast<int>(ui::win32::Form1ControlId::name)},
const NamedControl kControls[] = {VELMORA_FORM1_CONTROLS(VELMORA_DRIVER_NAMED_CONTROL)};
#undef VELMORA_DRIVER_NAMED_CONTROL

}  // namespace

int ControlIdOf(const char* name) {
    for (const NamedControl& control : kControls) {
        if (std::strcmp(control.name, name) == 0) return control.id;
    }
    return 0;
}

const char* ControlNameOf(int id) {
    for (const NamedControl& control : kControls) {
        if (control.id == id) return control.name;
    }
    return nullptr;
}

}  // namespace driver
