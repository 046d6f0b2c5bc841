/*
 * Lists folders, reads the starts of files and replaces files whole through the wide Win32 calls.
 * A listing first learns the folder's identity from a handle, then takes each entry's kind from
 * the attributes the search returns, without opening the entry. Replacing writes and flushes a
 * temporary file, closes it and only then moves it over the target. Errors are read with
 * GetLastError right after the failing call, before a cleanup call can change them, and reach the
 * caller as FileError.
 */
#include <windows.h>

#include <memory>
#include <ostream>
#include <random>

#include "inventory/output_buffer.h"
#include "inventory/std_file_system.h"

#include "inventory/read_buffer.h"

namespace inventory {
namespace fs = std::filesystem;

namespace {

// The first call only measures, the second fills the text. As the length is given, no terminating
// zero is counted or written; a failed or empty conversion gives an empty text.
std::string Utf8Of(const wchar_t* wide, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, wide, length, &text[0], size, nullptr, nullptr);
    return text;
}

// The system allocates the message, which is why the address of the pointer is passed and
// LocalFree follows. Inserts are ignored because there are no arguments to fill them. The trailing
// line break and full stop go, so "Access is denied." can stand inside a longer message; a code
// without a message becomes "error" and its number.
std::string ErrorText(DWORD error) {
    wchar_t* message = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text = length > 0 ? Utf8Of(message, static_cast<int>(length)) : "error " + std::to_string(error);
    if (message != nullptr) LocalFree(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.')) text.pop_back();
    return text;
}

// Owns one file handle and closes it on every way out. Emptiness is INVALID_HANDLE_VALUE, which
// CreateFileW returns on failure, and not null.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        const bool closed = CloseHandle(handle_) != 0;
        // Marks the handle as gone, so that the destructor doesn't close it a second time.
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// Lets other programs go on reading, writing, renaming or deleting what is open here; with less
// sharing, the open would fail on a file that another program is writing.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A folder is opened as itself (a junction or link is not followed through
// to some other folder) to learn its volume and file number.
bool IdentityOf(const fs::path& path, FolderIdentity& identity, DWORD& error) {
    // No access rights are asked for, as only the file's information is read. Without
    // FILE_FLAG_BACKUP_SEMANTICS a folder can't be opened at all.
    Handle handle(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!handle.valid() || !GetFileInformationByHandle(handle.get(), &information)) {
        error = GetLastError();
        return false;
    }
    identity.volume = information.dwVolumeSerialNumber;
    // The high half is widened before the shift, since a 32-bit value can't be shifted by 32. High
    // 2 and low 5 give 8589934597.
    identity.index = static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 | information.nFileIndexLow;
    return true;
}

// A folder that is a reparse point, such as a junction or a folder link, is listed as a link and
// not as a folder. The directory bit is tested first, so a reparse point without it counts as a
// file.
ListedKind KindOfAttributes(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return attributes & FILE_ATTRIBUTE_REPARSE_POINT ? ListedKind::Link : ListedKind::Folder;
    }
    return attributes & FILE_ATTRIBUTE_DEVICE ? ListedKind::Other : ListedKind::File;
}

// Beside the target, so that the move stays on one volume; never "*.txt".
fs::path TemporaryBeside(const fs::path& file) {
    std::random_device random;
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(random() % 1000000);
    return temporary;
}

std::string WriteAll(HANDLE handle, const char* data, std::size_t size) {
    while (size > 0) {
        // WriteFile takes a 32-bit count, so large data goes out in pieces of at most 1 GiB: 2.5
        // GiB takes pieces of 1, 1 and 0.5 GiB when each is written in full.
        const DWORD piece = static_cast<DWORD>(size > (1u << 30) ? (1u << 30) : size);
        DWORD written = 0;
        if (!WriteFile(handle, data, piece, &written, nullptr)) return ErrorText(GetLastError());
        data += written;
        size -= written;
    }
    return std::string();
}

// Returns the reason for a failure, or an empty text. CREATE_NEW refuses a name already taken, and
// a share mode of 0 keeps others out while the file is being written. The handle must be closed
// before the caller moves the file, because that sharing would block the move too.
std::string WriteDurably(const fs::path& temporary, const std::function<void(std::ostream&)>& write) {
    Handle handle(
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) return "cannot create: " + ErrorText(GetLastError());
    OutputBuffer buffer([&](const char* data, std::size_t size) { return WriteAll(handle.get(), data, size); });
    std::ostream out(&buffer);
    write(out);
    out.flush();
    if (!buffer.failure().empty()) return "cannot write: " + buffer.failure();
    if (!FlushFileBuffers(handle.get())) return "cannot write: " + ErrorText(GetLastError());
    if (!handle.Close()) return "cannot write: " + ErrorText(GetLastError());
    return std::string();
}

}  // namespace

