#include "inventory/inventory_reader.h"

#include <algorithm>
#include <variant>

#include "inventory/report_parser.h"

namespace inventory {
namespace fs = std::filesystem;

namespace {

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

void Collect(FileSystem& files, const fs::path& root, const fs::path& folder, bool recursive,
             std::vector<Candidate>& candidates, std::vector<SkippedFile>& skipped) {
    std::vector<FolderEntry> entries;
    try {
        entries = files.List(folder);
    } catch (const FileError& error) {
        skipped.push_back(SkippedFile{folder, error.what()});
        return;
    }
    for (const FolderEntry& entry : entries) {
        if (entry.kind == EntryKind::Folder) {
            if (recursive) Collect(files, root, entry.path, recursive, candidates, skipped);
        } else if (HasReportExtension(entry.path)) {
            if (entry.kind == EntryKind::Other) {
                skipped.push_back(SkippedFile{entry.path, "not a regular file"});
            } else {
                candidates.push_back(Candidate{entry.path, entry.path.lexically_relative(root)});
            }
        }
    }
}

// The reason the file is no usable report, or empty when it became a record.
std::string ReadOne(FileSystem& files, const Candidate& candidate, std::vector<ReportRecord>& records) {
    FileStart start;
    try {
        start = files.ReadStart(candidate.path, kReportSizeLimit);
    } catch (const FileError& error) {
        return error.what();
    }
    if (!start.wholeFile) return "not a report: larger than " + std::to_string(kReportSizeLimit / 1024) + " KiB";
    auto parsed = ParseReport(start.bytes);
    if (auto* problem = std::get_if<ReportProblem>(&parsed)) return problem->what;
    ReportRecord& record = std::get<ReportRecord>(parsed);
    record.fileName = candidate.nameInFolder.u8string();
    records.push_back(std::move(record));
    return std::string();
}

}  // namespace

Inventory ReadInventory(FileSystem& files, const std::vector<fs::path>& folders, const ReadOptions& options) {
    Inventory inventory;
    std::vector<Candidate> candidates;
    for (const fs::path& folder : folders) {
        Collect(files, folder, folder, options.recursive, candidates, inventory.skipped);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.path < b.path; });
    candidates.erase(std::unique(candidates.begin(), candidates.end(),
                                 [](const Candidate& a, const Candidate& b) { return a.path == b.path; }),
                     candidates.end());
    inventory.records.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::string reason = ReadOne(files, candidates[i], inventory.records);
        if (!reason.empty()) inventory.skipped.push_back(SkippedFile{candidates[i].path, std::move(reason)});
        if (options.progress) options.progress(i + 1, candidates.size());
    }
    std::stable_sort(inventory.skipped.begin(), inventory.skipped.end(),
                     [](const SkippedFile& a, const SkippedFile& b) { return a.path < b.path; });
    return inventory;
}

}  // namespace inventory
