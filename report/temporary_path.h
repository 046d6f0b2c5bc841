#pragma once
#include <optional>
#include <string>

#include "platform/files.h"

namespace report {

// Where a file is written before it gets path as its name: in path's own
// folder, "~" and four hexadecimal digits each of this run's process id and
// tick count (~01f42a3b), so that no run, existence test or reader of "*.txt"
// takes it for a report. Nine characters, so that its path is no longer than
// path wherever path's own name has nine or more. None where even this path
// is longer than the system takes (a folder of more than 250 characters).
std::optional<std::string> TemporaryPath(const std::string& path, platform::RunStamp stamp);

}  // namespace report
