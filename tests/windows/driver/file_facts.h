#pragma once
#include <string>

namespace driver {

// The version block of a program file, one value per line.
bool PrintVersion(const std::string& path);
// Every icon group of a program file with its images' sizes and colours.
bool PrintIcons(const std::string& path);

}  // namespace driver
