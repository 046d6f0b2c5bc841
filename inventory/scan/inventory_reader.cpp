#include "inventory/scan/inventory_reader.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <set>

#include "inventory/parse/report_parser.h"
#include "inventory/scan/folder_chain.h"

namespace inventory {
namespace fs = std::filesystem;

namespace {

using Name = fs::path::string_type;

// Enough files that handing them over costs little against reading them.
constexpr std::size_t kFilesInBatch = 512;
constexpr std::size_t kReportsInBlock = 4096;

// Compared in the path's own characters: wide on Windows, where a name the
// ANSI code page can't hold must not stop the walk. ".txt" alone is a
// hidden file's name, not an extension.
bool HasReportExtension(const Name& name) {
    const char expected[] = ".txt";
    const std::size_t length = sizeof expected - 1;
    if (name.size() <= length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        auto c = name[name.size() - length + i];
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        if (c != static_cast<fs::path::value_type>(expected[i])) return false;
    }
    return true;
}

// FNV-1a over every value the table shows but the file name, each with
// whether it is there; texts end in a byte no value holds.
class Fingerprint {
public:
    Fingerprint& Text(std::string_view text) {
        for (char c : text) Mix(static_cast<unsigned char>(c));
        Mix(0x1F);
        return *this;
    }
    Fingerprint& Key(const KeyText& key) {
        key.ForEachByte([&](char c) { Mix(static_cast<unsigned char>(c)); });
        Mix(0x1F);
        return *this;
    }
    template <typename Number>
    Fingerprint& Figure(bool present, Number figure) {
        Mix(present ? 1 : 0);
        auto bits = static_cast<std::uint64_t>(figure);
        for (int i = 0; i < 8; ++i, bits >>= 8) Mix(static_cast<unsigned char>(bits));
        return *this;
    }
    // A field's value as the record holds it.
    void Value(const std::string& text) { Text(text); }
    void Value(const SharedText& text) { Text(text.str()); }
    void Value(const std::optional<ReportDate>& date) {
        const std::int64_t seconds = date ? date->Seconds() : INT64_MIN;
        Figure(date.has_value(), static_cast<std::uint64_t>(seconds) * 2 + (date && date->hasTime ? 1 : 0));
    }
    void Value(bool flag) { Figure(flag, 0); }
    void Value(const std::optional<DecimalNumber>& number) {
        Figure(number.has_value(), number ? number->digits : 0);
        Figure(number.has_value(), number ? number->exponent : 0);
    }
    template <typename Number>
    void Value(const std::optional<Number>& figure) {
        Figure(figure.has_value(), figure.value_or(0));
    }
    std::uint64_t value() const { return hash_; }

private:
    void Mix(unsigned char byte) { hash_ = (hash_ ^ byte) * 0x100000001B3ull; }
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::uint64_t FingerprintOf(const ReportRecord& record) {
    Fingerprint fingerprint;
    ForEachField([&](auto field) { fingerprint.Value(decltype(field)::Of(record)); });
    return fingerprint.value();
}

std::uint64_t KeyHash(const KeyText& key) { return Fingerprint().Key(key).value(); }

// Files of one folder handed from the walk to the readers, with the folder
// held open until the last of them is read.
struct FileBatch {
    const Folder* folder = nullptr;
    FolderHandle handle;      // none for a file named by the user
    std::vector<Name> names;  // an empty name: the folder is the file itself
    // With a cache: each name's stamp where the listing told it, and the
    // folder's key there.
    std::vector<std::optional<FileStamp>> stamps;
    std::string cacheKey;
};

// Batches in the order made, taken by whichever reader is free; the walk
// closes it with one empty turn for each reader. The walk waits while a few
// batches wait for the readers, so that neither a huge folder's names nor
// the handles of many folders are ever all held at once.
class FileBatchQueue {
public:
    static constexpr unsigned kWaitingBatches = 64;

