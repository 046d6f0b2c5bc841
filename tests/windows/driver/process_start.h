#pragma once

namespace driver {

// Starts a program with exactly this command line, so that the tests choose
// its quoting; the working directory is the driver's own.
// Waits up to timeoutMs and prints the exit code, or "timeout" (and ends it).
int RunCommandLine(const char* commandLine, unsigned long timeoutMs);
// Leaves it running.
int LaunchCommandLine(const char* commandLine);

}  // namespace driver
