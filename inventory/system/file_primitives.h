#pragma once
// The few file operations that each system does its own way, one file per
// system (file_primitives_posix.cpp, file_primitives_win32.cpp, chosen by the
// build). Reading whole, writing durably and temporaries are written once,
// above them, in real_file_system.cpp.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "inventory/system/file_system.h"
#include "inventory/text/error.h"

namespace inventory::system {

// An open file of the system, closed when its owner goes.
struct File;
struct FileCloser {
    void operator()(File* file) const;
};
using OpenFile = std::unique_ptr<File, FileCloser>;

using Name = std::filesystem::path::string_type;

// A folder held open is a HeldFolder of each system's own kind; these take
// only those that they made. The folder named is opened through a link.
Expected<FolderHandle> OpenFolder(const std::filesystem::path& folder);
// Never through a link, and only a folder; what is refused is told as what
// it is, with no path.
Expected<FolderHandle> OpenFolderIn(const FolderHandle& parent, const Name& name);

// The folder, or the same folder opened again where the calling thread has
// a table of open files other than the opener's (while the opener lives).
Expected<FolderHandle> ForThisThread(const FolderHandle& folder);

// A regular file, opened so that neither the open nor a read can block;
// anything else (a pipe, a device, a folder) is refused with what it is.
// The file named is opened through a link; the one in a folder held is not.
Expected<OpenFile> OpenForReading(const std::filesystem::path& file);
Expected<OpenFile> OpenForReadingIn(const HeldFolder& folder, const Name& name);
// Up to size bytes; 0 at the end of the file.
Expected<std::size_t> Read(File& file, char* into, std::size_t size);
// The size the system told when the file was opened for reading: 0 where it
// tells none (a file of /proc), and no more than a hint where it may be
// wrong (a network file system, a file that grows).
std::uint64_t SizeWhenOpened(const File& file);

// A new file that nothing was at; while it or a hold on it is open, no other
// run takes it for one left by a dead run.
Expected<OpenFile> CreateNew(const std::filesystem::path& file);
Expected<OpenFile> Hold(File& file, const std::filesystem::path& path);
Status Write(File& file, const char* data, std::size_t size);
// What was written, on the disk or the server.
Status Flush(File& file);
// The close's own failure: some file systems tell a lost write only here.
Status Close(OpenFile file);
// Gives from the name to, replacing what was there.
Status Replace(const std::filesystem::path& from, const std::filesystem::path& to);
// A file that is not there counts as removed.
Status Remove(const std::filesystem::path& file);
// Removes the file when it is a regular file that no live run holds.
Status RemoveIfAbandoned(const std::filesystem::path& file);
// The folder's own record of its names, on the disk.
Status SyncFolder(const std::filesystem::path& folder);

// Adds each entry to the listing (and the problem of one that could not be
// examined), calling added after each; added returns false to stop. The
// listing may be emptied between calls.
// With KindsAndStamps, each file's stamp where the system can tell it.
Status ListFolder(const HeldFolder& folder, ListedDetail detail, FolderListing& listing,
                  const std::function<bool()>& added);
PathKind KindOf(const std::filesystem::path& path);
// Through links: the thing itself.
Expected<FolderIdentity> IdentityOf(const std::filesystem::path& path);
// Whether two names in one folder name one entry there.
bool SameName(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace inventory::system
