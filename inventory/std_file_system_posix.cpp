/*
 * Lists folders, reads the starts of files and replaces files whole through POSIX calls. A listing
 * takes each entry's kind from readdir and examines only links and entries of unknown type.
 * Replacing writes a temporary file, flushes and closes it, renames it over the target and then
 * flushes the folder; were the rename to come before the flush, a crash could leave the target cut
 * short. The writing helpers return an error text, empty for success, which ReplaceWhole throws as
 * FileError.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>

#include "inventory/output_buffer.h"
#include "inventory/std_file_system.h"

#include "inventory/read_buffer.h"

namespace inventory {
namespace fs = std::filesystem;

namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// Owns one file descriptor and closes it on every way out, exceptions included. A negative number
// means that nothing is held, so a failed open can be wrapped first and tested afterwards.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The close's own failure: on some file systems the last write error shows only here.
    int Close() {
        const int result = ::close(fd_);
        // Cleared whatever close returned, or the destructor would close the number again, when
        // another thread may already have been given it.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// What a link or an entry of unknown type stands for; a link's target is
// examined only to tell whether it is a folder, never entered.
ListedKind KindThroughLink(const fs::path& path) {
    struct stat target;
    if (::stat(path.c_str(), &target) != 0) return ListedKind::File;  // dangling: reading it tells why
    if (S_ISDIR(target.st_mode)) return ListedKind::Link;
    return S_ISREG(target.st_mode) ? ListedKind::File : ListedKind::Other;
}

// For file systems whose listing doesn't tell the type. It uses lstat, so a link is seen as a link
// and goes through KindThroughLink like any other. An entry that can't be examined stays in the
// listing as Unknown, with the reason under its name in problems.
ListedKind Examined(const fs::path& folder, const char* name, FolderListing& listing) {
    const fs::path path = folder / name;
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
        listing.problems[name] = ErrorText(errno);
        return ListedKind::Unknown;
    }
    if (S_ISLNK(status.st_mode)) return KindThroughLink(path);
    if (S_ISDIR(status.st_mode)) return ListedKind::Folder;
    return S_ISREG(status.st_mode) ? ListedKind::File : ListedKind::Other;
}

ListedKind KindOfEntry(const fs::path& folder, const char* name, unsigned char type, FolderListing& listing) {
    switch (type) {
        case DT_REG: return ListedKind::File;
        case DT_DIR: return ListedKind::Folder;
        case DT_LNK: return KindThroughLink(folder / name);
        case DT_UNKNOWN: return Examined(folder, name, listing);
        default: return ListedKind::Other;
    }
}

// Beside the target, so that the rename stays on one volume; never "*.txt".
fs::path TemporaryBeside(const fs::path& file) {
    std::random_device random;
    fs::path temporary = file;
    // The number runs from 0 to 999999 without padding: a random value of 7004821 turns
    // "fleet.csv" into "fleet.csv.tmp4821".
    temporary += ".tmp" + std::to_string(random() % 1000000);
    return temporary;
}

// Returns an empty text once all bytes are handed over. One write may take fewer than asked: if 6
// of 10 bytes go out, the next round starts at the seventh with 4 left. A call interrupted by a
// signal before it wrote anything is simply repeated.
std::string WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return ErrorText(errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return std::string();
}

// Writes the temporary file whole and durably; the reason when it could not.
std::string WriteDurably(const fs::path& temporary, const std::function<void(std::ostream&)>& write) {
    // O_EXCL makes the open fail if the name is taken, so an existing file is never written into.
    // The descriptor is declared before the buffer that writes through it and so outlives it.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) return "cannot create: " + ErrorText(errno);
    OutputBuffer buffer([&](const char* data, std::size_t size) { return WriteAll(fd.get(), data, size); });
    std::ostream out(&buffer);
    write(out);
    // Each step hands the bytes on: flush from the buffer to the system, fsync from the system to
    // the disk. A failure inside the buffer is kept there and asked for afterwards.
    out.flush();
    if (!buffer.failure().empty()) return "cannot write: " + buffer.failure();
    if (::fsync(fd.get()) != 0) return "cannot write: " + ErrorText(errno);
    if (fd.Close() != 0) return "cannot write: " + ErrorText(errno);
    return std::string();
}

}  // namespace

PathKind StdFileSystem::KindOf(const fs::path& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::File;
    // Only a path that surely isn't there counts as missing; one that fails for another reason,
    // such as a denied permission, counts as a file. Links are followed.
    return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::File;
}

FolderListing StdFileSystem::List(const fs::path& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) throw FileError("cannot list the folder: " + ErrorText(errno));
    FolderListing listing;
    // The identity of the folder opened, not of what the path names by now.
    struct stat status;
    if (::fstat(::dirfd(dir.get()), &status) != 0) throw FileError("cannot examine the folder: " + ErrorText(errno));
    listing.identity =
        FolderIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    while (true) {
        // A null from readdir means either the end or an error, and only errno tells which. It is
        // reset in each round because examining an entry may have set it.
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) break;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        listing.entries.push_back(FolderEntry{name, KindOfEntry(folder, name, entry->d_type, listing)});
    }
    if (errno != 0) throw FileError("cannot list the folder: " + ErrorText(errno));
    return listing;
}

FileStart StdFileSystem::ReadStart(const fs::path& file, std::size_t limit) {
    char* const buffer = ThreadReadBuffer(limit + 1);
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw FileError("cannot open: " + ErrorText(errno));
    std::size_t size = 0;
    // Reads until the end of the file or one byte past the limit, since a single read may return
    // less. With a limit of 4, a 9-byte file stops at 5 bytes, so it is not whole and 4 are
    // returned; a 4-byte file ends at 4 and is whole.
    while (size < limit + 1) {
        const ssize_t got = ::read(fd.get(), buffer + size, limit + 1 - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError("cannot read: " + ErrorText(errno));
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    const bool whole = size <= limit;
    return FileStart{std::string(buffer, whole ? size : limit), whole};
}

void StdFileSystem::ReplaceWhole(const fs::path& file, const std::function<void(std::ostream&)>& write) {
    const fs::path temporary = TemporaryBeside(file);
    std::string problem;
    try {
        // The caller's write function may throw. The descriptor is closed by the time the
        // exception gets here, and the temporary file is removed before it travels on.
        problem = WriteDurably(temporary, write);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        throw FileError(problem);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Taken before the unlink, which may change errno.
        const std::string reason = ErrorText(errno);
        ::unlink(temporary.c_str());
        throw FileError("cannot replace: " + reason);
    }
    // The rename itself lasts only once the folder is on the disk too.
    const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
    Descriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems can't flush a folder and say so with EINVAL.
    if (folder.get() < 0 || (::fsync(folder.get()) != 0 && errno != EINVAL)) {
        // By now the target already holds the new content; the exception tells only that it might
        // not outlast a crash.
        throw FileError("written, but the folder could not be flushed: " + ErrorText(errno));
    }
}

// Compares device and inode after following links, so a link and its target are the same file, as
// are two hard links. If either path can't be examined the answer is false.
bool StdFileSystem::SameFile(const fs::path& a, const fs::path& b) {
    struct stat first, second;
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace inventory
