#pragma once
// The few file operations that each system does its own way, one file per
// system (file_primitives_posix.cpp, file_primitives_win32.cpp, chosen by the
// build). Reading whole, writing durably and temporaries are written once,
// above them, in real_file_system.cpp.
#include <cstddef>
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

// A regular file, opened so that neither the open nor a read can block;
// anything else (a pipe, a device, a folder, a link not to be followed) is
// refused with what it is.
Expected<OpenFile> OpenForReading(const std::filesystem::path& file, LastLink link);
// Up to size bytes; 0 at the end of the file.
Expected<std::size_t> Read(File& file, char* into, std::size_t size);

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
void Remove(const std::filesystem::path& file);
// Removes the file when it is a regular file that no live run holds.
void RemoveIfAbandoned(const std::filesystem::path& file);
// The folder's own record of its names, on the disk.
Status SyncFolder(const std::filesystem::path& folder);

// Sets the listing's identity, then adds each entry to it (and the problem
// of one that could not be examined), calling added after each; added
// returns false to stop. The listing may be emptied between calls.
Status ListFolder(const std::filesystem::path& folder, FolderListing& listing, const std::function<bool()>& added);
PathKind KindOf(const std::filesystem::path& path);
// Through links: the thing itself.
Expected<FolderIdentity> IdentityOf(const std::filesystem::path& path);
// Whether two names in one folder name one entry there.
bool SameName(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace inventory::system
