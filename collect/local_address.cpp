#include "collect/local_address.h"

#include <string>
#include <vector>

#include "texts/literals.h"

namespace collect {

TPowersock::TPowersock(platform::Sockets& sockets) : sockets_(sockets), start_(sockets_.Startup()) {}

TPowersock::~TPowersock() {
    if (start_ == platform::SocketsStart::Started) sockets_.Cleanup();
}

platform::Status TPowersock::Started() const {
    if (start_ != platform::SocketsStart::Failed) return {};
    return platform::Error{texts::kSocketsStartFailed};
}

platform::Expected<std::string> TPowersock::LocalIP() {
    if (start_ != platform::SocketsStart::Started) return platform::Error{"no sockets library"};
    char name[200] = {};
    // Its result is of no use: on failure the lookup is made for the empty name.
    sockets_.HostName(name, sizeof name);
    name[sizeof name - 1] = '\0';
    std::vector<platform::Ipv4Address> addresses;
    if (!sockets_.HostAddresses(name, addresses) || addresses.empty()) {
        return platform::Error{"no address for the local host"};
    }
    const platform::Ipv4Address& a = addresses.front();
    return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." + std::to_string(a[3]);
}

void ProbeLocalAddress(TPowersock& powersock, Summary& summary) {
    const platform::Expected<std::string> address = powersock.LocalIP();
    if (address.ok()) {
        summary.ipAddress.SetText(address.value());
    } else {
        summary.ipAddress.SetText(texts::kNoTcpIp, collect::TextOrigin::Program);
    }
}

}  // namespace collect
