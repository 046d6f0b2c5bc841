#include <windows.h>

#include <utility>
#include <vector>

#include "platform/win32/scoped_handles.h"

#include "inventory/system/file_primitives.h"
#include "inventory/system/wide_text.h"

namespace inventory::system {
namespace fs = std::filesystem;
using platform::win32::ScopedFileHandle;
using platform::win32::ScopedFindHandle;
using platform::win32::ScopedLocalMemory;

struct File {
    ScopedFileHandle handle;
    std::uint64_t sizeWhenOpened = 0;
};

void FileCloser::operator()(File* file) const { delete file; }

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The system's own words for the error, in the user's language.
Error Failed(const fs::path& path, TextId what, DWORD error = GetLastError()) {
    ScopedLocalMemory<wchar_t> message;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(message.out()), 0, nullptr);
    std::string text = length > 0 ? Utf8OfWide(message.get(), length) : "error " + std::to_string(error);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.')) text.pop_back();
    return Error{path, Message{what, {text}, {}}};
}

std::wstring FullPathOf(const wchar_t* relative) {
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetFullPathNameW(relative, MAX_PATH, buffer, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(buffer, length) : std::wstring();
}

// Absolute and with the \\?\ prefix, so that the system takes every name as
// it is: "COM1.txt" or "nul.x.txt" on a share is a file, not a device, and a
// trailing blank or dot stays. Only the start that the path leaves out (the
// current folder, or drive) is asked of the system.
std::wstring LongPath(const fs::path& path) {
    const std::wstring& text = path.native();
    if (text.rfind(L"\\\\?\\", 0) == 0 || text.rfind(L"\\\\.\\", 0) == 0) return text;
    // A share's name is kept apart: normalising would take its two leading
    // separators for one.
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (text.size() > 2 && separator(text[0]) && separator(text[1])) {
        return L"\\\\?\\UNC\\" + fs::path(text.substr(2)).lexically_normal().native();
    }
    fs::path absolute = path;
    if (!path.has_root_directory()) {
        absolute = fs::path(FullPathOf(path.has_root_name() ? path.root_name().c_str() : L".")) / path.relative_path();
    } else if (!path.has_root_name()) {
        absolute = fs::path(FullPathOf(L"\\")) / path.relative_path();
    }
    return L"\\\\?\\" + absolute.lexically_normal().native();
}

ListedKind KindOfAttributes(DWORD attributes) {
    const bool link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return link ? ListedKind::Link : ListedKind::Folder;
    if (link) return ListedKind::FileLink;
    return attributes & FILE_ATTRIBUTE_DEVICE ? ListedKind::Other : ListedKind::File;
}

FolderIdentity IdentityIn(const BY_HANDLE_FILE_INFORMATION& information) {
    return FolderIdentity{information.dwVolumeSerialNumber,
                          static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 | information.nFileIndexLow};
}

// A folder is opened as itself (a junction or link is not followed through
// to some other folder) to learn its volume and file number.
Expected<FolderIdentity> IdentityThrough(const fs::path& path, DWORD flags) {
    const ScopedFileHandle handle(CreateFileW(LongPath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                              FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!handle.valid() || !GetFileInformationByHandle(handle.get(), &information)) {
        return Failed(path, TextId::CannotExamineFolder);
    }
    return IdentityIn(information);
}

// A pipe, a console or a serial port is no disk file.
bool IsDiskFile(HANDLE handle) { return GetFileType(handle) == FILE_TYPE_DISK; }

// A folder held open without delete sharing can be neither renamed nor
// removed while it is open, so nothing else can take its name. Each folder
// held holds the one above it, so the whole path from the folder named down
// to it stays as it was when it was listed, and what is opened by that path
// is in this folder. Opening relative to the parent's handle (NtCreateFile's
// RootDirectory) would be no safer: on a network share, where the reports
// are, the redirector sends the whole path to the server all the same, and
// the server keeps the same sharing rules. Only the last part is new, and it
// is opened as itself (FILE_FLAG_OPEN_REPARSE_POINT) and checked. The
// sharing counts only for a handle that may read: hence GENERIC_READ.
struct OpenedFolder final : HeldFolder {
    OpenedFolder(FolderIdentity identity, HANDLE handle, FolderHandle parent, std::wstring name)
        : HeldFolder(identity), handle(handle), parent(std::move(parent)), name(std::move(name)) {}
    // The folders above that no one else holds are let go one at a time, not
    // each in a call within the call for the one below: a chain can be some
    // ten thousand deep.
    ~OpenedFolder() override {
        FolderHandle above = std::move(parent);
        while (above && above.use_count() == 1) above = std::move(static_cast<const OpenedFolder&>(*above).parent);
    }
    const ScopedFileHandle handle;
    mutable FolderHandle parent;  // none for the folder named
    const std::wstring name;      // within parent; the folder named: its long path
};

constexpr DWORD kShareButDelete = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Only this file makes the folders held, so each is one of its own.
const OpenedFolder& Own(const HeldFolder& folder) { return static_cast<const OpenedFolder&>(folder); }

// The long path of an entry, made up the chain of folders held.
std::wstring PathIn(const OpenedFolder& folder, const Name& entry) {
    std::vector<const std::wstring*> names{&entry};
    const OpenedFolder* at = &folder;
    for (; at->parent; at = &Own(*at->parent)) names.push_back(&at->name);
    std::wstring path = at->name;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (path.empty() || path.back() != L'\\') path += L'\\';
        path += **name;
    }
    return path;
}

// A folder by its long path. One that a listing found (in parent) must be
// a folder and no link; the one named (no parent) is opened through a link.
Expected<FolderHandle> HeldAt(const std::wstring& path, FolderHandle parent, std::wstring name, const fs::path& named) {
    const DWORD asItself = parent ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    ScopedFileHandle handle(CreateFileW(path.c_str(), GENERIC_READ, kShareButDelete, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | asItself, nullptr));
    if (!handle.valid()) return Failed(named, TextId::CannotList);
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(handle.get(), &information)) return Failed(named, TextId::CannotExamineFolder);
    const DWORD attributes = information.dwFileAttributes;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        const bool toFolder = attributes & FILE_ATTRIBUTE_DIRECTORY;
        return Error{named, Message{toFolder ? TextId::LinkNotFollowed : TextId::FileLinkNotFollowed, {}, {}}};
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return Error{named, Message{TextId::NotAFolder, {}, {}}};
    return FolderHandle(std::make_shared<const OpenedFolder>(IdentityIn(information), handle.release(),
                                                             std::move(parent), std::move(name)));
}