    void Put(FileBatch batch) {
        room_.Acquire();
        lock_.Acquire();
        batches_.push_back(std::move(batch));
        lock_.Release();
        ready_.Release();
    }
    void Close(unsigned readers) { ready_.Release(readers); }
    // False once the walk is over and every batch taken.
    bool Take(FileBatch& batch) {
        ready_.Acquire();
        lock_.Acquire();
        const bool got = !batches_.empty();
        if (got) {
            batch = std::move(batches_.front());
            batches_.pop_front();
        }
        lock_.Release();
        if (got) room_.Release();
        return got;
    }
    std::size_t Waiting() {
        lock_.Acquire();
        const std::size_t waiting = batches_.size();
        lock_.Release();
        return waiting;
    }

private:
    Semaphore room_{kWaitingBatches};
    Semaphore ready_;
    Semaphore lock_{1};
    std::deque<FileBatch> batches_;
};

class Reading {
public:
    Reading(FileSystem& files, const ReadOptions& options, WorkerPool& pool, ReadProgress* progress,
            Inventory& inventory)
        : files_(files), options_(options), pool_(pool), progress_(progress), inventory_(inventory) {
        for (unsigned i = 0; i < pool.size(); ++i) inventory.threads.push_back(std::make_unique<ThreadReads>());
    }

    void Run(const std::vector<fs::path>& paths) {
        pool_.Run([&](unsigned index) {
            if (index == 0) {
                Walk(paths, *inventory_.threads[0]);
                queue_.Close(pool_.size());
            }
            ReadBatches(*inventory_.threads[index]);
        });
        for (const auto& reads : inventory_.threads) {
            inventory_.read += reads->reports;
            inventory_.skipped += reads->skipped;
        }
    }

private:
    Folder& AddFolder(std::uint32_t parent, std::uint32_t input, Name name) {
        ShareTree& tree = inventory_.tree;
        Folder folder;
        folder.index = static_cast<std::uint32_t>(tree.size());
        folder.parent = parent;
        folder.input = input;
        folder.name = std::move(name);
        if (parent != kNoFolder) folder.depth = tree[parent].depth + 1;
        tree.push_back(std::move(folder));
        return tree.back();
    }

    void Walk(const std::vector<fs::path>& paths, ThreadReads& mine) {
        for (std::uint32_t input = 0; input < paths.size(); ++input) {
            Folder& root = AddFolder(kNoFolder, input, paths[input].native());
            if (files_.KindOf(paths[input]) == PathKind::Folder) {
                WalkFrom(root, paths[input], mine);
                continue;
            }
            root.isFile = true;
            listed_ += 1;
            FileBatch batch{&root, nullptr, {}, {}, {}};
            batch.names.emplace_back();
            HandOn(std::move(batch), mine);
        }
    }

    // Depth first, each folder opened in its parent held open, so that
    // nothing swapped in on the way leads the walk out of the path given.
    // A folder's subfolders in name order, so that of two paths to one
    // folder the first is read.
    void WalkFrom(const Folder& root, const fs::path& path, ThreadReads& mine) {
        Expected<FolderHandle> opened = files_.OpenFolder(path);
        if (!opened.ok()) return RecordSkip(mine, PathKey{root.index, {}}, opened.error().reason);
        FolderChain chain(files_);
        Visit(root, std::move(opened.value()), chain, mine);
        const auto lost = [&](const Folder& folder, Message reason) {
            RecordSkip(mine, PathKey{folder.index, {}}, std::move(reason));
        };
        const Folder* parent = nullptr;
        Name name;
        while (chain.Next(parent, name)) {
            const FolderHandle held = chain.Deepest(lost);
            if (!held) continue;
            const Folder& folder = AddFolder(parent->index, parent->input, std::move(name));
            Expected<FolderHandle> subfolder = files_.OpenSubfolder(held, folder.name);
            if (!subfolder.ok()) {
                RecordSkip(mine, PathKey{folder.index, {}}, subfolder.error().reason);
                continue;
            }
            Visit(folder, std::move(subfolder.value()), chain, mine);
        }
    }

