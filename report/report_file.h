#pragma once
#include <string>

#include "platform/error.h"
#include "platform/files.h"

namespace report {

// True when a directory entry is found at path and it is not a directory.
bool FileExists(platform::Files& files, const std::string& path);

// Puts text at path, replacing any file there. Fails with "Cannot create
// file %s" or "Stream write error"; either way an earlier file at path stays
// as it was, since the text goes to a temporary file first (the next name
// where files of killed runs hold one, which stay).
platform::Status WriteReplacing(platform::Files& files, const std::string& path, const std::string& text);

// Puts text at path only when nothing is there yet, even when another run
// writes it at the same moment. Returns false when a file was already there.
// Under path there is only ever a whole report: the text is written and
// flushed under a temporary name and then given the report's name, since a
// run that dies, a share that goes away or a power cut would otherwise leave
// a part that every later run takes for a whole one. A name that a file of
// a killed run holds is passed for the next; that file stays, since it may be
// a live run's. Where the folder is too deep for the temporary's path, or
// every name tried is held, the text is written whole into a new file at
// path itself, which is removed when that fails.
platform::Expected<bool> WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text);

}  // namespace report
