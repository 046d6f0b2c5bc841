#include "fake_file_system.h"

#include <sstream>

namespace inventory::testing {
namespace fs = std::filesystem;

void FakeFileSystem::AddFolder(const std::string& path) {
    for (fs::path folder = path; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
        entries_[folder] = Entry{ListedKind::Folder, {}, {}};
    }
}

void FakeFileSystem::AddFile(const std::string& path, std::string bytes) {
    AddFolder(fs::path(path).parent_path().string());
    entries_[path] = Entry{ListedKind::File, std::move(bytes), {}};
}

void FakeFileSystem::AddOther(const std::string& path) {
    AddFolder(fs::path(path).parent_path().string());
    entries_[path] = Entry{ListedKind::Other, {}, {}};
}

void FakeFileSystem::AddFolderLink(const std::string& path, const std::string& target) {
    AddFolder(fs::path(path).parent_path().string());
    entries_[path] = Entry{ListedKind::Link, target, {}};
}

void FakeFileSystem::AddFileLink(const std::string& path, const std::string& target) {
    AddFolder(fs::path(path).parent_path().string());
    entries_[path] = Entry{ListedKind::FileLink, target, {}};
}

void FakeFileSystem::FailReading(const std::string& path, std::string reason) { readFailures_[path] = reason; }
void FakeFileSystem::FailListing(const std::string& path, std::string reason) { listFailures_[path] = reason; }
void FakeFileSystem::FailWriting(const std::string& path, std::string reason) { writeFailures_[path] = reason; }

void FakeFileSystem::FailExamining(const std::string& path, std::string reason) {
    auto& entry = entries_[path];
    entry.kind = ListedKind::Unknown;
    entry.problem = std::move(reason);
}

std::optional<std::string> FakeFileSystem::Written(const std::string& path) const {
    const auto it = entries_.find(path);
    if (it == entries_.end() || it->second.kind != ListedKind::File) return std::nullopt;
    return it->second.bytes;
}

// The path with "." and ".." gone and links followed.
fs::path FakeFileSystem::Resolved(const fs::path& path) const {
    fs::path resolved;
    for (const fs::path& part : path.lexically_normal()) {
        if (part.empty()) continue;
        resolved /= part;
        const auto it = entries_.find(resolved);
        if (it != entries_.end() && (it->second.kind == ListedKind::Link || it->second.kind == ListedKind::FileLink))
            resolved = fs::path(it->second.bytes).lexically_normal();
    }
    return resolved;
}

PathKind FakeFileSystem::KindOf(const fs::path& path) {
    const auto it = entries_.find(Resolved(path));
    if (it == entries_.end()) return PathKind::Missing;
    return it->second.kind == ListedKind::Folder ? PathKind::Folder : PathKind::File;
}

Status FakeFileSystem::List(const fs::path& folder, const std::function<bool(FolderListing& batch)>& take) {
    if (const auto failure = listFailures_.find(folder); failure != listFailures_.end()) {
        return Error{folder, inventory::Message{TextId::Plain, {failure->second}, {}}};
    }
    const fs::path real = Resolved(folder);
    const auto self = entries_.find(real);
    if (self == entries_.end() || self->second.kind != ListedKind::Folder)
        return Error{folder, inventory::Message{TextId::CannotList, {"No such file or directory"}, {}}};
    FolderListing listing;
    listing.identity = FolderIdentity{1, static_cast<std::uint64_t>(std::distance(entries_.begin(), self))};
    // Newest first, so that nothing relies on the order of a listing.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->first.parent_path() == real && it->first != real) {
            listing.entries.push_back({it->first.filename().native(), it->second.kind});
            if (it->second.kind == ListedKind::Unknown)
                listing.problems[it->first.filename().native()] = it->second.problem;
            if (listing.entries.size() == 3) {
                if (!take(listing)) return {};
                listing.entries.clear();
                listing.problems.clear();
            }
        }
    }
    take(listing);
    return {};
}

Expected<FileStart> FakeFileSystem::ReadStart(const fs::path& file, std::size_t limit, LastLink link) {
    ++readCount_;
    if (const auto failure = readFailures_.find(file); failure != readFailures_.end()) {
        return Error{file, inventory::Message{TextId::Plain, {failure->second}, {}}};
    }
    const auto named = entries_.find(file);
    if (named != entries_.end() && named->second.kind == ListedKind::FileLink && link == LastLink::NotFollowed) {
        return Error{file, inventory::Message{TextId::FileLinkNotFollowed, {}, {}}};
    }
    const auto it = entries_.find(Resolved(file));
    if (it == entries_.end())
        return Error{file, inventory::Message{TextId::CannotOpen, {"No such file or directory"}, {}}};
    const std::string& bytes = it->second.bytes;
    return FileStart{bytes.substr(0, limit), bytes.size() <= limit};
}

Status FakeFileSystem::ReplaceWhole(const fs::path& file, const std::function<void(std::ostream&)>& write) {
    if (const auto failure = writeFailures_.find(file); failure != writeFailures_.end()) {
        return Error{file, inventory::Message{TextId::Plain, {failure->second}, {}}};
    }
    std::ostringstream out;
    write(out);
    const std::lock_guard<std::mutex> lock(writing_);
    entries_[file] = Entry{ListedKind::File, out.str(), {}};
    return {};
}

// One folder (".." and links resolved) and one name, existing or not.
bool FakeFileSystem::SameOutput(const fs::path& a, const fs::path& b) {
    if (Resolved(a) == Resolved(b) && entries_.count(Resolved(a)) > 0) return true;
    return Resolved(a.parent_path()) == Resolved(b.parent_path()) && a.filename() == b.filename();
}

}  // namespace inventory::testing
