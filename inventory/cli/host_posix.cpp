/*
 * Supplies the command line, the local date, the usable processors, the language and the standard
 * streams on a POSIX system.
 */
#include <unistd.h>

#include <ctime>
#include <iostream>

#include "inventory/cli/host.h"
#include "inventory/system/system_threads.h"
#include "inventory/text/language.h"

namespace inventory {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    // Leaves out the program's name, so argc must be at least 1.
    return std::vector<std::string>(argv + 1, argv + argc);
}

Host ThisHost() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    ReportDate today;
    // The system counts years from 1900 and months from 0.
    today.year = static_cast<std::int16_t>(local.tm_year + 1900);
    today.month = static_cast<std::int8_t>(local.tm_mon + 1);
    today.day = static_cast<std::int8_t>(local.tm_mday);
    Host host;
    host.today = today;
    host.threads = UsableProcessors();
    host.language = EnvironmentLanguage();
    return host;
}

// Holds nothing, as std::cout and std::cerr serve directly, but must be complete for the
// unique_ptr to delete it.
struct StandardStreams::Streams {};

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() { std::cout.flush(); }

Console StandardStreams::console() { return Console{std::cout, std::cerr, isatty(2) != 0}; }

}  // namespace inventory
