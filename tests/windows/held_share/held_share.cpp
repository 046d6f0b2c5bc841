// velmora_held_share [--hold-writes MARKER] FOLDER MOUNTPOINT: a file system
// that shows FOLDER at MOUNTPOINT, for the Wine tests of a share that stops
// answering. With --hold-writes, every write waits: the first one creates
// MARKER, and they go on when the process gets SIGUSR2, or end with EINTR
// when the writer is killed. Killing this process takes the share away.
// Runs in the foreground until unmounted or killed.
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Both strings are set in main before the file system starts and are only read after that, so the
// callbacks need no lock for them.
std::string folder;
std::string marker;
// Atomic, because the signal handler clears it while the callbacks read it.
std::atomic<bool> holding{false};
std::atomic<bool> markerMade{false};

// FUSE gives paths from the root of the mount with a leading slash, so joining is enough: /data
// and /a.txt make /data/a.txt.
std::string Real(const char* path) { return folder + path; }
// FUSE expects an error as a negative errno, while the system calls return -1 and set errno:
// ENOENT, which is 2, becomes -2.
int Result(int rc) { return rc < 0 ? -errno : rc; }

// Runs as a signal handler, so it does no more than set the flag; the waiting writes notice it
// when they next look.
void StopHolding(int) { holding = false; }

void* Init(fuse_conn_info*, fuse_config* config) {
    // The tests change FOLDER behind the mount's back: nothing is cached.
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    // A missing name is not remembered either, so a file that appears in FOLDER is found at the
    // next lookup.
    config->negative_timeout = 0;
    return nullptr;
}

// With an open file the descriptor is asked, which still works after the name is gone. Otherwise
// lstat describes a link itself, not its target.
int GetAttr(const char* path, struct stat* st, fuse_file_info* fi) {
    return Result(fi ? fstat(static_cast<int>(fi->fh), st) : lstat(Real(path).c_str(), st));
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
    DIR* dir = opendir(Real(path).c_str());
    if (!dir) return -errno;
    while (const dirent* entry = readdir(dir)) {
        struct stat st {};
        st.st_ino = entry->d_ino;
        st.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        // An offset of 0 tells FUSE that the whole listing comes in one call, so the offset
        // parameter can be ignored. A nonzero result means that the buffer takes no more.
        if (fill(buffer, entry->d_name, &st, 0, static_cast<fuse_fill_dir_flags>(0))) break;
    }
    closedir(dir);
    return 0;
}

int Open(const char* path, fuse_file_info* fi) {
    const int fd = open(Real(path).c_str(), fi->flags);
    if (fd < 0) return -errno;
    // The descriptor stays in fh for the later calls on this open file, until Release closes it.
    fi->fh = static_cast<uint64_t>(fd);
    return 0;
}

int Create(const char* path, mode_t mode, fuse_file_info* fi) {
    const int fd = open(Real(path).c_str(), fi->flags, mode);
    if (fd < 0) return -errno;
    fi->fh = static_cast<uint64_t>(fd);
    return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* fi) {
    // pread takes its own offset, so requests on one descriptor do not disturb each other's
    // position.
    return Result(static_cast<int>(pread(static_cast<int>(fi->fh), buffer, size, offset)));
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* fi) {
    if (holding) {
        // exchange returns the old value, so of several writes arriving together just one creates
        // the marker. The file stays empty: its existence is the message.
        if (!markerMade.exchange(true)) {
            const int fd = open(marker.c_str(), O_WRONLY | O_CREAT, 0644);
            if (fd >= 0) close(fd);
        }
        // The kernel asks to interrupt the write of a writer that is killed,
        // and only lets it die once the write is answered.
        while (holding) {
            // Looked at every 10 ms, as is holding. An interrupted write returns before pwrite, so
            // none of its data reaches FOLDER.
            if (fuse_interrupted()) return -EINTR;
            usleep(10000);
        }
    }
    return Result(static_cast<int>(pwrite(static_cast<int>(fi->fh), buffer, size, offset)));
}

