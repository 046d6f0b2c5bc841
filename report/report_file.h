#pragma once
#include <string>

#include "platform/error.h"
#include "platform/files.h"

namespace report {

// True when a directory entry is found at path and it is not a directory.
bool FileExists(platform::Files& files, const std::string& path);

// Creates path, replacing any file there, and writes text. Fails with
// "Cannot create file %s" or "Stream write error"; after the latter the
// file keeps what was written.
platform::Status WriteReplacing(platform::Files& files, const std::string& path, const std::string& text);

// Writes text to path only when nothing is there yet, even when another run
// creates it at the same moment. Returns false when a file was already
// there. It fails with the same errors; a write that fails leaves no
// partial report behind: a later run would take it for a whole one.
platform::Expected<bool> WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text);

}  // namespace report
