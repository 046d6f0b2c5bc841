#pragma once
// What the tool asks of the file system: list a folder, read the start of a
// file, replace a file whole. A failure comes back as an Error: the path and
// a plain reason.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "inventory/text/error.h"

namespace inventory {

// What a folder listing says an entry is (not platform::EntryKind, which the
// main program's report writing uses).
enum class ListedKind {
    File,
    Folder,
    Link,      // a link or junction to a folder: never followed
    FileLink,  // a link to anything else, or to nothing: never followed
    Other,     // a pipe, a device
    Unknown,   // could not be examined; FolderListing::problems says why
};

struct FolderEntry {
    std::filesystem::path::string_type name;  // within the folder listed
    ListedKind kind;
};

// The same folder reached by two paths has one identity: the volume and the
// file's number on it.
struct FolderIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool operator<(const FolderIdentity& other) const {
        return volume != other.volume ? volume < other.volume : index < other.index;
    }
};

// A batch of a folder's listing.
struct FolderListing {
    FolderIdentity identity;
    std::vector<FolderEntry> entries;  // in no particular order
    // Why each entry of kind Unknown could not be examined, by its name.
    std::map<std::filesystem::path::string_type, std::string> problems;
};

struct FileStart {
    std::string bytes;  // at most the limit asked for
    bool wholeFile;     // false when the file goes on past them
};

enum class PathKind { Missing, File, Folder };

// A link in the last part of a path: one that the user named is followed,
// one that a listing found is not.
enum class LastLink { NotFollowed, Followed };

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual PathKind KindOf(const std::filesystem::path& path) = 0;
    // Hands the folder's entries to take a batch at a time as they are read,
    // so that work on them starts before the listing ends; at least one
    // batch, each with the folder's identity. take returns false to stop.
    // A failure comes before the first batch or after some.
    virtual Status List(const std::filesystem::path& folder, const std::function<bool(FolderListing& batch)>& take) = 0;
    // A regular file only, and nothing that could block. May be called from
    // several threads at once.
    virtual Expected<FileStart> ReadStart(const std::filesystem::path& file, std::size_t limit, LastLink link) = 0;
    // The file ends up with exactly what write puts out, durably, or keeps
    // what it had. Two files may be replaced at once from two threads.
    virtual Status ReplaceWhole(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) = 0;
    // Whether two outputs would land in one file, whether it exists yet or not.
    virtual bool SameOutput(const std::filesystem::path& a, const std::filesystem::path& b) = 0;
};

}  // namespace inventory
