#pragma once

namespace driver {

// Starts a program with exactly this command line, so that the tests choose
// its quoting; the working directory is the driver's own.
// Waits up to timeoutMs and prints the exit code, or "timeout" (and ends it).
int RunCommandLine(const char* commandLine, unsigned long timeoutMs);
// The same, its first thread held until the file goFile exists (or timeoutMs
// pass) and its process id printed first, so that a test can prepare what
// depends on the id before the program runs.
int RunCommandLineHeld(const char* commandLine, const char* goFile, unsigned long timeoutMs);
// Leaves it running.
int LaunchCommandLine(const char* commandLine);

}  // namespace driver
