/*
 * Keeps a tree of folders, files and links in maps keyed by path and answers the file system
 * interface from it, failing where a test has asked for it. A test builds the tree first; Put
 * records each entry and also its place among its parent's children, and listings depend on both.
 * Code under test then opens a folder, gets a Held with the folder's real path, and lists it or
 * reads from it. Whole paths have their links followed by Resolved, while a name below a held
 * folder is taken as it is, so a link there is refused.
 */
#include "fake_file_system.h"

#include <sstream>

namespace inventory::testing {
namespace fs = std::filesystem;

// A folder held by its path, counted while it lives.
class FakeFileSystem::Held final : public HeldFolder {
public:
    // The file system must outlive its handles, since the destructor counts down in it.
    Held(FolderIdentity identity, fs::path path, FakeFileSystem& files)
        : HeldFolder(identity), path(std::move(path)), files_(files) {
        const std::size_t now = ++files_.held_;
        std::size_t most = files_.mostHeld_;
        // A failed exchange loads the present maximum into most, so the loop ends when this thread
        // has stored its count or another has stored one at least as high. The maximum never goes
        // down.
        while (now > most && !files_.mostHeld_.compare_exchange_weak(most, now)) {}
    }
    ~Held() override { --files_.held_; }

    const fs::path path;

private:
    FakeFileSystem& files_;
};

// Replaces what was at the path: the entry gets a new id, and its problem and modification time
// are reset. SetModified therefore has to come after AddFile.
FakeFileSystem::Entry& FakeFileSystem::Put(const fs::path& path, ListedKind kind, std::string bytes) {
    if (path.has_parent_path()) children_[path.parent_path()].insert(path);
    return entries_[path] = Entry{kind, std::move(bytes), {}, ++lastId_};
}

// Goes upward from the path and puts each folder that is missing. With "a" there, "a/b/c" adds
// a/b/c, then a/b, and stops at a. A relative path ends at the empty one, an absolute one at the
// root, which is its own parent and gets no entry.
void FakeFileSystem::AddFolder(const std::string& path) {
    // Up to the first that is there, whose own are there too.
    for (fs::path folder = path; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
        if (entries_.count(folder) > 0) break;
        Put(folder, ListedKind::Folder);
    }
}

void FakeFileSystem::AddFile(const std::string& path, std::string bytes) {
    AddFolder(fs::path(path).parent_path().string());
    Put(path, ListedKind::File, std::move(bytes));
}

void FakeFileSystem::AddOther(const std::string& path) {
    AddFolder(fs::path(path).parent_path().string());
    Put(path, ListedKind::Other);
}

void FakeFileSystem::AddFolderLink(const std::string& path, const std::string& target) {
    AddFolder(fs::path(path).parent_path().string());
    // The target isn't looked up here, so it may be added later or not at all.
    Put(path, ListedKind::Link, target);
}

void FakeFileSystem::AddFileLink(const std::string& path, const std::string& target) {
    AddFolder(fs::path(path).parent_path().string());
    Put(path, ListedKind::FileLink, target);
}

void FakeFileSystem::FailReading(const std::string& path, std::string reason) { readFailures_[path] = reason; }
void FakeFileSystem::SetModified(const std::string& path, std::int64_t modified) {
    entries_.at(path).modified = modified;
}

// Both maps must let go of the path: a child without an entry would make List throw. Entries below
// a removed folder stay.
void FakeFileSystem::Remove(const std::string& path) {
    entries_.erase(path);
    children_[fs::path(path).parent_path()].erase(path);
}

void FakeFileSystem::FailListing(const std::string& path, std::string reason) { listFailures_[path] = reason; }
void FakeFileSystem::FailWriting(const std::string& path, std::string reason) { writeFailures_[path] = reason; }

void FakeFileSystem::FailExamining(const std::string& path, std::string reason) {
    // Unlike the Add methods this puts no folders above the entry, so the parent has to be there
    // already.
    Put(path, ListedKind::Unknown).problem = std::move(reason);
}

// Only the id changes, so a handle opened from now on carries another identity than one opened
// before.
void FakeFileSystem::MakeAnew(const std::string& path) { entries_.at(path).id = ++lastId_; }

void FakeFileSystem::AfterListing(const std::string& path, std::function<void()> change) {
    changes_[path] = std::move(change);
}

std::optional<std::string> FakeFileSystem::Written(const std::string& path) const {
    const auto it = entries_.find(path);
    // The path is looked up as given, just as ReplaceWhole stores it; neither follows links.
    if (it == entries_.end() || it->second.kind != ListedKind::File) return std::nullopt;
    return it->second.bytes;
}

// The path with "." and ".." gone and links followed.
fs::path FakeFileSystem::Resolved(const fs::path& path) const {
    // Goes part by part, so a link in the middle counts too: with /a/link leading to /b, /a/link/f
    // becomes /b/f. The target replaces all that was gathered so far and isn't joined to the
    // link's folder. ".." is taken out before links are followed.
    fs::path resolved;
    for (const fs::path& part : path.lexically_normal()) {
        // A path that ends in a slash has an empty last part; appending it would give a path that
        // no entry has.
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
    // What isn't a folder counts as a file, pipes and entries that can't be told included.
    return it->second.kind == ListedKind::Folder ? PathKind::Folder : PathKind::File;
}

Expected<FolderHandle> FakeFileSystem::HeldAt(const fs::path& path) {
    // Throws when there is no entry, so callers look first.
    const Entry& entry = entries_.at(path);
    return FolderHandle(std::make_shared<const Held>(FolderIdentity{1, entry.id}, path, *this));
}

Expected<FolderHandle> FakeFileSystem::OpenFolder(const fs::path& folder) {
    const fs::path real = Resolved(folder);
    const auto it = entries_.find(real);
    if (it == entries_.end() || it->second.kind != ListedKind::Folder)
        return Error{folder, inventory::Message{TextId::CannotList, {"No such file or directory"}, {}}};
    return HeldAt(real);
}

Expected<FolderHandle> FakeFileSystem::OpenSubfolder(const FolderHandle& parent, const fs::path::string_type& name) {
    // The cast holds because HeldAt makes all the handles here, and each of them is a Held.
    const fs::path path = static_cast<const Held&>(*parent).path / name;
    const auto it = entries_.find(path);
    if (it == entries_.end())
        return Error{{}, inventory::Message{TextId::CannotList, {"No such file or directory"}, {}}};
    switch (it->second.kind) {
        case ListedKind::Folder: return HeldAt(path);
        case ListedKind::Link: return Error{{}, inventory::Message{TextId::LinkNotFollowed, {}, {}}};
        case ListedKind::FileLink: return Error{{}, inventory::Message{TextId::FileLinkNotFollowed, {}, {}}};
        default: return Error{{}, inventory::Message{TextId::NotAFolder, {}, {}}};
    }
}

// No new Held is made, so the count of open folders stays the same.
Expected<FolderHandle> FakeFileSystem::ForThisThread(const FolderHandle& folder) { return folder; }

Status FakeFileSystem::List(const HeldFolder& folder, ListedDetail detail,
                            const std::function<bool(FolderListing& batch)>& take) {
    const fs::path& real = static_cast<const Held&>(folder).path;
    // Counted before the failure check, so a listing that fails counts as well.
    if (detail == ListedDetail::KindsAndStamps) ++stampedListings_;
    if (const auto failure = listFailures_.find(real); failure != listFailures_.end()) {
        return Error{real, inventory::Message{TextId::Plain, {failure->second}, {}}};
    }
    FolderListing listing;
    const std::set<fs::path>& children = children_[real];
    // In reverse order, so that nothing relies on the order of a listing.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Entry& entry = entries_.at(*child);
        listing.entries.push_back({child->filename().native(), entry.kind, {}});
        if (entry.kind == ListedKind::File && detail == ListedDetail::KindsAndStamps)
            listing.entries.back().stamp = FileStamp{entry.bytes.size(), entry.modified};
        if (entry.kind == ListedKind::Unknown) listing.problems[child->filename().native()] = entry.problem;
        // The same listing is used again for the next batch, so a taker has to copy what it wants
        // to keep.
        if (listing.entries.size() == 3) {
            // A taker that stops early gets a success, and the change set by AfterListing stays
            // waiting.
            if (!take(listing)) return {};
            listing.entries.clear();
            listing.problems.clear();
        }
    }
    // The rest comes last, even if there is none: seven children come as 3, 3 and 1, six as 3, 3
    // and 0, and an empty folder gives one empty batch.
    take(listing);
    if (const auto change = changes_.find(real); change != changes_.end()) {
        // Taken out of the map before it runs, so it happens once and may itself set another
        // change for this folder.
        const std::function<void()> changing = std::move(change->second);
        changes_.erase(change);
        changing();
    }
    return {};
}

// The entry is looked up by path, while errors carry named, the path the caller knows. Failed
// reads are counted too.
Expected<FileStart> FakeFileSystem::ReadAt(const fs::path& path, const fs::path& named, std::size_t limit) {
    ++readCount_;
    if (const auto failure = readFailures_.find(path); failure != readFailures_.end()) {
        return Error{named, inventory::Message{TextId::Plain, {failure->second}, {}}};
    }
    const auto it = entries_.find(path);
    if (it == entries_.end())
        return Error{named, inventory::Message{TextId::CannotOpen, {"No such file or directory"}, {}}};
    if (it->second.kind == ListedKind::FileLink)
        return Error{named, inventory::Message{TextId::FileLinkNotFollowed, {}, {}}};
    if (it->second.kind != ListedKind::File) return Error{named, inventory::Message{TextId::NotRegularFile, {}, {}}};
    const std::string& bytes = it->second.bytes;
    // A file of just the limit is whole: with a limit of 4, "abcd" is, and "abcde" gives "abcd"
    // and false.
    return FileStart{std::string_view(bytes).substr(0, limit), bytes.size() <= limit};
}

Expected<FileStart> FakeFileSystem::ReadStart(const fs::path& file, std::size_t limit) {
    // A failure set for the name as given, such as that of a link, comes first; otherwise ReadAt
    // looks for one under the resolved path.
    if (readFailures_.count(file) > 0) return ReadAt(file, file, limit);
    return ReadAt(Resolved(file), file, limit);
}

Expected<FileStart> FakeFileSystem::ReadStart(const HeldFolder& folder, const fs::path::string_type& name,
                                              std::size_t limit) {
    return ReadAt(static_cast<const Held&>(folder).path / name, {}, limit);
}

Expected<std::string> FakeFileSystem::ReadWhole(const fs::path& file, std::size_t limit) {
    Expected<FileStart> start = ReadStart(file, limit);
    if (!start.ok()) return start.error();
    if (!start.value().wholeFile) return Error{file, inventory::Message{TextId::TooLarge, {"?"}, {}}};
    return std::string(start.value().bytes);
}

Status FakeFileSystem::ReplaceWhole(const fs::path& file, const std::function<void(std::ostream&)>& write) {
    if (const auto failure = writeFailures_.find(file); failure != writeFailures_.end()) {
        return Error{file, inventory::Message{TextId::Plain, {failure->second}, {}}};
    }
    // The text is gathered in memory and stored in one go, so a write that throws leaves the old
    // entry. The lock covers the storing alone, and writers may make their text at the same time.
    std::ostringstream out;
    write(out);
    const std::lock_guard<std::mutex> lock(writing_);
    Put(file, ListedKind::File, out.str());
    return {};
}

// One folder (".." and links resolved) and one name, existing or not.
bool FakeFileSystem::SameOutput(const fs::path& a, const fs::path& b) {
    // Two names for one entry, such as a link and its target, match here if the entry exists. An
    // output not yet written has to match by folder and name.
    if (Resolved(a) == Resolved(b) && entries_.count(Resolved(a)) > 0) return true;
    return Resolved(a.parent_path()) == Resolved(b.parent_path()) && a.filename() == b.filename();
}

}  // namespace inventory::testing
