#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"

namespace report {

// How many temporary names a run tries: a file of a killed run can hold one,
// since process ids and tick counts come again after a restart on 9x.
inline constexpr std::uint32_t kTemporaryNames = 4;

// Where a file is written before it gets path as its name: in path's own
// folder, "~" and four hexadecimal digits each of this run's process id and
// tick count (~01f42a3b), so that no run, existence test or reader of "*.txt"
// takes it for a report; the try numbered attempt (from 0) counts that many
// ticks on, so that each try has a name of its own. Nine characters, so that
// its path is no longer than path wherever path's own name has nine or
// more. None where even this path is longer than the system takes (a folder
// of more than 250 characters).
std::optional<std::string> TemporaryPath(const std::string& path, platform::RunStamp stamp, std::uint32_t attempt = 0);

}  // namespace report
