#include "inventory/system/real_file_system.h"

#include <random>

#include "inventory/system/output_buffer.h"
#include "inventory/system/read_buffer.h"
#include "inventory/system/file_primitives.h"
#include "inventory/text/path_text.h"

namespace inventory {
namespace fs = std::filesystem;

namespace {

constexpr char kTemporaryStart[] = ".velmora-inventory-";
constexpr char kTemporaryEnd[] = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;
// Entries handed on at a time while a folder is listed.
constexpr std::size_t kListingBatch = 1024;
// A clash with a live run's name is as good as impossible; a few tries
// cover a cleaning run that took a name before it was locked.
constexpr int kNameTries = 8;

Error At(const fs::path& path, Error error) {
    if (error.path.empty()) error.path = path;
    return error;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The last batch, possibly empty, only once the listing is whole; what came
// after the last batch of a listing that failed is dropped with it.
Status ListInBatches(const HeldFolder& folder, ListedDetail detail,
                     const std::function<bool(FolderListing& batch)>& take) {
    FolderListing listing;
    bool stopped = false;
    const Status listed = system::ListFolder(folder, detail, listing, [&] {
        if (listing.entries.size() < kListingBatch) return true;
        stopped = !take(listing);
        listing.entries.clear();
        listing.problems.clear();
        return !stopped;
    });
    if (listed.ok() && !stopped) take(listing);
    return listed;
}

// At most limit bytes, and whether the file ends there. Where the reads
// have given as many bytes as the size told at the open, the file ends
// there and the read that would say so is spared; a size told short, wrong
// or not at all is read past, to the end or the limit.
Expected<FileStart> StartOf(Expected<system::OpenFile> opened, std::size_t limit) {
    if (!opened.ok()) return opened.error();
    char* const buffer = ThreadReadBuffer(limit + 1);
    const std::uint64_t told = system::SizeWhenOpened(*opened.value());
    std::size_t size = 0;
    while (size < limit + 1) {
        const auto got = system::Read(*opened.value(), buffer + size, limit + 1 - size);
        if (!got.ok()) return got.error();
        if (got.value() == 0) break;
        size += got.value();
        if (size == told) break;
    }
    const bool whole = size <= limit;
    return FileStart{std::string_view(buffer, whole ? size : limit), whole};
}

fs::path TemporaryName() {
    static const char kDigits[] = "0123456789abcdef";
    std::random_device random;
    std::string name = kTemporaryStart;
    for (std::size_t i = 0; i < kTemporaryDigits; ++i) name += kDigits[random() % 16];
    return fs::u8path(name + kTemporaryEnd);
}

// What dead runs left beside the outputs: only names of the tool's own
// pattern, only regular files that no live run holds, links never followed.
void RemoveAbandonedTemporaries(const fs::path& folder) {
    // A folder that can't be listed has no temporaries to remove.
    const auto opened = system::OpenFolder(folder);
    if (!opened.ok()) return;
    static_cast<void>(ListInBatches(*opened.value(), ListedDetail::Kinds, [&](FolderListing& batch) {
        for (const FolderEntry& entry : batch.entries) {
            // One that stays is tried again by the next run; it keeps no output from being written.
            if (entry.kind == ListedKind::File && IsTemporaryName(entry.name))
                static_cast<void>(system::RemoveIfAbandoned(folder / entry.name));
        }
        return true;
    }));
}

// Removed unless it was given the target's name, also when the write
// function throws. The failure that left it is the one told; one that can't
// be removed now is no live run's, and the next run removes it.
class Temporary {
public:
    explicit Temporary(fs::path path) : path_(std::move(path)) {}
    ~Temporary() {
        if (!placed_) static_cast<void>(system::Remove(path_));
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    const fs::path& path() const { return path_; }
    void Placed() { placed_ = true; }

private:
    fs::path path_;
    bool placed_ = false;
};

Status WriteInto(system::File& file, const std::function<void(std::ostream&)>& write) {
    OutputBuffer buffer([&](const char* data, std::size_t size) { return system::Write(file, data, size); });
    std::ostream out(&buffer);
    write(out);
    out.flush();
    if (!buffer.written().ok()) return buffer.written();
    return system::Flush(file);
}

struct CreatedTemporary {
    system::OpenFile file;
    fs::path path;
};

Expected<CreatedTemporary> CreateTemporary(const fs::path& folder) {
    for (int tries = 1;; ++tries) {
        fs::path name = folder / TemporaryName();
        auto created = system::CreateNew(name);
        if (created.ok()) return CreatedTemporary{std::move(created.value()), std::move(name)};
        if (tries == kNameTries) return created.error();
    }
}

}  // namespace

bool IsTemporaryName(const fs::path& name) {
    const std::string text = PathText(name);
    const std::size_t start = sizeof kTemporaryStart - 1, end = sizeof kTemporaryEnd - 1;
    if (text.size() != start + kTemporaryDigits + end || text.compare(0, start, kTemporaryStart) != 0 ||
        text.compare(start + kTemporaryDigits, end, kTemporaryEnd) != 0) {
        return false;
    }
    return text.find_first_not_of("0123456789abcdef", start) == start + kTemporaryDigits;
}

PathKind RealFileSystem::KindOf(const fs::path& path) { return system::KindOf(path); }

Expected<FolderHandle> RealFileSystem::OpenFolder(const fs::path& folder) { return system::OpenFolder(folder); }

Expected<FolderHandle> RealFileSystem::OpenSubfolder(const FolderHandle& parent, const fs::path::string_type& name) {
    return system::OpenFolderIn(parent, name);
}

Expected<FolderHandle> RealFileSystem::ForThisThread(const FolderHandle& folder) {
    return system::ForThisThread(folder);
}

Status RealFileSystem::List(const HeldFolder& folder, ListedDetail detail,
                            const std::function<bool(FolderListing& batch)>& take) {
    return ListInBatches(folder, detail, take);
}

Expected<std::string> RealFileSystem::ReadWhole(const fs::path& file, std::size_t limit) {
    auto opened = system::OpenForReading(file);
    if (!opened.ok()) return At(file, opened.error());
    std::string bytes;
    const std::size_t chunk = 1 << 20;
    while (true) {
        const std::size_t had = bytes.size();
        if (had > limit) return Error{file, Message{TextId::TooLarge, {std::to_string(limit / 1024)}, {}}};
        bytes.resize(had + chunk);
        const auto got = system::Read(*opened.value(), &bytes[had], chunk);
        if (!got.ok()) return At(file, got.error());
        bytes.resize(had + got.value());
        if (got.value() == 0) return bytes;
    }
}

Expected<FileStart> RealFileSystem::ReadStart(const fs::path& file, std::size_t limit) {
    auto start = StartOf(system::OpenForReading(file), limit);
    if (!start.ok()) return At(file, start.error());
    return start;
}

Expected<FileStart> RealFileSystem::ReadStart(const HeldFolder& folder, const fs::path::string_type& name,
                                              std::size_t limit) {
    return StartOf(system::OpenForReadingIn(folder, name), limit);
}

Status RealFileSystem::ReplaceWhole(const fs::path& file, const std::function<void(std::ostream&)>& write) {
    const fs::path folder = FolderOf(file);
    RemoveAbandonedTemporaries(folder);
    auto created = CreateTemporary(folder);
    if (!created.ok()) return Error{file, created.error().reason};
    Temporary temporary(created.value().path);
    // Held past the close, until the temporary has the target's name.
    auto held = system::Hold(*created.value().file, temporary.path());
    if (!held.ok()) return Error{file, held.error().reason};
    Status written = WriteInto(*created.value().file, write);
    if (written.ok()) written = system::Close(std::move(created.value().file));
    if (!written.ok()) return Error{file, written.error().reason};
    Status replaced = system::Replace(temporary.path(), file);
    if (!replaced.ok()) {
        // Some file systems (a FUSE SMB client) can't rename an open file.
        held.value().reset();
        replaced = system::Replace(temporary.path(), file);
    }
    if (!replaced.ok()) return Error{file, replaced.error().reason};
    temporary.Placed();
    const Status synced = system::SyncFolder(folder);
    if (!synced.ok()) return Error{file, synced.error().reason};
    return {};
}

bool RealFileSystem::SameOutput(const fs::path& a, const fs::path& b) {
    const auto first = system::IdentityOf(a), second = system::IdentityOf(b);
    const auto same = [](const FolderIdentity& x, const FolderIdentity& y) { return !(x < y) && !(y < x); };
    if (first.ok() && second.ok()) return same(first.value(), second.value());
    const auto firstFolder = system::IdentityOf(FolderOf(a)), secondFolder = system::IdentityOf(FolderOf(b));
    return firstFolder.ok() && secondFolder.ok() && same(firstFolder.value(), secondFolder.value()) &&
           system::SameName(a.filename(), b.filename());
}

}  // namespace inventory
