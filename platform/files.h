#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The longest path that the system's ANSI file functions take: MAX_PATH less
// its NUL. A longer one can't be created, whatever the folder.
inline constexpr std::size_t kLongestPath = 259;

enum class EntryKind { None, File, Directory };

class OpenFile {
public:
    virtual ~OpenFile() = default;  // closes the file unless Close() did
    // Returns how many bytes were stored; fewer than asked means failure.
    virtual std::uint32_t Write(const char* data, std::uint32_t size) = 0;
    // Puts what was written on the disk or the server; false when it can't.
    virtual bool Flush() = 0;
    // False when the system says that what was written may be lost. The
    // file takes no further calls.
    virtual bool Close() = 0;
};

// What tells this run's temporary files from those of any other run.
struct RunStamp {
    std::uint32_t processId;
    std::uint32_t tickCount;
};

class Files {
public:
    virtual ~Files() = default;
    // The kind of the directory entry found for path, if any.
    virtual EntryKind FindEntry(const std::string& path) = 0;
    // A new empty file; nullptr when it can't be created or anything is
    // already at the path.
    virtual std::unique_ptr<OpenFile> CreateNew(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Gives the file at from the name to, in one step; false when anything
    // is at to already, which is left as it is.
    virtual bool MoveNew(const std::string& from, const std::string& to) = 0;
    // Gives the file at from the name to, replacing a file there.
    virtual bool Replace(const std::string& from, const std::string& to) = 0;
    virtual RunStamp CurrentRunStamp() = 0;
};

}  // namespace platform
