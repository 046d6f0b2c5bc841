#include "platform/win32/common/dynamic_calls.h"
#include "platform/win32/win32_services.h"

namespace platform::win32 {

namespace {

class Win32OpenFile : public OpenFile {
public:
    explicit Win32OpenFile(HANDLE file) : file_(file) {}

    std::uint32_t Write(const char* data, std::uint32_t size) override {
        DWORD written = 0;
        if (!WriteFile(file_.get(), data, size, &written, nullptr)) return 0;
        return written;
    }

    bool Flush() override { return FlushFileBuffers(file_.get()) != 0; }

    bool Close() override { return file_.close(); }

private:
    ScopedFileHandle file_;
};

}  // namespace

EntryKind Win32Files::FindEntry(const std::string& path) {
    WIN32_FIND_DATAA found;
    const ScopedFindHandle find(FindFirstFileA(path.c_str(), &found));
    if (!find.valid()) return EntryKind::None;
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Directory : EntryKind::File;
}

std::unique_ptr<OpenFile> Win32Files::CreateNew(const std::string& path) {
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32OpenFile>(file);
}

bool Win32Files::Remove(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

// MoveFileA never replaces, on every system and on a share.
bool Win32Files::MoveNew(const std::string& from, const std::string& to) {
    return MoveFileA(from.c_str(), to.c_str()) != 0;
}

bool Win32Files::Replace(const std::string& from, const std::string& to) {
    if (const auto moveFileEx = dynamic_calls::MoveFileExA()) {
        return moveFileEx(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    // Windows 95, 98 and ME can't replace in one step. A crash between the
    // two leaves no file at to, but the whole new one at from.
    if (!DeleteFileA(to.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    return MoveFileA(from.c_str(), to.c_str()) != 0;
}

RunStamp Win32Files::CurrentRunStamp() { return RunStamp{GetCurrentProcessId(), GetTickCount()}; }

}  // namespace platform::win32
