#pragma once
// velmora-inventory from its arguments to its exit status.
#include <ostream>
#include <string>
#include <vector>

#include "inventory/cli/options.h"
#include "inventory/parse/report_date.h"
#include "inventory/system/file_system.h"
#include "inventory/text/language.h"

namespace inventory {

// Where several hold, the first of 2, 4, 3 and 1: a usage or output error
// beats an empty run, which writes nothing; a decrease is never hidden by
// a skipped file.
enum ExitStatus {
    kAllRead = 0,
    kSomeSkipped = 1,
    kUsageOrOutputError = 2,
    kDecreasesFound = 3,
    kNoReportRead = 4,
};

struct Console {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;  // only then is the progress line shown
};

// What the tool learns of the machine it runs on.
struct Host {
    ReportDate today;                       // the default for --as-of
    unsigned threads = 1;                   // files read at once
    Language language = Language::English;  // what the environment asks for, where --lang does not say
    OptionSpelling spelling;                // how the system's users write options
    // The current folder, where it is the system's own (the Windows folder
    // or below it, as in an elevated cmd.exe), as UTF-8; else empty.
    std::string systemFolder;
    // Whether an output named like a device (NUL, CON.csv) would be a file
    // that most programs there can neither open nor delete: Windows.
    bool reservesDeviceNames = false;
};

// Arguments in UTF-8; messages go out in UTF-8, control characters shown.
int RunInventory(const std::vector<std::string>& arguments, FileSystem& files, Console console, const Host& host);

}  // namespace inventory
