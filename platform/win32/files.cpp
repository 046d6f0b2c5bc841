#include "platform/win32/win32_services.h"

namespace platform::win32 {

namespace {

class Win32OpenFile : public OpenFile {
public:
    explicit Win32OpenFile(HANDLE file) : file_(file) {}

    std::uint32_t write(const char* data, std::uint32_t size) override {
        DWORD written = 0;
        if (!WriteFile(file_.get(), data, size, &written, nullptr)) return 0;
        return written;
    }

private:
    ScopedFileHandle file_;
};

}  // namespace

EntryKind Win32Files::findEntry(const std::string& path) {
    WIN32_FIND_DATAA found;
    const ScopedFindHandle find(FindFirstFileA(path.c_str(), &found));
    if (!find.valid()) return EntryKind::None;
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Directory : EntryKind::File;
}

std::unique_ptr<OpenFile> Win32Files::create(const std::string& path, CreateMode mode) {
    const DWORD disposition = mode == CreateMode::CreateNew ? CREATE_NEW : CREATE_ALWAYS;
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32OpenFile>(file);
}

bool Win32Files::remove(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

}  // namespace platform::win32
