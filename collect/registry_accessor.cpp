#include "collect/registry_accessor.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "texts/literals.h"
#include "texts/placeholder.h"

namespace collect {

namespace {

// Tried in turn: some keys of NT refuse KEY_READ to ordinary users but
// still let them query values.
constexpr std::uint32_t kAccessTries[] = {
    platform::kKeyRead,
    platform::kReadControl | platform::kKeyEnumerateSubKeys | platform::kKeyQueryValue,
    platform::kKeyQueryValue,
};

platform::Error Failure(const char* format, const std::string& name) { return {texts::FillPlaceholder(format, name)}; }

}  // namespace

void RegistryAccessor::Open(const std::string& path) {
    Close();
    const std::string subKey = (!path.empty() && path[0] == '\\') ? path.substr(1) : path;
    for (std::uint32_t access : kAccessTries) {
        platform::RegistryKey key = 0;
        if (registry_.OpenKey(subKey, access, key)) {
            key_ = key;
            hasKey_ = true;
            return;
        }
    }
}

void RegistryAccessor::Close() {
    if (!hasKey_) return;
    registry_.CloseKey(key_);
    hasKey_ = false;
    key_ = 0;
}

platform::Expected<std::string> RegistryAccessor::ReadString(const std::string& name) {
    if (!hasKey_) return std::string();
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    if (registry_.QueryValue(key_, name, &type, nullptr, &size) != platform::kRegSuccess || size == 0) {
        return std::string();
    }
    std::vector<unsigned char> data(size);
    if (registry_.QueryValue(key_, name, &type, data.data(), &size) != platform::kRegSuccess) {
        return Failure(texts::kFailedToGetData, name);
    }
    if (type != platform::kRegSz && type != platform::kRegExpandSz) return Failure(texts::kInvalidDataType, name);
    const auto* chars = reinterpret_cast<const char*>(data.data());
    const std::size_t stored = std::min<std::size_t>(size, data.size());
    const void* nul = std::memchr(chars, '\0', stored);
    return std::string(chars, nul ? static_cast<const char*>(nul) - chars : stored);
}

platform::Expected<std::int32_t> RegistryAccessor::ReadInteger(const std::string& name) {
    unsigned char data[4] = {0, 0, 0, 0};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof data;
    if (!hasKey_ || registry_.QueryValue(key_, name, &type, data, &size) != platform::kRegSuccess) {
        return Failure(texts::kFailedToGetData, name);
    }
    if (type != platform::kRegDword) return Failure(texts::kInvalidDataType, name);
    const std::uint32_t value = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
                                static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
    return static_cast<std::int32_t>(value);
}

}  // namespace collect
