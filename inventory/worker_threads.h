#pragma once
// Runs one piece of work on several threads at once, the calling thread
// among them, and returns when all are done. The Windows build's C++
// runtime has no std::thread, so each system gets its own.
#include <cstddef>
#include <functional>

namespace inventory {

void RunOnThreads(std::size_t count, const std::function<void()>& work);

}  // namespace inventory
