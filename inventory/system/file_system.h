#pragma once
// What the tool asks of the file system: open a folder and list it, read the
// start of a file, replace a file whole. A failure comes back as an Error:
// the path and a plain reason.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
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

// What tells a changed file from the one read before: reports are never
// rewritten, so a size and a modification time that match mean the same
// bytes. The time in the system's own units, at its full resolution.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
};

struct FolderEntry {
    std::filesystem::path::string_type name;  // within the folder listed
    ListedKind kind;
    std::optional<FileStamp> stamp;  // a file's, where the listing was asked for them and could tell
};

// Where a listing has no stamps of its own (POSIX), each costs a call per
// file: they are asked for only when a cache of reports is used.
enum class ListedDetail { Kinds, KindsAndStamps };

// The same folder reached by two paths has one identity: the volume and the
// file's number on it.
struct FolderIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool operator<(const FolderIdentity& other) const {
        return volume != other.volume ? volume < other.volume : index < other.index;
    }
    bool operator==(const FolderIdentity& other) const { return volume == other.volume && index == other.index; }
};

// A folder held open, of the file system that opened it: what is opened in
// it is found in this folder, whatever has been moved about since.
class HeldFolder {
public:
    explicit HeldFolder(FolderIdentity identity) : identity(identity) {}
    virtual ~HeldFolder() = default;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    const FolderIdentity identity;
};
// Shared by the walk and the readers of the folder's files, so that it stays
// open until the last of them is done.
using FolderHandle = std::shared_ptr<const HeldFolder>;

// A batch of a folder's listing.
struct FolderListing {
    std::vector<FolderEntry> entries;  // in no particular order
    // Why each entry of kind Unknown could not be examined, by its name.
    std::map<std::filesystem::path::string_type, std::string> problems;
};

// The bytes stay where they were read, good until the same thread reads the
// next file: a report is parsed and let go at once, and a million of them
// are not copied once more each.
struct FileStart {
    std::string_view bytes;  // at most the limit asked for
    bool wholeFile;          // false when the file goes on past them
};

enum class PathKind { Missing, File, Folder };

// What a user named is followed through a link, as the user chose it; what
// a listing found is opened in the folder held open where it was found, and
// a link there is never followed. The errors of the latter name no path:
// the caller knows where the entry is.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual PathKind KindOf(const std::filesystem::path& path) = 0;
    virtual Expected<FolderHandle> OpenFolder(const std::filesystem::path& folder) = 0;
    // The folder that a listing of parent found by the name, as it is there
    // now: a link or anything else that took its place is refused, as is a
    // folder whose path would be longer than the system's limit.
    virtual Expected<FolderHandle> OpenSubfolder(const FolderHandle& parent,
                                                 const std::filesystem::path::string_type& name) = 0;
    // The folder as a handle that the calling thread can read in: a thread
    // may have a table of open files of its own (system_threads.h), which the
    // descriptors of the thread that opened the folder are not in.
    virtual Expected<FolderHandle> ForThisThread(const FolderHandle& folder) = 0;
    // Hands the folder's entries to take a batch at a time as they are read,
    // so that work on them starts before the listing ends; at least one
    // batch. take returns false to stop. A failure comes before the first
    // batch or after some.
    virtual Status List(const HeldFolder& folder, ListedDetail detail,
                        const std::function<bool(FolderListing& batch)>& take) = 0;
    // A regular file only, and nothing that could block. May be called from
    // several threads at once.
    virtual Expected<FileStart> ReadStart(const std::filesystem::path& file, std::size_t limit) = 0;
    virtual Expected<FileStart> ReadStart(const HeldFolder& folder, const std::filesystem::path::string_type& name,
                                          std::size_t limit) = 0;
    // A file named by the user, whole, when it holds at most limit bytes;
    // else an error of the path.
    virtual Expected<std::string> ReadWhole(const std::filesystem::path& file, std::size_t limit) = 0;
    // The file ends up with exactly what write puts out, durably, or keeps
    // what it had. Two files may be replaced at once from two threads.
    virtual Status ReplaceWhole(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) = 0;
    // Whether two outputs would land in one file, whether it exists yet or not.
    // A question, not a step that can fail: an output whose folder can't be
    // examined counts as another file, and its write then says why it fails.
    virtual bool SameOutput(const std::filesystem::path& a, const std::filesystem::path& b) = 0;
};

}  // namespace inventory
