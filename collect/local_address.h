#pragma once
#include <string>

#include "collect/summary.h"
#include "platform/sockets.h"

namespace collect {

// The network component of the window: it holds the sockets library open for
// its lifetime and looks up the local IPv4 address.
class TPowersock {
public:
    // Throws "Initializaton of windows sockets failed" when the library can't start.
    explicit TPowersock(platform::Sockets& sockets);
    ~TPowersock();
    TPowersock(const TPowersock&) = delete;
    TPowersock& operator=(const TPowersock&) = delete;

    // The first address of the host's own name; throws when there is none.
    std::string LocalIP();

private:
    platform::Sockets& sockets_;
};

// The address into the summary, or "нет TCP/IP" when the lookup fails.
void ProbeLocalAddress(TPowersock& powersock, Summary& summary);

}  // namespace collect
