/*
 * Keeps keys and values in maps under lower-case names, so lookups ignore case. The setters create
 * a key on first use; OpenKey then gives out a handle that maps to the key's path, and QueryValue
 * goes from handle to path to value until CloseKey drops the handle.
 */
#include "platform/fake/fake_registry.h"

#include <algorithm>
#include <cstring>

#include "platform/fake/lower_case.h"

namespace platform::fake {

// The lookup alone creates the key; one that exists keeps its values.
void FakeRegistry::AddKey(const std::string& path) { keys_[LowerCase(path)]; }

void FakeRegistry::SetValue(const std::string& path, const std::string& name, std::uint32_t type,
                            std::vector<unsigned char> data) {
    keys_[LowerCase(path)].values[LowerCase(name)] = Value{type, std::move(data)};
}

void FakeRegistry::SetString(const std::string& path, const std::string& name, const std::string& text,
                             std::uint32_t type) {
    std::vector<unsigned char> data(text.begin(), text.end());
    // The ending zero is part of the stored size: "ab" is held as 3 bytes.
    data.push_back(0);
    SetValue(path, name, type, std::move(data));
}

void FakeRegistry::SetDword(const std::string& path, const std::string& name, std::uint32_t value) {
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    SetValue(path, name, kRegDword,
             {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
              static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)});
}

void FakeRegistry::RemoveValue(const std::string& path, const std::string& name) {
    keys_[LowerCase(path)].values.erase(LowerCase(name));
}

void FakeRegistry::RefuseAccess(const std::string& path, std::uint32_t access) {
    // Refuses this exact mask only; the key still opens with another one.
    keys_[LowerCase(path)].refused.insert(access);
}

void FakeRegistry::FailDataQueries(const std::string& path) { keys_[LowerCase(path)].failData = true; }

bool FakeRegistry::OpenKey(const std::string& subKey, std::uint32_t access, RegistryKey& key) {
    // Noted before the lookup, so failed attempts are listed too.
    accessTried_.push_back(access);
    const auto found = keys_.find(LowerCase(subKey));
    if (found == keys_.end() || found->second.refused.count(access)) return false;
    // Each open gets a new handle, so a key opened twice counts twice until both are closed.
    key = nextKey_++;
    open_[key] = found->first;
    return true;
}

long FakeRegistry::QueryValue(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                              std::uint32_t* size) {
    const auto open = open_.find(key);
    if (open == open_.end()) return 6;  // ERROR_INVALID_HANDLE
    // Can't miss: handles are made only for keys that were found, and no method removes a key.
    const Key& k = keys_.at(open->second);
    const auto found = k.values.find(LowerCase(name));
    if (found == k.values.end()) return kRegNotFound;
    const Value& value = found->second;
    const auto stored = static_cast<std::uint32_t>(value.data.size());
    if (type) *type = value.type;
    // Null data asks for type and size only. This comes before the failData check, so the size
    // query succeeds on a key whose data query then fails.
    if (!data) {
        if (size) *size = stored;
        return kRegSuccess;
    }
    if (k.failData) return kRegAccessDenied;
    // Nothing is copied into a buffer that is too small; size tells the caller how much to bring
    // next time.
    if (!size || *size < stored) {
        if (size) *size = stored;
        return kRegMoreData;
    }
    std::copy(value.data.begin(), value.data.end(), data);
    *size = stored;
    return kRegSuccess;
}

void FakeRegistry::CloseKey(RegistryKey key) { open_.erase(key); }

}  // namespace platform::fake
