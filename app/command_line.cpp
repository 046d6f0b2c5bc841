#include "app/command_line.h"

namespace app {

namespace {
bool IsSeparator(char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> words;
    // The system's command line ends at its first NUL.
    const std::string line = commandLine.substr(0, commandLine.find('\0'));
    std::size_t i = 0;
    for (;;) {
        for (;;) {
            while (i < line.size() && IsSeparator(line[i])) ++i;
            if (line.compare(i, 2, "\"\"") != 0) break;
            i += 2;
        }
        if (i >= line.size()) break;
        std::string word;
        while (i < line.size() && !IsSeparator(line[i])) {
            if (line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                const std::size_t end = close == std::string::npos ? line.size() : close;
                word.append(line, i + 1, end - i - 1);
                i = close == std::string::npos ? end : end + 1;
            } else {
                word += line[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

std::vector<std::string> CommandLineArguments(const std::string& commandLine) {
    std::vector<std::string> words = SplitCommandLine(commandLine);
    if (!words.empty()) words.erase(words.begin());
    return words;
}

}  // namespace app
