#pragma once
// Reads values below HKEY_LOCAL_MACHINE with the program's fixed rules:
// keys are opened read-only with ever smaller access, whatever is missing
// reads as empty text, and a value of the wrong type is an error.
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "platform/registry.h"

namespace collect {

class RegistryAccessor {
public:
    explicit RegistryAccessor(platform::Registry& registry) : registry_(registry) {}
    ~RegistryAccessor() { Close(); }
    RegistryAccessor(const RegistryAccessor&) = delete;
    RegistryAccessor& operator=(const RegistryAccessor&) = delete;

    // path begins with "\". A failed open reports nothing and leaves no key.
    void Open(const std::string& path);
    void Close();
    // Fails with "Invalid data type for '%s'" or "Failed to get data for '%s'".
    platform::Expected<std::string> ReadString(const std::string& name);
    // Fails with the same errors; the caller of this one replaces them.
    platform::Expected<std::int32_t> ReadInteger(const std::string& name);

private:
    platform::Registry& registry_;
    platform::RegistryKey key_ = 0;
    bool hasKey_ = false;
};

}  // namespace collect
