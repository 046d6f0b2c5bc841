#pragma once
// The read loop through io_uring: the same listing thread and queue, each
// reader with a ring of its own that opens, reads and closes a few dozen
// files at a time in chains of three, into the ring's own table of files
// (direct descriptors), so no file enters the process's table at all.
#include <string>

namespace bench {

// Empty where a ring can be set up here, else why not.
std::string UringUnavailable();

// The number of files read whole, on as many threads as the process may use.
std::size_t RunUringLoop(const std::string& root);

}  // namespace bench
