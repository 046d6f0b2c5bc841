#include "platform/win32/win32_services.h"

namespace platform::win32 {

namespace {

HKEY ToHkey(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

bool Win32Registry::OpenKey(const std::string& subKey, std::uint32_t access, RegistryKey& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, access, &opened) != ERROR_SUCCESS) return false;
    key = reinterpret_cast<RegistryKey>(opened);
    openKeys_.try_emplace(key, opened);
    return true;
}

long Win32Registry::QueryValue(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                               std::uint32_t* size) {
    if (openKeys_.find(key) == openKeys_.end()) return ERROR_INVALID_HANDLE;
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

void Win32Registry::CloseKey(RegistryKey key) { openKeys_.erase(key); }

}  // namespace platform::win32
