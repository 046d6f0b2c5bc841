#include "fake_file_system.h"

namespace inventory::testing {
namespace fs = std::filesystem;

void FakeFileSystem::AddFolder(const std::string& path) {
    for (fs::path folder = path; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
        entries_[folder] = Entry{EntryKind::Folder, {}};
    }
}

void FakeFileSystem::AddFile(const std::string& path, std::string bytes) {
    AddFolder(fs::path(path).parent_path().string());
    entries_[path] = Entry{EntryKind::File, std::move(bytes)};
}

void FakeFileSystem::AddOther(const std::string& path) {
    AddFolder(fs::path(path).parent_path().string());
    entries_[path] = Entry{EntryKind::Other, {}};
}

void FakeFileSystem::FailReading(const std::string& path, std::string reason) { readFailures_[path] = reason; }
void FakeFileSystem::FailListing(const std::string& path, std::string reason) { listFailures_[path] = reason; }
void FakeFileSystem::FailWriting(const std::string& path, std::string reason) { writeFailures_[path] = reason; }

std::optional<std::string> FakeFileSystem::Written(const std::string& path) const {
    const auto it = entries_.find(path);
    if (it == entries_.end() || it->second.kind != EntryKind::File) return std::nullopt;
    return it->second.bytes;
}

bool FakeFileSystem::IsFolder(const fs::path& path) {
    const auto it = entries_.find(path);
    return it != entries_.end() && it->second.kind == EntryKind::Folder;
}

std::vector<FolderEntry> FakeFileSystem::List(const fs::path& folder) {
    if (const auto failure = listFailures_.find(folder); failure != listFailures_.end()) {
        throw FileError(failure->second);
    }
    std::vector<FolderEntry> entries;
    // Newest first, so that nothing relies on the order of a listing.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->first.parent_path() == folder && it->first != folder) entries.push_back({it->first, it->second.kind});
    }
    return entries;
}

FileStart FakeFileSystem::ReadStart(const fs::path& file, std::size_t limit) {
    ++readCount_;
    if (const auto failure = readFailures_.find(file); failure != readFailures_.end()) {
        throw FileError(failure->second);
    }
    const auto it = entries_.find(file);
    if (it == entries_.end()) throw FileError("cannot open: No such file or directory");
    const std::string& bytes = it->second.bytes;
    return FileStart{bytes.substr(0, limit), bytes.size() <= limit};
}

void FakeFileSystem::ReplaceWhole(const fs::path& file, const std::string& bytes) {
    if (const auto failure = writeFailures_.find(file); failure != writeFailures_.end()) {
        throw FileError(failure->second);
    }
    entries_[file] = Entry{EntryKind::File, bytes};
}

}  // namespace inventory::testing
