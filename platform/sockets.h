#pragma once
// The part of Windows Sockets 1.1 that the local address lookup needs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Ipv4Address = std::array<std::uint8_t, 4>;  // network order

class Sockets {
public:
    virtual ~Sockets() = default;
    // Starts the library for version 1.1; false when it can't be started.
    virtual bool Startup() = 0;
    // Releases one successful startup.
    virtual void Cleanup() = 0;
    // gethostname: writes a NUL-terminated name into buffer; false on failure.
    virtual bool HostName(char* buffer, int length) = 0;
    // gethostbyname: false when no host entry is returned; otherwise the
    // entry's address list in the order the system gives it.
    virtual bool HostAddresses(const std::string& name, std::vector<Ipv4Address>& addresses) = 0;
};

}  // namespace platform
