#pragma once
// What the tool asks of the file system: list a folder, read the start of a
// file, replace a file whole. Failures throw FileError with a plain reason.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace inventory {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EntryKind { File, Folder, Other };

struct FolderEntry {
    std::filesystem::path path;
    EntryKind kind;
};

struct FileStart {
    std::string bytes;  // at most the limit asked for
    bool wholeFile;     // false when the file goes on past them
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool IsFolder(const std::filesystem::path& path) = 0;
    // The folder's entries, in no particular order.
    virtual std::vector<FolderEntry> List(const std::filesystem::path& folder) = 0;
    virtual FileStart ReadStart(const std::filesystem::path& file, std::size_t limit) = 0;
    // The file ends up with exactly these bytes, or keeps what it had.
    virtual void ReplaceWhole(const std::filesystem::path& file, const std::string& bytes) = 0;
};

}  // namespace inventory
