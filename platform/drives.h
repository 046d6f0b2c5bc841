#pragma once
#include <cstdint>

namespace platform {

class Drives {
public:
    virtual ~Drives() = default;
    // Capacity in bytes of drive number n (1 = A:, 3 = C:, 26 = Z:, never more);
    // -1 when the drive can't be queried (absent, not ready, no medium).
    virtual std::int64_t Capacity(std::uint8_t driveNumber) = 0;
};

}  // namespace platform
