#pragma once
// Read-only view of HKEY_LOCAL_MACHINE, shaped after RegOpenKeyExA,
// RegQueryValueExA and RegCloseKey so that the accessor above it can keep
// their exact semantics on every implementation.
#include <cstdint>
#include <string>

namespace platform {

using RegistryKey = std::uintptr_t;

// Access masks and value types, with the values Windows gives them.
constexpr std::uint32_t kKeyQueryValue = 0x0001;
constexpr std::uint32_t kKeyEnumerateSubKeys = 0x0008;
constexpr std::uint32_t kKeyNotify = 0x0010;
constexpr std::uint32_t kReadControl = 0x00020000;
constexpr std::uint32_t kKeyRead = kReadControl | kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify;

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;
constexpr std::uint32_t kRegMultiSz = 7;

// Result codes of the queries, as Windows returns them.
constexpr long kRegSuccess = 0;
constexpr long kRegNotFound = 2;
constexpr long kRegAccessDenied = 5;
constexpr long kRegMoreData = 234;

class Registry {
public:
    virtual ~Registry() = default;
    // subKey is relative to HKEY_LOCAL_MACHINE, without a leading backslash.
    virtual bool OpenKey(const std::string& subKey, std::uint32_t access, RegistryKey& key) = 0;
    // With data == nullptr only the type and size are asked for. Otherwise
    // *size is the buffer size on entry and the stored size on success;
    // a buffer that is too small gives kRegMoreData.
    virtual long QueryValue(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                            std::uint32_t* size) = 0;
    virtual void CloseKey(RegistryKey key) = 0;
};

}  // namespace platform
