#pragma once
// A report line by line, built from the program's own labels, for tests
// that bend one line at a time.
#include <string>
#include <vector>

namespace inventory::testing {

// The ten lines of a Windows XP computer's report, Windows-1251, without
// line ends: PC7, 2400 MHz from the registry, 512 MB, 120 GB.
std::vector<std::string> TypicalLines();
// The lines joined, each followed by lineEnd.
std::string Joined(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n");
std::string TypicalReport();

}  // namespace inventory::testing
