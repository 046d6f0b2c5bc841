#include "inventory/inventory_reader.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <variant>

#include "inventory/worker_threads.h"

namespace inventory {
namespace fs = std::filesystem;

namespace {

// Enough files per batch that starting the threads costs little against
// reading them; few enough that the batch's records take little memory.
constexpr std::size_t kBatchSize = 4096;

// Compared in the path's own characters: wide on Windows, where a name the
// ANSI code page can't hold must not stop the walk.
bool HasReportExtension(const fs::path& path) {
    const fs::path::string_type extension = path.extension().native();
    const char expected[] = ".txt";
    if (extension.size() != sizeof expected - 1) return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        auto c = extension[i];
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        if (c != static_cast<fs::path::value_type>(expected[i])) return false;
    }
    return true;
}

struct Candidate {
    fs::path path;
    fs::path nameInFolder;
};

// A report, or the reason the file is none.
using Outcome = std::variant<ParsedReport, std::string>;

Outcome ReadOne(FileSystem& files, const Candidate& candidate) {
    FileStart start;
    try {
        start = files.ReadStart(candidate.path, kReportSizeLimit);
    } catch (const FileError& error) {
        return std::string(error.what());
    }
    if (!start.wholeFile) return "not a report: larger than " + std::to_string(kReportSizeLimit / 1024) + " KiB";
    auto parsed = ParseReport(start.bytes);
    if (auto* problem = std::get_if<ReportProblem>(&parsed)) return std::move(problem->what);
    ParsedReport& report = std::get<ParsedReport>(parsed);
    report.record.fileName = candidate.nameInFolder.u8string();
    return std::move(report);
}

class Walk {
public:
    Walk(FileSystem& files, const ReadOptions& options, InventorySink& sink)
        : files_(files), options_(options), sink_(sink) {}

    void File(const fs::path& file) {
        batch_.push_back(Candidate{file, file.filename()});
        ++listed_;
        Flush();
    }

    void Folder(const fs::path& root, const fs::path& folder) {
        FolderListing listing;
        try {
            listing = files_.List(folder);
        } catch (const FileError& error) {
            sink_.Skipped(folder, error.what());
            return;
        }
        if (!visited_.insert(listing.identity).second) return;
        std::sort(listing.entries.begin(), listing.entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.path < b.path; });
        for (const FolderEntry& entry : listing.entries) {
            switch (entry.kind) {
                case EntryKind::Folder:
                    if (!options_.recursive) break;
                    Flush();
                    Folder(root, entry.path);
                    break;
                case EntryKind::Unknown:
                    Flush();
                    sink_.Skipped(entry.path, "cannot examine: " + entry.problem);
                    break;
                case EntryKind::Link:
                case EntryKind::Other:
                    if (!HasReportExtension(entry.path)) break;
                    Flush();
                    sink_.Skipped(entry.path, entry.kind == EntryKind::Link ? "a link to a folder, not followed"
                                                                            : "not a regular file");
                    break;
                case EntryKind::File:
                    if (!HasReportExtension(entry.path)) break;
                    batch_.push_back(Candidate{entry.path, entry.path.lexically_relative(root)});
                    ++listed_;
                    if (batch_.size() == kBatchSize) Flush();
                    break;
            }
        }
        Flush();
    }

private:
    void Flush() {
        if (batch_.empty()) return;
        std::vector<Outcome> outcomes(batch_.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i = next++; i < batch_.size(); i = next++) outcomes[i] = ReadOne(files_, batch_[i]);
        };
        RunOnThreads(std::min<std::size_t>(options_.threads, batch_.size()), work);
        for (std::size_t i = 0; i < batch_.size(); ++i) {
            if (auto* reason = std::get_if<std::string>(&outcomes[i])) {
                sink_.Skipped(batch_[i].path, *reason);
            } else {
                sink_.Report(FoundReport{std::move(batch_[i].path), std::get<ParsedReport>(std::move(outcomes[i]))});
            }
            sink_.Progress(++done_, listed_);
        }
        batch_.clear();
    }

    FileSystem& files_;
    const ReadOptions& options_;
    InventorySink& sink_;
    std::set<FolderIdentity> visited_;
    std::vector<Candidate> batch_;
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
            walk.Folder(path, path);
        } else {
            walk.File(path);
        }
    }
}

}  // namespace inventory
