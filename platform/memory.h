#pragma once
#include <cstdint>

namespace platform {

class Memory {
public:
    virtual ~Memory() = default;
    // Total physical memory in bytes as the system reports it.
    virtual std::uint64_t TotalPhysicalBytes() = 0;
};

}  // namespace platform
