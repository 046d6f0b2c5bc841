/*
 * Stores one fuzzed value in a fake registry and traps when a text read from it succeeds with more
 * bytes than were stored or with a NUL inside.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collect/registry_accessor.h"
#include "platform/fake/fake_registry.h"

// Input: one byte of value type, then the value's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::fake::FakeRegistry registry;
    registry.SetValue("K", "V", data[0] % 12, std::vector<unsigned char>(data + 1, data + size));
    collect::RegistryAccessor reg(registry);
    reg.Open("\\K");
    const platform::Expected<std::string> text = reg.ReadString("V");
    if (text.ok() && (text.value().size() > size - 1 || text.value().find('\0') != std::string::npos)) {
        __builtin_trap();
    }
    // Either outcome is fine here; the call only has to return.
    static_cast<void>(reg.ReadInteger("V").ok());
    return 0;
}
