#pragma once
#include <cstdint>
#include <string>

#include "collect/summary.h"
#include "platform/memory.h"

namespace collect {

// Megabytes as the program counts them: bytes / 1046528, halves to even.
std::string MemoryMegabytes(std::uint64_t totalBytes);
void ProbeMemory(platform::Memory& memory, Summary& summary);

}  // namespace collect