    // The folder's files go to the readers as the listing comes in; its
    // subfolders join the chain to be walked once it is whole. A listing
    // that fails part way keeps what was handed on and skips the rest of
    // the folder.
    void Visit(const Folder& folder, FolderHandle handle, FolderChain& chain, ThreadReads& mine) {
        if (!visited_.insert(handle->identity).second) return;
        std::vector<Name> subfolders;
        const std::string cacheKey = options_.cache ? CacheFolderKey(inventory_.tree, folder) : std::string();
        FileBatch batch{&folder, handle, {}, {}, cacheKey};
        const auto handOn = [&] {
            listed_ += batch.names.size();
            HandOn(std::move(batch), mine);
            batch = FileBatch{&folder, handle, {}, {}, cacheKey};
        };
        const ListedDetail detail = options_.cache ? ListedDetail::KindsAndStamps : ListedDetail::Kinds;
        const Status listed = files_.List(*handle, detail, [&](FolderListing& listing) {
            for (FolderEntry& entry : listing.entries) {
                const NameView name(entry.name);
                switch (entry.kind) {
                    case ListedKind::Folder:
                        if (options_.recursive) subfolders.push_back(std::move(entry.name));
                        break;
                    case ListedKind::Unknown:
                        RecordSkip(mine, KeepPath(mine, folder, name),
                                   Message{TextId::CannotExamine, {listing.problems[entry.name]}, {}});
                        break;
                    case ListedKind::Link:
                    case ListedKind::FileLink:
                    case ListedKind::Other:
                        if (!HasReportExtension(entry.name)) break;
                        RecordSkip(mine, KeepPath(mine, folder, name),
                                   Message{entry.kind == ListedKind::Link       ? TextId::LinkNotFollowed
                                           : entry.kind == ListedKind::FileLink ? TextId::FileLinkNotFollowed
                                                                                : TextId::NotRegularFile,
                                           {},
                                           {}});
                        break;
                    case ListedKind::File:
                        if (!HasReportExtension(entry.name)) break;
                        batch.names.push_back(std::move(entry.name));
                        if (options_.cache) batch.stamps.push_back(entry.stamp);
                        if (batch.names.size() == kFilesInBatch) handOn();
                        break;
                }
            }
            return true;
        });
        if (!batch.names.empty()) handOn();
        if (!listed.ok()) return RecordSkip(mine, PathKey{folder.index, {}}, listed.error().reason);
        if (subfolders.empty()) return;
        std::sort(subfolders.begin(), subfolders.end());
        chain.Enter(folder, std::move(handle), std::move(subfolders));
    }

    // The walk reads the batch itself where the queue is full, rather than
    // wait for a reader: on two processors the walk's thread would otherwise
    // sleep through most of the reading. Only the walk puts, so a queue seen
    // short of full has room.
    void HandOn(FileBatch batch, ThreadReads& mine) {
        if (queue_.Waiting() == FileBatchQueue::kWaitingBatches) return ReadBatch(batch, mine);
        queue_.Put(std::move(batch));
    }

    // The path of the folder's entry name, the name kept in the thread's arena.
    static PathKey KeepPath(ThreadReads& mine, const Folder& folder, NameView name) {
        return PathKey{folder.index, mine.arena.Keep(name).view()};
    }

    // Whatever is left out counts as skipped, a folder as much as a file.
    static void RecordSkip(ThreadReads& mine, PathKey path, Message reason) {
        mine.messages.push_back(ReadMessage{path, false, std::move(reason)});
        ++mine.skipped;
    }

    static void RecordWarning(ThreadReads& mine, PathKey path, Message text) {
        mine.messages.push_back(ReadMessage{path, true, std::move(text)});
    }

    void ReadBatches(ThreadReads& mine) {
        FileBatch batch;
        while (queue_.Take(batch)) ReadBatch(batch, mine);
    }

    void ReadBatch(const FileBatch& batch, ThreadReads& mine) {
        Expected<FolderHandle> here = batch.handle ? files_.ForThisThread(batch.handle) : FolderHandle();
        for (std::size_t i = 0; i < batch.names.size(); ++i) {
            const Name& name = batch.names[i];
            if (here.ok()) {
                ReadOne(batch, i, here.value().get(), mine);
            } else {
                Skip(mine, *batch.folder, name, here.error().reason);
            }
            const std::size_t done = ++done_;
            if (progress_ != nullptr) progress_->Read(done, listed_);
        }
    }

    // A file named by the user is read through a link; one listed is read in
    // its folder held open, and not through a link.
    void ReadOne(const FileBatch& batch, std::size_t i, const HeldFolder* in, ThreadReads& mine) {
        const Folder& folder = *batch.folder;
        const Name& name = batch.names[i];
        const Expected<FileStart> read = ReadOrRecall(batch, i, in, mine);
        if (!read.ok()) return Skip(mine, folder, name, read.error().reason);
        const FileStart& start = read.value();
        if (!start.wholeFile) {
            return Skip(mine, folder, name, Message{TextId::TooLarge, {std::to_string(kReportSizeLimit / 1024)}, {}});
        }
        auto parsed = ParseReport(start.bytes);
        if (!parsed.ok()) return Skip(mine, folder, name, parsed.error().what);
        ParsedReport& report = parsed.value();
        const StoredReport& stored = Store(report.record, PathKey{folder.index, NameView(name)}, mine);
        for (Message& warning : report.warnings) RecordWarning(mine, stored.path(), std::move(warning));
    }