// A link that took the place of a file listed is refused, neither read
// through nor read as itself.
Expected<OpenFile> ReadableAt(const std::wstring& path, DWORD flags, const fs::path& named) {
    OpenFile opened(new File{ScopedFileHandle(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                                          FILE_FLAG_SEQUENTIAL_SCAN | flags, nullptr))});
    if (!opened->handle.valid()) return Failed(named, TextId::CannotOpen);
    const HANDLE handle = opened->handle.get();
    if (!IsDiskFile(handle)) return Error{named, Message{TextId::NotRegularFile, {}, {}}};
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(handle, &information)) return Failed(named, TextId::CannotOpen);
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        return Error{named, Message{TextId::FileLinkNotFollowed, {}, {}}};
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        return Error{named, Message{TextId::NotRegularFile, {}, {}}};
    }
    opened->sizeWhenOpened = static_cast<std::uint64_t>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
    return opened;
}

}  // namespace

Expected<FolderHandle> OpenFolder(const fs::path& folder) {
    const std::wstring path = LongPath(folder);
    return HeldAt(path, nullptr, path, folder);
}

Expected<FolderHandle> OpenFolderIn(const FolderHandle& parent, const Name& name) {
    return HeldAt(PathIn(Own(*parent), name), parent, name, {});
}

// Handles are the process's, whichever thread opened them.
Expected<FolderHandle> ForThisThread(const FolderHandle& folder) { return folder; }

Expected<OpenFile> OpenForReading(const fs::path& file) { return ReadableAt(LongPath(file), 0, file); }

Expected<OpenFile> OpenForReadingIn(const HeldFolder& folder, const Name& name) {
    return ReadableAt(PathIn(Own(folder), name), FILE_FLAG_OPEN_REPARSE_POINT, {});
}