PathKind StdFileSystem::KindOf(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // Only these two errors mean that nothing is there. Any other, such as denied access,
        // gives File, so the path isn't mistaken for a missing one.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::Missing : PathKind::File;
    }
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathKind::Folder : PathKind::File;
}

FolderListing StdFileSystem::List(const fs::path& folder) {
    FolderListing listing;
    DWORD error = 0;
    if (!IdentityOf(folder, listing.identity, error)) throw FileError("cannot examine the folder: " + ErrorText(error));
    WIN32_FIND_DATAW data;
    const fs::path pattern = folder / L"*";
    std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> find(FindFirstFileW(pattern.c_str(), &data), FindClose);
    if (find.get() == INVALID_HANDLE_VALUE) {
        // The invalid handle isn't null, so the pointer would pass it to FindClose; releasing it
        // prevents that.
        find.release();
        error = GetLastError();
        // Nothing matched, not even the dot entries: an empty folder, returned with its identity
        // filled in.
        if (error == ERROR_FILE_NOT_FOUND) return listing;
        throw FileError("cannot list the folder: " + ErrorText(error));
    }
    // FindFirstFileW has already delivered the first entry, so it is handled before the next is
    // asked for.
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        listing.entries.push_back(FolderEntry{name, KindOfAttributes(data.dwFileAttributes)});
    } while (FindNextFileW(find.get(), &data));
    // FindNextFileW returns false both at the end and on failure; only this code tells a complete
    // listing from a broken one.
    error = GetLastError();
    if (error != ERROR_NO_MORE_FILES) throw FileError("cannot list the folder: " + ErrorText(error));
    return listing;
}

FileStart StdFileSystem::ReadStart(const fs::path& file, std::size_t limit) {
    char* const buffer = ThreadReadBuffer(limit + 1);
    Handle handle(
        CreateFileW(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle.valid()) throw FileError("cannot open: " + ErrorText(GetLastError()));
    std::size_t size = 0;
    // Asks for one byte more than the limit to learn whether the file goes on. A successful read
    // of 0 bytes is the end of the file. With a limit of 4, a file of 5 bytes or more returns its
    // first 4 and is marked as not whole.
    while (size < limit + 1) {
        DWORD got = 0;
        if (!ReadFile(handle.get(), buffer + size, static_cast<DWORD>(limit + 1 - size), &got, nullptr)) {
            throw FileError("cannot read: " + ErrorText(GetLastError()));
        }
        if (got == 0) break;
        size += got;
    }
    const bool whole = size <= limit;
    return FileStart{std::string(buffer, whole ? size : limit), whole};
}

void StdFileSystem::ReplaceWhole(const fs::path& file, const std::function<void(std::ostream&)>& write) {
    const fs::path temporary = TemporaryBeside(file);
    std::string problem;
    // Whether the write function throws or a problem is returned, the temporary file is deleted
    // and the target stays as it was. The handle is closed by then, which the deletion needs.
    try {
        problem = WriteDurably(temporary, write);
    } catch (...) {
        DeleteFileW(temporary.c_str());
        throw;
    }
    if (!problem.empty()) {
        DeleteFileW(temporary.c_str());
        throw FileError(problem);
    }
    // Write-through: the move is on the disk when the call returns.
    if (!MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const std::string reason = ErrorText(GetLastError());
        DeleteFileW(temporary.c_str());
        throw FileError("cannot replace: " + reason);
    }
}

bool StdFileSystem::SameFile(const fs::path& a, const fs::path& b) {
    FolderIdentity first, second;
    DWORD error = 0;
    if (!IdentityOf(a, first, error) || !IdentityOf(b, second, error)) return false;
    // Identities offer an order, so two are equal when neither comes before the other.
    return !(first < second) && !(second < first);
}

}  // namespace inventory
