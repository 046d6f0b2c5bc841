#include <winsock.h>

#include <cstring>

#include "platform/win32/win32_services.h"

namespace platform::win32 {

namespace {

// The library is started for the first user in the process and released
// when the last one goes.
int socketsUsers = 0;

}  // namespace

bool Win32Sockets::Startup() {
    if (socketsUsers == 0) {
        WSADATA data;
        if (WSAStartup(MAKEWORD(1, 1), &data) != 0) return false;
        if (data.wVersion != MAKEWORD(1, 1)) {
            WSACleanup();
            return false;
        }
    }
    ++socketsUsers;
    return true;
}

void Win32Sockets::Cleanup() {
    if (socketsUsers == 0) return;
    if (--socketsUsers == 0) WSACleanup();
}

bool Win32Sockets::HostName(char* buffer, int length) { return gethostname(buffer, length) == 0; }

bool Win32Sockets::HostAddresses(const std::string& name, std::vector<Ipv4Address>& addresses) {
    // The entry lives in the library's per-thread storage until the next
    // lookup: everything is copied out before returning.
    addresses.clear();
    const hostent* host = gethostbyname(name.c_str());
    if (!host) return false;
    for (char** address = host->h_addr_list; address && *address; ++address) {
        Ipv4Address copy;
        std::memcpy(copy.data(), *address, copy.size());
        addresses.push_back(copy);
    }
    return true;
}

}  // namespace platform::win32
