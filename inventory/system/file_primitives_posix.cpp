#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "inventory/system/file_primitives.h"

namespace inventory::system {
namespace fs = std::filesystem;

struct File {
    int fd;
    off_t written = 0;
    off_t handedToDisk = 0;
};

void FileCloser::operator()(File* file) const {
    ::close(file->fd);
    delete file;
}

namespace {

// Written bytes are handed to the disk in chunks of this many while the rest
// is made, so that the flush at the end waits for little.
constexpr off_t kWriteBackBytes = 8 << 20;

// The system's own words for the error, in whatever language it speaks.
Error Failed(const fs::path& path, TextId what, int error = errno) {
    return Error{path, Message{what, {std::strerror(error)}, {}}};
}

bool IsRegular(int fd) {
    struct stat status;
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// A link's target is examined only to tell a folder from anything else,
// never entered.
ListedKind KindOfEntry(const fs::path& folder, const char* name, unsigned char type, FolderListing& listing) {
    struct stat status;
    switch (type) {
        case DT_REG: return ListedKind::File;
        case DT_DIR: return ListedKind::Folder;
        case DT_LNK:
            return ::stat((folder / name).c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? ListedKind::Link
                                                                                            : ListedKind::FileLink;
        case DT_UNKNOWN:
            if (::lstat((folder / name).c_str(), &status) != 0) {
                listing.problems[name] = std::strerror(errno);
                return ListedKind::Unknown;
            }
            if (S_ISLNK(status.st_mode)) return KindOfEntry(folder, name, DT_LNK, listing);
            if (S_ISDIR(status.st_mode)) return ListedKind::Folder;
            return S_ISREG(status.st_mode) ? ListedKind::File : ListedKind::Other;
        default: return ListedKind::Other;
    }
}

}  // namespace

// O_NONBLOCK: a pipe opens at once, and a file of /proc that waits for data
// answers EAGAIN instead.
Expected<OpenFile> OpenForReading(const fs::path& file, LastLink link) {
    const int follow = link == LastLink::Followed ? 0 : O_NOFOLLOW;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | follow);
    if (fd < 0 && errno == ELOOP && follow != 0) return Error{file, Message{TextId::FileLinkNotFollowed, {}, {}}};
    if (fd < 0) return Failed(file, TextId::CannotOpen);
    OpenFile opened(new File{fd});
    if (!IsRegular(fd)) return Error{file, Message{TextId::NotRegularFile, {}, {}}};
    return opened;
}

Expected<std::size_t> Read(File& file, char* into, std::size_t size) {
    while (true) {
        const ssize_t got = ::read(file.fd, into, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return Failed({}, TextId::CannotRead);
    }
}

// Locked for as long as any descriptor of it is open: a lock that a
// cleaning run gets means that the run which made the file is gone.
Expected<OpenFile> CreateNew(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(file, TextId::CannotCreate);
    OpenFile created(new File{fd});
    struct stat status;
    // Taken by a cleaning run before it was locked: the caller tries anew.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &status) != 0 || status.st_nlink == 0) {
        return Error{file, Message{TextId::TakenByAnotherRun, {}, {}}};
    }
    return created;
}

Expected<OpenFile> Hold(File& file, const fs::path& path) {
    const int fd = ::fcntl(file.fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return Failed(path, TextId::CannotCreate);
    return OpenFile(new File{fd});
}

Status Write(File& file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file.fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Failed({}, TextId::CannotWrite);
        data += written;
        size -= static_cast<std::size_t>(written);
        file.written += written;
    }
    if (file.written - file.handedToDisk >= kWriteBackBytes) {
        // Only a hint: the flush still tells whether the bytes reached the disk.
        ::sync_file_range(file.fd, file.handedToDisk, file.written - file.handedToDisk, SYNC_FILE_RANGE_WRITE);
        file.handedToDisk = file.written;
    }
    return {};
}

Status Flush(File& file) { return ::fsync(file.fd) == 0 ? Status() : Failed({}, TextId::CannotWrite); }

Status Close(OpenFile file) {
    const int result = ::close(file->fd);
    const int error = errno;
    file->fd = -1;
    delete file.release();
    return result == 0 ? Status() : Failed({}, TextId::CannotWrite, error);
}

Status Replace(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? Status() : Failed(to, TextId::CannotReplace);
}

void Remove(const fs::path& file) { ::unlink(file.c_str()); }

void RemoveIfAbandoned(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    const OpenFile opened(new File{fd});
    struct stat held, named;
    if (!IsRegular(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0) return;
    // Still the file that was locked, not one put in its place since.
    if (::lstat(file.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) return;
    ::unlink(file.c_str());
}

// Some file systems can't flush a folder and say so with EINVAL.
Status SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed(folder, TextId::NotFlushed);
    const OpenFile opened(new File{fd});
    if (::fsync(fd) != 0 && errno != EINVAL) return Failed(folder, TextId::NotFlushed);
    return {};
}

Status ListFolder(const fs::path& folder, FolderListing& listing, const std::function<bool()>& added) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return Failed(folder, TextId::CannotList);
    // The identity of the folder opened, not of what the path names by now.
    struct stat status;
    if (::fstat(::dirfd(dir.get()), &status) != 0) return Failed(folder, TextId::CannotExamineFolder);
    listing.identity = FolderIdentity{static_cast<std::uint64_t>(status.st_dev), status.st_ino};
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) break;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        listing.entries.push_back(FolderEntry{name, KindOfEntry(folder, name, entry->d_type, listing)});
        if (!added()) return {};
    }
    if (errno != 0) return Failed(folder, TextId::CannotList);
    return {};
}

PathKind KindOf(const fs::path& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::File;
    return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::File;
}

Expected<FolderIdentity> IdentityOf(const fs::path& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return Failed(path, TextId::CannotExamine);
    return FolderIdentity{static_cast<std::uint64_t>(status.st_dev), status.st_ino};
}

bool SameName(const fs::path& a, const fs::path& b) { return a.native() == b.native(); }

}  // namespace inventory::system
