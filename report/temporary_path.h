#pragma once
#include <string>

#include "platform/files.h"

namespace report {

// Where a file is written before it gets path as its name: in path's own
// folder, named after it, with this run's process and tick count and ".tmp",
// so that no run, existence test or reader of "*.txt" takes it for a report.
// The name is cut so that the whole stays within 255 characters, but never
// into the folder: with a folder of more than 255 minus the ending's length,
// the path is longer, and the system may refuse it.
std::string TemporaryPath(const std::string& path, platform::RunStamp stamp);

}  // namespace report
