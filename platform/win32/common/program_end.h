#pragma once

namespace platform::win32 {

// Ends the program where it can't go on (memory that ran out, a failure
// inside the C++ library): shows message in an error box of the program's
// own, made without asking for memory, then ends the process with code 3.
[[noreturn]] void EndAtOnce(const char* message);

}  // namespace platform::win32
