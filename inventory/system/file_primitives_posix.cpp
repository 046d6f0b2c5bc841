#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "inventory/system/file_primitives.h"

namespace inventory::system {
namespace fs = std::filesystem;

namespace {

// A descriptor owned until it is given on.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace

struct File {
    explicit File(int opened) : fd(opened) {}
    Descriptor fd;
    off_t written = 0;
    off_t handedToDisk = 0;
    std::uint64_t sizeWhenOpened = 0;
};

void FileCloser::operator()(File* file) const { delete file; }

namespace {

// Written bytes are handed to the disk in chunks of this many while the rest
// is made, so that the flush at the end waits for little.
constexpr off_t kWriteBackBytes = 8 << 20;

constexpr int kReading = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The system's own words for the error, in whatever language it speaks.
Error Failed(const fs::path& path, TextId what, int error = errno) {
    return Error{path, Message{what, {std::strerror(error)}, {}}};
}

bool IsRegular(int fd) {
    struct stat status;
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// The descriptor, in the table of open files of the thread that opened it,
// and the length its path would have with a separator after it: nothing is
// opened by that path, but a folder past the limit the system sets on paths
// is left out, as a walk by paths would leave it.
struct OpenedFolder final : HeldFolder {
    OpenedFolder(FolderIdentity identity, int opened, std::size_t pathPrefix)
        : HeldFolder(identity), descriptor(opened), fd(opened), opener(::gettid()), pathPrefix(pathPrefix) {}
    const Descriptor descriptor;
    const int fd;
    const pid_t opener;
    const std::size_t pathPrefix;
};

// Only this file makes the folders held, so each is one of its own.
const OpenedFolder& Own(const HeldFolder& folder) { return static_cast<const OpenedFolder&>(folder); }

bool TooLong(const OpenedFolder& folder, const Name& name) { return folder.pathPrefix + name.size() >= PATH_MAX; }

FolderIdentity IdentityIn(const struct stat& status) {
    return FolderIdentity{static_cast<std::uint64_t>(status.st_dev), status.st_ino};
}

Expected<FolderHandle> Held(Descriptor& fd, std::size_t pathPrefix) {
    // The identity of the folder opened, not of what the path names by now.
    struct stat status;
    if (::fstat(fd.get(), &status) != 0) return Failed({}, TextId::CannotExamineFolder);
    return FolderHandle(std::make_shared<const OpenedFolder>(IdentityIn(status), fd.release(), pathPrefix));
}

// A link's target is examined only to tell a folder from anything else,
// never entered.
ListedKind KindOfLink(int folder, const char* name) {
    struct stat status;
    return ::fstatat(folder, name, &status, 0) == 0 && S_ISDIR(status.st_mode) ? ListedKind::Link
                                                                               : ListedKind::FileLink;
}

ListedKind KindOfEntry(int folder, const char* name, unsigned char type, FolderListing& listing) {
    struct stat status;
    switch (type) {
        case DT_REG: return ListedKind::File;
        case DT_DIR: return ListedKind::Folder;
        case DT_LNK: return KindOfLink(folder, name);
        case DT_UNKNOWN:
            if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                listing.problems[name] = std::strerror(errno);
                return ListedKind::Unknown;
            }
            if (S_ISLNK(status.st_mode)) return KindOfLink(folder, name);
            if (S_ISDIR(status.st_mode)) return ListedKind::Folder;
            return S_ISREG(status.st_mode) ? ListedKind::File : ListedKind::Other;
        default: return ListedKind::Other;
    }
}

// None when the file is gone or is no longer a regular file: it is then
// read, and what it is told.
std::optional<FileStamp> StampOf(int folder, const char* name) {
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// What took the place of a folder that was listed: told, never opened.
Error NotAFolder(int folder, const char* name) {
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
        const bool toFolder = KindOfLink(folder, name) == ListedKind::Link;
        return Error{{}, Message{toFolder ? TextId::LinkNotFollowed : TextId::FileLinkNotFollowed, {}, {}}};
    }
    return Error{{}, Message{TextId::NotAFolder, {}, {}}};
}

Expected<OpenFile> RegularOnly(int fd, const fs::path& path) {
    if (fd < 0) return Failed(path, TextId::CannotOpen);
    OpenFile opened(new File(fd));
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return Error{path, Message{TextId::NotRegularFile, {}, {}}};
    opened->sizeWhenOpened = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return opened;
}

}  // namespace

Expected<FolderHandle> OpenFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return Failed(folder, TextId::CannotList);
    const Name& path = folder.native();
    return Held(fd, path.size() + (!path.empty() && path.back() == '/' ? 0 : 1));
}

// O_NOFOLLOW with O_DIRECTORY: a link in the folder's place is refused, as
// ENOTDIR (ELOOP on some systems), and nothing is opened through it.
Expected<FolderHandle> OpenFolderIn(const FolderHandle& parent, const Name& name) {
    const OpenedFolder& above = Own(*parent);
    if (TooLong(above, name)) return Failed({}, TextId::CannotList, ENAMETOOLONG);
    Descriptor fd(::openat(above.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0 && (errno == ENOTDIR || errno == ELOOP)) return NotAFolder(above.fd, name.c_str());
    if (fd.get() < 0) return Failed({}, TextId::CannotList);
    return Held(fd, above.pathPrefix + name.size() + 1);
}

// The same number in this thread's table holds the same folder when the
// tables are one, or when it holds a descriptor of that folder anyway: a
// folder is one inode, and an inode that something holds keeps its number.
// Else the opener's descriptor is opened again through /proc, which gives
// the folder it holds, wherever that has been moved since, never a path.
Expected<FolderHandle> ForThisThread(const FolderHandle& folder) {
    const OpenedFolder& held = Own(*folder);
    struct stat status;
    if (::fstat(held.fd, &status) == 0 && IdentityIn(status) == held.identity) return folder;
    const std::string opener = "/proc/self/task/" + std::to_string(held.opener) + "/fd/" + std::to_string(held.fd);
    Descriptor fd(::open(opener.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return Failed({}, TextId::CannotOpen);
    Expected<FolderHandle> here = Held(fd, held.pathPrefix);
    if (here.ok() && !(here.value()->identity == held.identity)) {
        return Error{{}, Message{TextId::FolderReplaced, {}, {}}};
    }
    return here;
}

// O_NONBLOCK: a pipe opens at once, and a file of /proc that waits for data
// answers EAGAIN instead.
Expected<OpenFile> OpenForReading(const fs::path& file) { return RegularOnly(::open(file.c_str(), kReading), file); }

Expected<OpenFile> OpenForReadingIn(const HeldFolder& folder, const Name& name) {
    const OpenedFolder& in = Own(folder);
    if (TooLong(in, name)) return Failed({}, TextId::CannotOpen, ENAMETOOLONG);
    const int fd = ::openat(in.fd, name.c_str(), kReading | O_NOFOLLOW);
    if (fd < 0 && errno == ELOOP) return Error{{}, Message{TextId::FileLinkNotFollowed, {}, {}}};
    return RegularOnly(fd, {});
}

Expected<std::size_t> Read(File& file, char* into, std::size_t size) {
    while (true) {
        const ssize_t got = ::read(file.fd.get(), into, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return Failed({}, TextId::CannotRead);
    }
}

std::uint64_t SizeWhenOpened(const File& file) { return file.sizeWhenOpened; }

// Locked for as long as any descriptor of it is open: a lock that a
// cleaning run gets means that the run which made the file is gone.
Expected<OpenFile> CreateNew(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(file, TextId::CannotCreate);
    OpenFile created(new File(fd));
    struct stat status;
    // Taken by a cleaning run before it was locked: the caller tries anew.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &status) != 0 || status.st_nlink == 0) {
        return Error{file, Message{TextId::TakenByAnotherRun, {}, {}}};
    }
    return created;
}

Expected<OpenFile> Hold(File& file, const fs::path& path) {
    const int fd = ::fcntl(file.fd.get(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return Failed(path, TextId::CannotCreate);
    return OpenFile(new File(fd));
}

Status Write(File& file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file.fd.get(), data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Failed({}, TextId::CannotWrite);
        data += written;
        size -= static_cast<std::size_t>(written);
        file.written += written;
    }
    if (file.written - file.handedToDisk >= kWriteBackBytes) {
        // Only a hint: the flush still tells whether the bytes reached the disk.
        ::sync_file_range(file.fd.get(), file.handedToDisk, file.written - file.handedToDisk, SYNC_FILE_RANGE_WRITE);
        file.handedToDisk = file.written;
    }
    return {};
}

Status Flush(File& file) { return ::fsync(file.fd.get()) == 0 ? Status() : Failed({}, TextId::CannotWrite); }

Status Close(OpenFile file) {
    const int result = ::close(file->fd.release());
    const int error = errno;
    return result == 0 ? Status() : Failed({}, TextId::CannotWrite, error);
}

Status Replace(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? Status() : Failed(to, TextId::CannotReplace);
}

Status Remove(const fs::path& file) {
    return ::unlink(file.c_str()) == 0 || errno == ENOENT ? Status() : Failed(file, TextId::CannotRemove);
}

Status RemoveIfAbandoned(const fs::path& file) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENOENT ? Status() : Failed(file, TextId::CannotRemove);
    struct stat held, named;
    // Another run's, held while it writes: not abandoned.
    if (!IsRegular(fd.get()) || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return {};
    if (::fstat(fd.get(), &held) != 0) return Failed(file, TextId::CannotRemove);
    // Still the file that was locked, not one put in its place since.
    if (::lstat(file.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) return {};
    return Remove(file);
}

// Some file systems can't flush a folder and say so with EINVAL.
Status SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed(folder, TextId::NotFlushed);
    const OpenFile opened(new File(fd));
    if (::fsync(fd) != 0 && errno != EINVAL) return Failed(folder, TextId::NotFlushed);
    return {};
}

// Through a descriptor of its own: the folder held itself ("." never names
// another), with an offset of its own.
Status ListFolder(const HeldFolder& folder, ListedDetail detail, FolderListing& listing,
                  const std::function<bool()>& added) {
    const int fd = Own(folder).fd;
    Descriptor self(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (self.get() < 0) return Failed({}, TextId::CannotList);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(self.get()), ::closedir);
    if (!dir) return Failed({}, TextId::CannotList);
    self.release();
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) break;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        const ListedKind kind = KindOfEntry(fd, name, entry->d_type, listing);
        listing.entries.push_back(FolderEntry{name, kind, {}});
        if (kind == ListedKind::File && detail == ListedDetail::KindsAndStamps)
            listing.entries.back().stamp = StampOf(fd, name);
        if (!added()) return {};
    }
    if (errno != 0) return Failed({}, TextId::CannotList);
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
