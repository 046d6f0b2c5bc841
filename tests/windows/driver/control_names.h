#pragma once
// The program's controls by the names its own table gives them (Button1,
// StaticText4, ...), found by their ids.

namespace driver {

// 0 for a name that the table does not have.
int ControlIdOf(const char* name);
// nullptr for an id that the table does not have.
const char* ControlNameOf(int id);

}  // namespace driver
