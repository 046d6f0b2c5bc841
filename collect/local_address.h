#pragma once
#include <string>

#include "collect/summary.h"
#include "platform/error.h"
#include "platform/sockets.h"

namespace collect {

// The network component of the window: it holds the sockets library open for
// its lifetime and looks up the local IPv4 address. A system without the
// library has no address to give.
class TPowersock {
public:
    explicit TPowersock(platform::Sockets& sockets);
    ~TPowersock();
    TPowersock(const TPowersock&) = delete;
    TPowersock& operator=(const TPowersock&) = delete;

    // "Initializaton of windows sockets failed" when the library is there but
    // did not start.
    platform::Status Started() const;
    // The first address of the host's own name; fails when there is none.
    platform::Expected<std::string> LocalIP();

private:
    platform::Sockets& sockets_;
    platform::SocketsStart start_;
};

// The address into the summary, or "нет TCP/IP" when the lookup fails.
void ProbeLocalAddress(TPowersock& powersock, Summary& summary);

}  // namespace collect