// Closing a duplicate reports the errors that a close can give, yet leaves the descriptor open.
// That matters because one open file can be flushed several times before its Release.
int Flush(const char*, fuse_file_info* fi) { return Result(close(dup(static_cast<int>(fi->fh)))); }
int Release(const char*, fuse_file_info* fi) { return Result(close(static_cast<int>(fi->fh))); }
int Fsync(const char*, int dataOnly, fuse_file_info* fi) {
    const int fd = static_cast<int>(fi->fh);
    return Result(dataOnly ? fdatasync(fd) : fsync(fd));
}
int StatFs(const char* path, struct statvfs* st) { return Result(statvfs(Real(path).c_str(), st)); }
int Unlink(const char* path) { return Result(unlink(Real(path).c_str())); }
int MkDir(const char* path, mode_t mode) { return Result(mkdir(Real(path).c_str(), mode)); }
int RmDir(const char* path) { return Result(rmdir(Real(path).c_str())); }
// renameat2 takes the caller's flags, such as the one that forbids replacing an existing target;
// plain rename has no place for them.
int Rename(const char* from, const char* to, unsigned int flags) {
    return Result(renameat2(AT_FDCWD, Real(from).c_str(), AT_FDCWD, Real(to).c_str(), flags));
}
int Truncate(const char* path, off_t size, fuse_file_info* fi) {
    return Result(fi ? ftruncate(static_cast<int>(fi->fh), size) : truncate(Real(path).c_str(), size));
}
int ChMod(const char* path, mode_t mode, fuse_file_info*) { return Result(chmod(Real(path).c_str(), mode)); }
// Sets the times of a link itself, in keeping with the lstat in GetAttr.
int UTimens(const char* path, const timespec times[2], fuse_file_info*) {
    return Result(utimensat(AT_FDCWD, Real(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}
int Access(const char* path, int mask) { return Result(access(Real(path).c_str(), mask)); }

int Usage() {
    std::fprintf(stderr, "usage: velmora_held_share [--hold-writes MARKER] FOLDER MOUNTPOINT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int next = 1;
    if (next < argc && std::strcmp(argv[next], "--hold-writes") == 0) {
        if (next + 1 >= argc) return Usage();
        marker = argv[next + 1];
        holding = true;
        next += 2;
    }
    // Exactly FOLDER and MOUNTPOINT must be left once the option is taken off.
    if (argc - next != 2) return Usage();
    // The full path keeps later lookups independent of the working directory. realpath allocates
    // the result, so it is freed once copied.
    char* real = realpath(argv[next], nullptr);
    if (!real) {
        std::perror(argv[next]);
        return 1;
    }
    folder = real;
    free(real);
    // Set before mounting, because SIGUSR2 ends a process that has no handler for it.
    signal(SIGUSR2, StopHolding);

    // Operations not filled in stay null, and FUSE answers those it cannot do without them with an
    // error.
    fuse_operations operations{};
    operations.init = Init;
    operations.getattr = GetAttr;
    operations.readdir = ReadDir;
    operations.open = Open;
    operations.create = Create;
    operations.read = Read;
    operations.write = Write;
    operations.flush = Flush;
    operations.release = Release;
    operations.fsync = Fsync;
    operations.statfs = StatFs;
    operations.unlink = Unlink;
    operations.mkdir = MkDir;
    operations.rmdir = RmDir;
    operations.rename = Rename;
    operations.truncate = Truncate;
    operations.chmod = ChMod;
    operations.utimens = UTimens;
    operations.access = Access;

    // FUSE gets an argument list of its own, since it does not know --hold-writes or FOLDER; -f
    // keeps it in the foreground, so the process the test started is the one that serves the
    // share.
    std::vector<char*> fuseArguments = {argv[0], const_cast<char*>("-f"), argv[next + 1]};
    return fuse_main(static_cast<int>(fuseArguments.size()), fuseArguments.data(), &operations, nullptr);
}
