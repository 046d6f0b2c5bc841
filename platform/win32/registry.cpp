#include "platform/win32/win32_services.h"

#include <algorithm>

namespace platform::win32 {

namespace {

HKEY ToHkey(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

std::vector<ScopedRegistryKey>::iterator Win32Registry::Opened(RegistryKey key) {
    return std::find_if(openKeys_.begin(), openKeys_.end(),
                        [key](const ScopedRegistryKey& open) { return open.get() == ToHkey(key); });
}

bool Win32Registry::OpenKey(const std::string& subKey, std::uint32_t access, RegistryKey& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, access, &opened) != ERROR_SUCCESS) return false;
    openKeys_.emplace_back(opened);
    key = reinterpret_cast<RegistryKey>(opened);
    return true;
}

long Win32Registry::QueryValue(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                               std::uint32_t* size) {
    if (Opened(key) == openKeys_.end()) return ERROR_INVALID_HANDLE;
    // DWORD and std::uint32_t are distinct types of the same size; the system
    // writes through its own and the caller's values are kept where it doesn't.
    DWORD typeCopy = type ? *type : 0;
    DWORD sizeCopy = size ? *size : 0;
    const LONG result = RegQueryValueExA(ToHkey(key), name.c_str(), nullptr, type ? &typeCopy : nullptr, data,
                                         size ? &sizeCopy : nullptr);
    if (type) *type = typeCopy;
    if (size) *size = sizeCopy;
    return result;
}

void Win32Registry::CloseKey(RegistryKey key) {
    const auto open = Opened(key);
    if (open != openKeys_.end()) openKeys_.erase(open);
}

}  // namespace platform::win32
