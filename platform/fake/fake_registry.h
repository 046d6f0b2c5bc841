#pragma once
// A registry tree in memory: typed values under case-insensitive key paths,
// keys that can refuse chosen access masks, and a count of open keys.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace platform::fake {

class FakeRegistry : public Registry {
public:
    // path without the leading backslash, as openKey receives it.
    void SetValue(const std::string& path, const std::string& name, std::uint32_t type,
                  std::vector<unsigned char> data);
    void SetString(const std::string& path, const std::string& name, const std::string& text,
                   std::uint32_t type = kRegSz);
    void SetDword(const std::string& path, const std::string& name, std::uint32_t value);
    void AddKey(const std::string& path);
    void RemoveValue(const std::string& path, const std::string& name);
    void RefuseAccess(const std::string& path, std::uint32_t access);
    // A key that opens but whose data queries fail, as a value removed
    // between the size query and the data query would.
    void FailDataQueries(const std::string& path);

    int OpenKeyCount() const { return static_cast<int>(open_.size()); }
    const std::vector<std::uint32_t>& AccessTried() const { return accessTried_; }

    bool OpenKey(const std::string& subKey, std::uint32_t access, RegistryKey& key) override;
    long QueryValue(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                    std::uint32_t* size) override;
    void CloseKey(RegistryKey key) override;

private:
    struct Value {
        std::uint32_t type = kRegSz;
        std::vector<unsigned char> data;
    };
    struct Key {
        std::map<std::string, Value> values;  // by lower-case name
        std::set<std::uint32_t> refused;
        bool failData = false;
    };
    std::map<std::string, Key> keys_;  // by lower-case path
    std::map<RegistryKey, std::string> open_;
    std::vector<std::uint32_t> accessTried_;
    RegistryKey nextKey_ = 0x100;
};

}  // namespace platform::fake