    Expected<FileStart> ReadFile(const Folder& folder, const HeldFolder* in, const Name& name) {
        return in == nullptr ? files_.ReadStart(fs::path(folder.name), kReportSizeLimit)
                             : files_.ReadStart(*in, name, kReportSizeLimit);
    }

    // A file whose size and time are those it was kept with is taken from
    // the cache unopened; one read whole at the size listed is kept for the
    // next run. One that changed between the listing and the read is not.
    Expected<FileStart> ReadOrRecall(const FileBatch& batch, std::size_t i, const HeldFolder* in, ThreadReads& mine) {
        const Name& name = batch.names[i];
        if (options_.cache == nullptr || i >= batch.stamps.size() || !batch.stamps[i])
            return ReadFile(*batch.folder, in, name);
        const FileStamp& stamp = *batch.stamps[i];
        std::string key = CacheFileKey(batch.cacheKey, NameView(name));
        if (const std::optional<std::string_view> kept = options_.cache->Find(key, stamp)) {
            mine.cached.Recalled(std::move(key), stamp, *kept);
            return FileStart{*kept, true};
        }
        Expected<FileStart> read = ReadFile(*batch.folder, in, name);
        if (read.ok() && read.value().wholeFile && read.value().bytes.size() == stamp.size)
            mine.cached.Read(std::move(key), stamp, std::string(read.value().bytes));
        return read;
    }

    void Skip(ThreadReads& mine, const Folder& folder, const Name& name, Message reason) {
        RecordSkip(mine, KeepPath(mine, folder, NameView(name)), std::move(reason));
    }

    static const StoredReport& Store(const ReportRecord& record, const PathKey& path, ThreadReads& mine) {
        if (mine.reports % kReportsInBlock == 0) mine.blocks.emplace_back(new StoredReport[kReportsInBlock]);
        StoredReport& stored = mine.blocks.back()[mine.reports % kReportsInBlock];
        ++mine.reports;
        stored = StoredReport(record, path, FingerprintOf(record), mine.arena, mine.texts);
        mine.shards[KeyHash(stored.key()) % kTableShards].push_back(&stored);
        return stored;
    }

    FileSystem& files_;
    const ReadOptions& options_;
    WorkerPool& pool_;
    ReadProgress* progress_;
    Inventory& inventory_;
    FileBatchQueue queue_;
    std::set<FolderIdentity> visited_;
    std::atomic<std::size_t> listed_{0};
    std::atomic<std::size_t> done_{0};
};

}  // namespace

std::vector<const ReadMessage*> Inventory::MessagesInPathOrder() const {
    std::vector<const ReadMessage*> messages;
    for (const auto& reads : threads) {
        for (const ReadMessage& message : reads->messages) messages.push_back(&message);
    }
    // A file's own messages stay in the order it gave them.
    const PathOrder order(tree);
    std::stable_sort(messages.begin(), messages.end(),
                     [&](const ReadMessage* a, const ReadMessage* b) { return order.Less(a->path, b->path); });
    return messages;
}

std::vector<const StoredReport*> Inventory::ReportsInPathOrder() const {
    std::vector<const StoredReport*> reports;
    reports.reserve(read);
    for (const auto& reads : threads) {
        for (std::size_t i = 0; i < reads->reports; ++i)
            reports.push_back(&reads->blocks[i / kReportsInBlock][i % kReportsInBlock]);
    }
    const PathOrder order(tree);
    std::sort(reports.begin(), reports.end(),
              [&](const StoredReport* a, const StoredReport* b) { return order.Less(a->path(), b->path()); });
    return reports;
}

Inventory ReadInventory(FileSystem& files, const std::vector<fs::path>& paths, const ReadOptions& options,
                        WorkerPool& pool, ReadProgress* progress) {
    std::vector<fs::path> sorted = paths;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    Inventory inventory;
    Reading(files, options, pool, progress, inventory).Run(sorted);
    return inventory;
}

}  // namespace inventory
