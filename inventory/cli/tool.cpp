#include "inventory/cli/tool.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "inventory/cli/device_name.h"
#include "inventory/cli/options.h"
#include "inventory/concurrency/worker_pool.h"
#include "inventory/output/csv/changes_csv_writer.h"
#include "inventory/output/csv/csv_writer.h"
#include "inventory/output/page/html_writer.h"
#include "inventory/scan/inventory_reader.h"
#include "inventory/scan/report_cache.h"
#include "inventory/table/decreases.h"
#include "inventory/system/system_threads.h"
#include "inventory/table/fleet_table.h"
#include "inventory/text/path_text.h"
#include "inventory/text/visible_text.h"

#ifndef VELMORA_INVENTORY_VERSION
#error "VELMORA_INVENTORY_VERSION comes from the build"
#endif

namespace inventory {
namespace fs = std::filesystem;

namespace {

constexpr char kProgram[] = "velmora-inventory";
constexpr char kCopyright[] = "Copyright (C) 2026 Velmora";
// Often enough to look alive, rarely enough to cost nothing.
constexpr std::size_t kProgressStep = 500;

// A file's name, or a reason that quotes one, can't forge a message line or
// drive the terminal.
std::string Shown(const fs::path& path) { return VisibleText(PathText(path)); }

std::string MessageLine(const fs::path& path, const std::string& what) {
    return kProgram + std::string(": ") + Shown(path) + ": " + VisibleText(what) + "\n";
}

class ProgressLine : public ReadProgress {
public:
    ProgressLine(std::ostream& err, bool shown, Language language) : err_(err), shown_(shown), language_(language) {}
    // From any thread: the one that finishes a step shows it, unless a
    // later step was shown already.
    void Read(std::size_t done, std::size_t listed) override {
        if (!shown_ || (done % kProgressStep != 0 && !(width_ > 0 && done == listed))) return;
        while (showing_.test_and_set(std::memory_order_acquire)) {}
        if (done > shownDone_) {
            const std::string line =
                FilledText(language_, TextId::Progress, {std::to_string(done), std::to_string(listed)});
            err_ << '\r' << line << std::flush;
            width_ = line.size();
            shownDone_ = done;
        }
        showing_.clear(std::memory_order_release);
    }
    // Blanks rather than an escape sequence: older Windows consoles print those.
    void Clear() {
        if (width_ > 0) err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
        width_ = 0;
    }

private:
    std::ostream& err_;
    const bool shown_;
    const Language language_;
    std::atomic_flag showing_ = ATOMIC_FLAG_INIT;
    std::size_t shownDone_ = 0;
    std::atomic<std::size_t> width_{0};
};

// What was left out or read past, in path order.
void TellMessages(const Inventory& inventory, std::ostream& err, Language language) {
    for (const ReadMessage* message : inventory.MessagesInPathOrder()) {
        err << MessageLine(FullPath(inventory.tree, message->path),
                           FilledText(language, message->warning ? TextId::Warning : TextId::Skipped,
                                      {MessageText(language, message->text)}));
    }
}

// The CSV's rows made on every thread while a thread of its own writes them
// out in order and flushes the file, so that its last rows and its flush
// overlap the page's making; then the page's columns made in turn on all of
// them, then the changes, so that no file's rows are held while another's
// are made, and no row is held whole.
bool WriteAll(FileSystem& files, const TableRows& rows, const TableRows* changedRows, const Options& options,
              const RowDating& dating, Language language, WorkerPool& pool, std::ostream& err) {
    const CsvFlavour flavour = CsvFlavourOf(language, options.csvEncoding, options.csvSeparator);
    std::optional<CsvWriting> csv;
    Status csvWritten;
    std::unique_ptr<SystemThread> csvWriter;
    if (options.csvFile) {
        csv.emplace(rows, flavour, language);
        const auto write = [&] {
            csvWritten = files.ReplaceWhole(*options.csvFile, [&](std::ostream& out) { csv->Write(out); });
            csv->Cancel();
        };
        csvWriter = std::make_unique<SystemThread>(write);
        if (csvWriter->started()) {
            pool.Run([&](unsigned) { csv->Format(); });
        } else {
            csvWriter.reset();
            pool.Run([&](unsigned index) {
                if (index == 0) write();
                csv->Format();
            });
        }
    }
    std::vector<Status> outputs;
    // The changes come from the computers' rows (changedRows, with --all),
    // else from the table's; where the page tells the same histories with
    // the figures written alike, the page leaves them for the changes.
    const bool sharesHistory = options.changesFile && changedRows == nullptr && flavour.decimalMark == '.';
    std::optional<FleetHistory> shared;
    if (options.htmlFile) {
        outputs.push_back(files.ReplaceWhole(*options.htmlFile, [&](std::ostream& out) {
            const PageDating pageDating{dating.asOf, dating.staleDays};
            if (sharesHistory) {
                WriteHtml(out, rows, pool, language, pageDating, shared);
            } else {
                WriteHtml(out, rows, pool, language, pageDating);
            }
        }));
    }
    if (options.changesFile) {
        outputs.push_back(files.ReplaceWhole(*options.changesFile, [&](std::ostream& out) {
            if (shared) {
                WriteChangesCsv(out, *shared, pool, flavour, language);
            } else {
                WriteChangesCsv(out, changedRows != nullptr ? *changedRows : rows, pool, flavour, language);
            }
        }));
    }
    csvWriter.reset();  // the CSV written and flushed
    if (options.csvFile) outputs.insert(outputs.begin(), std::move(csvWritten));
    bool written = true;
    for (const Status& output : outputs) {
        if (output.ok()) continue;
        err << MessageLine(output.error().path,
                           FilledText(language, TextId::NotWritten, {MessageText(language, output.error().reason)}));
        written = false;
    }
    return written;
}

int RejectCommandLine(Console console, Language language, const Error& error) {
    console.err << kProgram << ": " << VisibleText(MessageText(language, error.reason)) << "\n"
                << FilledText(language, TextId::TryHelp, {kProgram}) << "\n";
    return kUsageOrOutputError;
}

// Why a folder named gave no report, where the walk has not said it: what
// its listing holds.
void TellWhyNoReport(FileSystem& files, const Options& options, std::ostream& err, Language language) {
    for (const fs::path& input : options.inputs) {
        if (files.KindOf(input) != PathKind::Folder) continue;
        // One that can't be opened or listed: the walk said why already.
        const Expected<FolderHandle> folder = files.OpenFolder(input);
        if (!folder.ok()) continue;
        bool anything = false;
        bool subfolder = false;
        const Status listed = files.List(*folder.value(), ListedDetail::Kinds, [&](FolderListing& batch) {
            for (const FolderEntry& entry : batch.entries) {
                anything = true;
                subfolder = subfolder || entry.kind == ListedKind::Folder;
            }
            return !subfolder;
        });
        if (!listed.ok()) continue;
        const TextId why = !anything                         ? TextId::FolderEmpty
                           : subfolder && !options.recursive ? TextId::FolderHasSubfolders
                                                             : TextId::NoReportInFolder;
        err << MessageLine(input, FilledText(language, why));
    }
    err << kProgram << ": " << FilledText(language, TextId::NothingWritten) << "\n";
}

// One line per computer and field, for a script to read: its name, the
// field, the old and new value and the date, between tabs.
void TellDecreases(const std::vector<Decrease>& decreases, std::ostream& out, Language language) {
    for (const Decrease& decrease : decreases) {
        out << VisibleText(decrease.computer) << '\t' << TextOf(FieldNameText(decrease.field), language) << '\t'
            << decrease.was << '\t' << decrease.now << '\t' << decrease.date << "\n";
    }
}

// The folder named whose tree holds the file's folder, followed up through
// ".." by identity, so that no link or second name hides it.
std::optional<fs::path> InputHolding(FileSystem& files, const std::vector<fs::path>& inputs, const fs::path& file) {
    std::vector<std::pair<FolderIdentity, fs::path>> folders;
    for (const fs::path& input : inputs) {
        if (files.KindOf(input) != PathKind::Folder) continue;
        const Expected<FolderHandle> opened = files.OpenFolder(input);
        if (opened.ok()) folders.emplace_back(opened.value()->identity, input);
    }
    fs::path up = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::optional<FolderIdentity> below;
    // Deeper than any system's paths go.
    for (int depth = 0; depth < 4096; ++depth, up /= "..") {
        const Expected<FolderHandle> opened = files.OpenFolder(up);
        if (!opened.ok() || (below && *below == opened.value()->identity)) break;
        below = opened.value()->identity;
        for (const auto& folder : folders) {
            if (folder.first == *below) return folder.second;
        }
    }
    return std::nullopt;
}

void TellCache(const fs::path& file, const LoadedCache& loaded, std::ostream& err, Language language) {
    switch (loaded.state) {
        case CacheState::None:
        case CacheState::Used: return;
        case CacheState::AnotherShare:
            err << MessageLine(file, FilledText(language, TextId::CacheAnotherShare));
            return;
        case CacheState::AnotherVersion:
            err << MessageLine(file, FilledText(language, TextId::CacheAnotherVersion));
            return;
        case CacheState::Damaged: err << MessageLine(file, FilledText(language, TextId::CacheDamaged)); return;
        case CacheState::Unreadable:
            err << MessageLine(file,
                               FilledText(language, TextId::CacheUnreadable, {MessageText(language, loaded.problem)}));
            return;
    }
}

CacheShare ShareOf(const Options& options) {
    CacheShare share{VELMORA_INVENTORY_VERSION, options.inputs, options.recursive};
    std::sort(share.inputs.begin(), share.inputs.end());
    share.inputs.erase(std::unique(share.inputs.begin(), share.inputs.end()), share.inputs.end());
    return share;
}

// After the outputs, which are right without it: a cache not written is
// told, and the next run reads every file.
void WriteCache(FileSystem& files, const fs::path& file, const CacheShare& share, const Inventory& inventory,
                std::ostream& err, Language language) {
    std::vector<const CacheRecords*> threads;
    for (const auto& reads : inventory.threads) threads.push_back(&reads->cached);
    const Status written = WriteReportCache(files, file, share, threads);
    if (written.ok()) return;
    err << MessageLine(written.error().path,
                       FilledText(language, TextId::NotWritten, {MessageText(language, written.error().reason)}));
}

std::string ReadSummary(const Inventory& inventory, Language language) {
    const TextId text =
        CountedText(language, inventory.read, TextId::ReadSummaryOne, TextId::ReadSummaryFew, TextId::ReadSummaryMany);
    return FilledText(language, text, {std::to_string(inventory.read), std::to_string(inventory.skipped)});
}

}  // namespace

int RunInventory(const std::vector<std::string>& arguments, FileSystem& files, Console console, const Host& host) {
    const Expected<Options> parsed = ParseOptions(arguments, host.spelling);
    if (!parsed.ok()) {
        return RejectCommandLine(console, LanguageAsked(arguments, host.spelling).value_or(host.language),
                                 parsed.error());
    }
    const Options& options = parsed.value();
    const Language language = options.language.value_or(host.language);
    if (options.help) {
        console.out << UsageText(language);
        return kAllRead;
    }
    if (options.version) {
        console.out << kProgram << " " << VELMORA_INVENTORY_VERSION << "\n" << kCopyright << "\n";
        return kAllRead;
    }
    // The outputs are made through \\?\ paths, where such a name is a real
    // file that most programs there can neither open nor delete.
    if (host.reservesDeviceNames) {
        for (const OutputOption& output : OutputOptions(options)) {
            if (!output.file) continue;
            const std::string named = PathText(*output.file);
            if (const std::optional<std::string> device = WindowsDeviceNamed(named)) {
                return RejectCommandLine(console, language,
                                         Error{{}, Message{TextId::DeviceName, {output.name, named, *device}, {}}});
            }
        }
    }
    bool inputsExist = true;
    for (const fs::path& input : options.inputs) {
        if (files.KindOf(input) != PathKind::Missing) continue;
        console.err << MessageLine(input, FilledText(language, TextId::NoSuchInput));
        inputsExist = false;
    }
    if (!inputsExist) return kUsageOrOutputError;
    // An elevated cmd.exe starts in the system's folder: no table is left
    // there unasked.
    if (options.defaultOutputs && !host.systemFolder.empty()) {
        return RejectCommandLine(console, language, Error{{}, Message{TextId::SystemFolder, {host.systemFolder}, {}}});
    }
    const auto outputFiles = OutputOptions(options);
    for (std::size_t a = 0; a < outputFiles.size(); ++a) {
        for (std::size_t b = a + 1; b < outputFiles.size(); ++b) {
            const auto& first = outputFiles[a].file;
            const auto& second = outputFiles[b].file;
            if (first && second && files.SameOutput(*first, *second)) {
                return RejectCommandLine(
                    console, language,
                    Error{{}, Message{TextId::SameFile, {outputFiles[a].name, outputFiles[b].name}, {}}});
            }
        }
    }

    if (options.cacheFile) {
        if (const std::optional<fs::path> input = InputHolding(files, options.inputs, *options.cacheFile)) {
            return RejectCommandLine(
                console, language,
                Error{{}, Message{TextId::CacheInShare, {PathText(*options.cacheFile), PathText(*input)}, {}}});
        }
    }
    const CacheShare share = ShareOf(options);
    LoadedCache cache;
    if (options.cacheFile) {
        cache = LoadReportCache(files, *options.cacheFile, share);
        TellCache(*options.cacheFile, cache, console.err, language);
    }

    WorkerPool pool(host.threads);
    ProgressLine progress(console.err, console.errIsTerminal, language);
    ReadOptions readOptions;
    readOptions.recursive = options.recursive;
    if (options.cacheFile) readOptions.cache = &cache.cache;
    Inventory inventory = ReadInventory(files, options.inputs, readOptions, pool, &progress);
    progress.Clear();
    TellMessages(inventory, console.err, language);
    // An empty table over the last one would hide it: a share not mounted,
    // a month's folder not made, a mistyped path.
    if (inventory.read == 0) {
        TellWhyNoReport(files, options, console.err, language);
        console.out << ReadSummary(inventory, language) << "\n";
        return kNoReportRead;
    }

    const RowDating dating{options.asOf.value_or(host.today), options.staleDays};
    // With --all, the changes and decreases still come per computer.
    std::unique_ptr<TableRows> rows;
    std::unique_ptr<TableRows> computers;
    if (options.allReports) {
        rows = std::make_unique<ReportList>(inventory, dating);
        if (options.changesFile || options.decreasesSince) {
            computers = std::make_unique<FleetTable>(inventory, dating, pool);
        }
    } else {
        rows = std::make_unique<FleetTable>(inventory, dating, pool);
    }
    const bool written = WriteAll(files, *rows, computers.get(), options, dating, language, pool, console.err);
    if (options.cacheFile) WriteCache(files, *options.cacheFile, share, inventory, console.err, language);
    std::vector<Decrease> decreases;
    if (options.decreasesSince) {
        const FleetHistory history = HistoryOf(computers ? *computers : *rows, pool, CellStyle{'.', language});
        decreases = DecreasesSince(history, *options.decreasesSince);
        TellDecreases(decreases, console.out, language);
    }
    console.out << ReadSummary(inventory, language) << "\n";
    if (!written) return kUsageOrOutputError;
    if (!decreases.empty()) return kDecreasesFound;
    return inventory.skipped == 0 ? kAllRead : kSomeSkipped;
}

}  // namespace inventory
