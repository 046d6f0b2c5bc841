#pragma once
// velmora-inventory from its arguments to its exit status.
#include <ostream>
#include <string>
#include <vector>

#include "inventory/file_system.h"

namespace inventory {

enum ExitStatus {
    kAllRead = 0,
    kSomeSkipped = 1,
    kUsageOrOutputError = 2,
};

struct Console {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;  // only then is the progress line shown
};

int RunInventory(const std::vector<std::string>& arguments, FileSystem& files, Console console);

}  // namespace inventory
