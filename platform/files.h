#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class EntryKind { None, File, Directory };

enum class CreateMode {
    Replace,    // create, or truncate an existing file
    CreateNew,  // fail when anything already exists at the path
};

class OpenFile {
public:
    virtual ~OpenFile() = default;  // closes the file
    // Returns how many bytes were stored; fewer than asked means failure.
    virtual std::uint32_t write(const char* data, std::uint32_t size) = 0;
};

class Files {
public:
    virtual ~Files() = default;
    // The kind of the directory entry found for path, if any.
    virtual EntryKind findEntry(const std::string& path) = 0;
    // nullptr when the file can't be created.
    virtual std::unique_ptr<OpenFile> create(const std::string& path, CreateMode mode) = 0;
    virtual bool remove(const std::string& path) = 0;
};

}  // namespace platform
