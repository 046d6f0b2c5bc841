#pragma once
// Tests write the program's Russian texts readably in UTF-8; this turns them
// into the Windows-1251 bytes the program uses.
#include <string>

namespace testing_support {

// Converts UTF-8 holding ASCII and Russian letters (with Ё, ё) to Windows-1251.
std::string Cp1251(const std::string& utf8);
// Hex dump of bytes, for readable failure messages.
std::string Hex(const std::string& bytes);

}  // namespace testing_support
