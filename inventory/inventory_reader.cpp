#include "inventory/inventory_reader.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <variant>

#include "inventory/path_text.h"
#include "inventory/visible_text.h"
#include "inventory/worker_threads.h"

namespace inventory {
namespace fs = std::filesystem;

namespace {

// Enough files per batch that starting the threads costs little against
// reading them; few enough that the batch's records take little memory.
constexpr std::size_t kBatchSize = 8192;

using Name = fs::path::string_type;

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

// The folder's path and its name below the folder given, shared by the
// files of one listing; paths are made on the reading threads.
struct Place {
    fs::path folder;
    fs::path belowRoot;
};

struct Candidate {
    std::shared_ptr<const Place> place;
    Name name;  // empty: the place's folder is the file itself
    fs::path Path() const { return name.empty() ? place->folder : place->folder / name; }
};

struct Report {
    ParsedReport parsed;
    ReportIdentity identity;
};

// A report, or the reason the file is none.
using Outcome = std::variant<Report, std::string>;

Outcome ReadOne(FileSystem& files, const Candidate& candidate, const fs::path& path) {
    // A file named by the user is read through a link; one listed is not.
    const LastLink link = candidate.name.empty() ? LastLink::Followed : LastLink::NotFollowed;
    const Expected<FileStart> read = files.ReadStart(path, kReportSizeLimit, link);
    if (!read.ok()) return read.error().reason;
    const FileStart& start = read.value();
    if (!start.wholeFile) return "not a report: larger than " + std::to_string(kReportSizeLimit / 1024) + " KiB";
    auto parsed = ParseReport(start.bytes);
    if (auto* problem = std::get_if<ReportProblem>(&parsed)) return std::move(problem->what);
    ParsedReport& report = std::get<ParsedReport>(parsed);
    report.record.fileName =
        VisibleText(PathText(candidate.name.empty() ? path.filename() : candidate.place->belowRoot / candidate.name));
    ReportIdentity identity = IdentityOf(report.record);
    return Report{std::move(report), std::move(identity)};
}

// Files are read a batch at a time on every thread; while a batch is read,
// one of the threads hands the batch before it to the sink, so the sink is
// told everything in path order, one call at a time.
class Walk {
public:
    Walk(FileSystem& files, const ReadOptions& options, InventorySink& sink)
        : files_(files), options_(options), sink_(sink) {}

    void File(const fs::path& file) {
        batch_.push_back(Candidate{std::make_shared<const Place>(Place{file, {}}), {}});
        ++listed_;
        Read();
    }

    void Folder(const fs::path& folder, const fs::path& belowRoot) {
        Expected<FolderListing> listed = files_.List(folder);
        if (!listed.ok()) {
            Settle();
            sink_.Skipped(folder, listed.error().reason);
            return;
        }
        FolderListing& listing = listed.value();
        if (!visited_.insert(listing.identity).second) return;
        // Names of one folder in the order their paths sort.
        std::sort(listing.entries.begin(), listing.entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
        const auto place = std::make_shared<const Place>(Place{folder, belowRoot});
        listed_ += static_cast<std::size_t>(std::count_if(
            listing.entries.begin(), listing.entries.end(),
            [](const FolderEntry& e) { return e.kind == ListedKind::File && HasReportExtension(e.name); }));
        for (FolderEntry& entry : listing.entries) {
            switch (entry.kind) {
                case ListedKind::Folder:
                    if (!options_.recursive) break;
                    Read();
                    Folder(folder / entry.name, belowRoot / entry.name);
                    break;
                case ListedKind::Unknown:
                    Settle();
                    sink_.Skipped(folder / entry.name, "cannot examine: " + listing.problems[entry.name]);
                    break;
                case ListedKind::Link:
                case ListedKind::FileLink:
                case ListedKind::Other:
                    if (!HasReportExtension(entry.name)) break;
                    Settle();
                    sink_.Skipped(folder / entry.name, entry.kind == ListedKind::Link
                                                           ? "a link to a folder, not followed"
                                                       : entry.kind == ListedKind::FileLink ? "a link, not followed"
                                                                                            : "not a regular file");
                    break;
                case ListedKind::File:
                    if (!HasReportExtension(entry.name)) break;
                    // Moved, so that a large listing shrinks as it is read.
                    batch_.push_back(Candidate{place, std::move(entry.name)});
                    if (batch_.size() == kBatchSize) Read();
                    break;
            }
        }
        Read();
    }

    // Everything read so far handed to the sink.
    void Settle() {
        Read();
        Emit(read_);
        read_ = ReadBatch{};
    }

private:
    struct ReadBatch {
        std::vector<fs::path> paths;
        std::vector<Outcome> outcomes;
    };

    void Read() {
        if (batch_.empty()) return;
        ReadBatch batch{std::vector<fs::path>(batch_.size()), std::vector<Outcome>(batch_.size())};
        std::atomic<std::size_t> next{0};
        std::atomic<bool> emitting{false};
        auto work = [&] {
            if (!emitting.exchange(true)) Emit(read_);
            for (std::size_t i = next++; i < batch_.size(); i = next++) {
                batch.paths[i] = batch_[i].Path();
                batch.outcomes[i] = ReadOne(files_, batch_[i], batch.paths[i]);
            }
        };
        RunOnThreads(std::min<std::size_t>(options_.threads, batch_.size()), work);
        read_ = std::move(batch);
        batch_.clear();
    }

    void Emit(ReadBatch& batch) {
        for (std::size_t i = 0; i < batch.paths.size(); ++i) {
            if (auto* reason = std::get_if<std::string>(&batch.outcomes[i])) {
                sink_.Skipped(batch.paths[i], *reason);
            } else {
                Report& report = std::get<Report>(batch.outcomes[i]);
                sink_.Report(
                    FoundReport{std::move(batch.paths[i]), std::move(report.parsed), std::move(report.identity)});
            }
            sink_.Progress(++done_, listed_);
        }
    }

    FileSystem& files_;
    const ReadOptions& options_;
    InventorySink& sink_;
    std::set<FolderIdentity> visited_;
    std::vector<Candidate> batch_;  // listed, not yet read
    ReadBatch read_;                // read, not yet handed on
    std::size_t listed_ = 0;
    std::size_t done_ = 0;
};

}  // namespace

void ReadInventory(FileSystem& files, const std::vector<fs::path>& paths, const ReadOptions& options,
                   InventorySink& sink) {
    std::vector<fs::path> sorted = paths;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    Walk walk(files, options, sink);
    for (const fs::path& path : sorted) {
        if (files.KindOf(path) == PathKind::Folder) {
            walk.Folder(path, fs::path());
        } else {
            walk.File(path);
        }
    }
    walk.Settle();
}

}  // namespace inventory
