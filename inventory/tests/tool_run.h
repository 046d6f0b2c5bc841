#pragma once
// The tool run on a file system, its output and errors caught.
#include <sstream>
#include <string>
#include <vector>

#include "inventory/cli/tool.h"

namespace inventory::testing {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A host whose day is fixed, so that ages and stale marks are known.
inline Host TestHost() {
    Host host;
    host.today = ReportDate{2027, 1, 10, 0, 0, 0, false};
    return host;
}

inline Outcome RunTool(FileSystem& files, const std::vector<std::string>& arguments, const Host& host,
                       bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunInventory(arguments, files, Console{out, err, terminal}, host);
    return Outcome{status, out.str(), err.str()};
}

}  // namespace inventory::testing
