#pragma once
// What main takes from the system it runs on, one file per system
// (host_posix.cpp, host_win32.cpp, chosen by the build).
#include <memory>
#include <string>
#include <vector>

#include "inventory/cli/tool.h"

namespace inventory {

// In UTF-8, whatever the system's code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

Host ThisHost();

// The process's memory set up for a run, before anything is allocated.
void PrepareMemory();

// Standard output and error, taking UTF-8; flushed when they go.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    Console console();

private:
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

}  // namespace inventory