Expected<std::size_t> Read(File& file, char* into, std::size_t size) {
    DWORD got = 0;
    const DWORD chunk = static_cast<DWORD>(size > (1u << 30) ? (1u << 30) : size);
    if (!ReadFile(file.handle.get(), into, chunk, &got, nullptr)) return Failed({}, TextId::CannotRead);
    return static_cast<std::size_t>(got);
}

std::uint64_t SizeWhenOpened(const File& file) { return file.sizeWhenOpened; }

// Shared for deleting, so that it can be moved into place while open; a
// cleaning run opens a file for itself alone, which fails while it is open.
Expected<OpenFile> CreateNew(const fs::path& file) {
    OpenFile created(new File{ScopedFileHandle(CreateFileW(LongPath(file).c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr))});
    if (!created->handle.valid()) return Failed(file, TextId::CannotCreate);
    return created;
}

Expected<OpenFile> Hold(File&, const fs::path& path) {
    OpenFile held(new File{ScopedFileHandle(
        CreateFileW(LongPath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr))});
    if (!held->handle.valid()) return Failed(path, TextId::CannotCreate);
    return held;
}

Status Write(File& file, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(size > (1u << 30) ? (1u << 30) : size);
        DWORD written = 0;
        if (!WriteFile(file.handle.get(), data, chunk, &written, nullptr)) return Failed({}, TextId::CannotWrite);
        data += written;
        size -= written;
    }
    return {};
}

Status Flush(File& file) { return FlushFileBuffers(file.handle.get()) ? Status() : Failed({}, TextId::CannotWrite); }

Status Close(OpenFile file) { return file->handle.close() ? Status() : Failed({}, TextId::CannotWrite); }

// Write-through: the move is on the disk when the call returns.
Status Replace(const fs::path& from, const fs::path& to) {
    if (MoveFileExW(LongPath(from).c_str(), LongPath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return Failed(to, TextId::CannotReplace);
}

Status Remove(const fs::path& file) {
    if (DeleteFileW(LongPath(file).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND) return {};
    return Failed(file, TextId::CannotRemove);
}

Status RemoveIfAbandoned(const fs::path& file) {
    const std::wstring path = LongPath(file);
    {
        const ScopedFileHandle alone(
            CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        // Held by a live run (a sharing violation), gone, or not a file of
        // the tool's: nothing to remove.
        BY_HANDLE_FILE_INFORMATION information;
        if (!alone.valid() || !IsDiskFile(alone.get()) || !GetFileInformationByHandle(alone.get(), &information) ||
            (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            return {};
        }
    }
    return Remove(file);
}

Status SyncFolder(const fs::path&) { return {}; }

// The server's answer to a listing holds them: no call per file.
Status ListFolder(const HeldFolder& folder, ListedDetail, FolderListing& listing, const std::function<bool()>& added) {
    WIN32_FIND_DATAW data;
    const ScopedFindHandle find(FindFirstFileW(PathIn(Own(folder), L"*").c_str(), &data));
    if (!find.valid()) {
        return GetLastError() == ERROR_FILE_NOT_FOUND ? Status() : Failed({}, TextId::CannotList);
    }
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        const ListedKind kind = KindOfAttributes(data.dwFileAttributes);
        listing.entries.push_back(FolderEntry{name, kind, {}});
        if (kind == ListedKind::File) {
            listing.entries.back().stamp = FileStamp{
                (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                          data.ftLastWriteTime.dwLowDateTime)};
        }
        if (!added()) return {};
    } while (FindNextFileW(find.get(), &data));
    return GetLastError() == ERROR_NO_MORE_FILES ? Status() : Failed({}, TextId::CannotList);
}

PathKind KindOf(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(LongPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::Missing : PathKind::File;
    }
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? PathKind::Folder : PathKind::File;
}

Expected<FolderIdentity> IdentityOf(const fs::path& path) { return IdentityThrough(path, 0); }

// As the file system compares them: letter case does not count.
bool SameName(const fs::path& a, const fs::path& b) {
    std::wstring first = a.native(), second = b.native();
    if (first.size() != second.size()) return false;
    CharUpperBuffW(&first[0], static_cast<DWORD>(first.size()));
    CharUpperBuffW(&second[0], static_cast<DWORD>(second.size()));
    return first == second;
}

}  // namespace inventory::system
