/*
 * Lists folders, reads the starts of files and replaces files through the standard library alone,
 * with failures to open, list, read or write thrown as FileError. Replacing goes through a
 * temporary file that is renamed over the target last, so the target keeps its old bytes until the
 * new ones are complete.
 */
#include "inventory/std_file_system.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace inventory {
namespace fs = std::filesystem;

namespace {

// The streams tell only that they failed, so the reason comes from errno; callers set it to 0
// first, or the text of an older failure could appear.
std::string LastErrorText() { return errno != 0 ? std::strerror(errno) : "unknown error"; }

EntryKind KindOf(const fs::directory_entry& entry) {
    std::error_code error;
    const fs::file_status status = entry.status(error);
    // A link to a folder is not followed, so that a link back up can't loop.
    if (fs::is_directory(status)) return entry.is_symlink(error) ? EntryKind::Other : EntryKind::Folder;
    if (fs::is_regular_file(status)) return EntryKind::File;
    // A link to nowhere still gets tried, so that the user hears why it fails.
    if (error || status.type() == fs::file_type::not_found) return EntryKind::File;
    return EntryKind::Other;
}

// Beside the target, so that the rename stays on one volume.
fs::path TemporaryBeside(const fs::path& file) {
    std::random_device random;
    fs::path temporary = file;
    temporary += ".tmp" + std::to_string(random() % 1000000);
    return temporary;
}

}  // namespace

bool StdFileSystem::IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<FolderEntry> StdFileSystem::List(const fs::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // A failed increment sets error and ends the loop, and the part gathered so far is dropped for
    // an exception.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        entries.push_back(FolderEntry{it->path(), KindOf(*it)});
    }
    if (error) throw FileError("cannot list the folder: " + error.message());
    return entries;
}

FileStart StdFileSystem::ReadStart(const fs::path& file, std::size_t limit) {
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("cannot open: " + LastErrorText());
    FileStart start;
    // One byte past the limit shows whether more follows: with a limit of 4, a 4-byte file yields
    // 4 and is whole, while a 9-byte one yields 5 and is cut back to 4.
    start.bytes.resize(limit + 1);
    in.read(&start.bytes[0], static_cast<std::streamsize>(start.bytes.size()));
    // A file shorter than the request sets the fail bit as well, so only bad() marks a real read
    // error.
    if (in.bad()) throw FileError("cannot read: " + LastErrorText());
    start.bytes.resize(static_cast<std::size_t>(in.gcount()));
    start.wholeFile = start.bytes.size() <= limit;
    if (!start.wholeFile) start.bytes.resize(limit);
    return start;
}

void StdFileSystem::ReplaceWhole(const fs::path& file, const std::string& bytes) {
    const fs::path temporary = TemporaryBeside(file);
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("cannot create: " + LastErrorText());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing pushes out the last buffered bytes, so the stream is tested only afterwards.
    out.close();
    std::error_code error;
    if (!out) {
        const std::string reason = LastErrorText();
        fs::remove(temporary, error);
        throw FileError("cannot write: " + reason);
    }
    fs::rename(temporary, file, error);
    if (error) {
        // A second error code, so that the cleanup doesn't overwrite the reason the rename failed.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw FileError("cannot replace: " + error.message());
    }
}

}  // namespace inventory
