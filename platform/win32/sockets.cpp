#include <cstring>

#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {

namespace {

// The library is loaded and started for the first user in the process, and
// released and freed when the last one goes.
int socketsUsers = 0;
dynamic_calls::SocketsCalls sockets = {};

}  // namespace

SocketsStart Win32Sockets::Startup() {
    if (socketsUsers == 0) {
        if (!dynamic_calls::LoadSocketsCalls(sockets)) return SocketsStart::NoLibrary;
        WSADATA data;
        if (sockets.WSAStartup(MAKEWORD(1, 1), &data) != 0) {
            dynamic_calls::FreeSocketsCalls(sockets);
            return SocketsStart::Failed;
        }
        if (data.wVersion != MAKEWORD(1, 1)) {
            sockets.WSACleanup();
            dynamic_calls::FreeSocketsCalls(sockets);
            return SocketsStart::Failed;
        }
    }
    ++socketsUsers;
    return SocketsStart::Started;
}

void Win32Sockets::Cleanup() {
    if (socketsUsers == 0) return;
    if (--socketsUsers != 0) return;
    sockets.WSACleanup();
    dynamic_calls::FreeSocketsCalls(sockets);
}

bool Win32Sockets::HostName(char* buffer, int length) { return sockets.gethostname(buffer, length) == 0; }

bool Win32Sockets::HostAddresses(const std::string& name, std::vector<Ipv4Address>& addresses) {
    // The entry lives in the library's per-thread storage until the next
    // lookup: everything is copied out before returning.
    addresses.clear();
    const hostent* host = sockets.gethostbyname(name.c_str());
    if (!host) return false;
    for (char** address = host->h_addr_list; address && *address; ++address) {
        Ipv4Address copy;
        std::memcpy(copy.data(), *address, copy.size());
        addresses.push_back(copy);
    }
    return true;
}

}  // namespace platform::win32
