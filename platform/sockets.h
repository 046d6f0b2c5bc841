#pragma once
// The part of Windows Sockets 1.1 that the local address lookup needs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Ipv4Address = std::array<std::uint8_t, 4>;  // network order

enum class SocketsStart {
    Started,
    // The system has no sockets library, or one without the functions used:
    // nothing to release, and no lookup can be made.
    NoLibrary,
    // The library is there but can't be started for version 1.1.
    Failed,
};

class Sockets {
public:
    virtual ~Sockets() = default;
    virtual SocketsStart Startup() = 0;
    // Releases one startup that gave Started.
    virtual void Cleanup() = 0;
    // gethostname: writes a NUL-terminated name into buffer; false on failure.
    virtual bool HostName(char* buffer, int length) = 0;
    // gethostbyname: false when no host entry is returned; otherwise the
    // entry's address list in the order the system gives it.
    virtual bool HostAddresses(const std::string& name, std::vector<Ipv4Address>& addresses) = 0;
};

}  // namespace platform
