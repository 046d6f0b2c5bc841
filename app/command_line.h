#pragma once
#include <string>
#include <vector>

namespace app {

// Splits a command line into its words, the program path first. Words are
// separated by runs of characters 1 to 32; a stretch in double quotes
// belongs to its word without the quotes; an empty pair of quotes where a
// word would begin is skipped like a blank.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// The words after the program path.
std::vector<std::string> CommandLineArguments(const std::string& commandLine);

}  // namespace app
