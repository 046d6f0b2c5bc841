#include "collect/local_address.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

#include "texts/literals.h"

namespace collect {

TPowersock::TPowersock(platform::Sockets& sockets) : sockets_(sockets) {
    if (!sockets_.startup()) throw std::runtime_error(texts::kSocketsStartFailed);
}

TPowersock::~TPowersock() { sockets_.cleanup(); }

std::string TPowersock::LocalIP() {
    char name[200] = {};
    // Its result is of no use: on failure the lookup is made for the empty name.
    sockets_.hostName(name, sizeof name);
    name[sizeof name - 1] = '\0';
    std::vector<platform::Ipv4Address> addresses;
    if (!sockets_.hostAddresses(name, addresses) || addresses.empty()) {
        throw std::runtime_error("no address for the local host");
    }
    const platform::Ipv4Address& a = addresses.front();
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
    return text;
}

void ProbeLocalAddress(TPowersock& powersock, Summary& summary) {
    try {
        summary.ipAddress.SetText(powersock.LocalIP());
    } catch (const std::exception&) {
        summary.ipAddress.SetText(texts::kNoTcpIp, collect::TextOrigin::Program);
    }
}

}  // namespace collect
