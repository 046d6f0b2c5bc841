#include "inventory/tool.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include "inventory/changes_csv_writer.h"
#include "inventory/csv_writer.h"
#include "inventory/fleet_table.h"
#include "inventory/html_writer.h"
#include "inventory/inventory_reader.h"
#include "inventory/options.h"
#include "inventory/path_text.h"
#include "inventory/visible_text.h"
#include "inventory/worker_pool.h"

#ifndef VELMORA_INVENTORY_VERSION
#error "VELMORA_INVENTORY_VERSION comes from the build"
#endif

namespace inventory {
namespace fs = std::filesystem;

namespace {

constexpr char kProgram[] = "velmora-inventory";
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
            const std::string line = Say(language_, TextId::Progress, {std::to_string(done), std::to_string(listed)});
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
        err << MessageLine(
            FullPath(inventory.tree, message->path),
            Say(language, message->warning ? TextId::Warning : TextId::Skipped, {Say(language, message->text)}));
    }
}

struct Output {
    fs::path file;
    std::function<void(std::ostream&)> write;
    Status written;
};

// The page and the changes point into rows held whole: made on every
// thread, only when they are asked for.
// Rows held for the page and the changes tell their histories too.
std::vector<TableRow> HeldRowsOf(const TableRows& rows, WorkerPool& pool) {
    std::vector<TableRow> held(rows.size());
    std::atomic<std::size_t> next{0};
    constexpr std::size_t kRowsAtOnce = 4096;
    pool.Run([&](unsigned) {
        for (std::size_t first = next.fetch_add(kRowsAtOnce); first < held.size();
             first = next.fetch_add(kRowsAtOnce)) {
            for (std::size_t i = first; i < std::min(held.size(), first + kRowsAtOnce); ++i) {
                rows.Fill(i, held[i]);
                rows.FillHistory(i, held[i]);
            }
        }
    });
    return held;
}

// Both files at once: each file is written on a thread of its own, and the
// CSV's rows are made on every thread that has no file to write.
bool WriteAll(FileSystem& files, const TableRows& rows, const TableRows* changedRows, const Options& options,
              Language language, WorkerPool& pool, std::ostream& err) {
    CsvWriting csv(rows, options.csvFlavour, language);
    const std::vector<TableRow> held = options.htmlFile ? HeldRowsOf(rows, pool) : std::vector<TableRow>();
    // The changes come from the computers' rows (changedRows, with --all),
    // else from the table's, which the page holds already when it is asked for.
    std::vector<TableRow> heldForChanges;
    const std::vector<TableRow>* changed = &held;
    if (options.changesFile && (changedRows != nullptr || !options.htmlFile)) {
        heldForChanges = HeldRowsOf(changedRows != nullptr ? *changedRows : rows, pool);
        changed = &heldForChanges;
    }
    std::vector<Output> outputs;
    if (options.csvFile) {
        outputs.push_back(Output{*options.csvFile, [&](std::ostream& out) { csv.Write(out); }, {}});
    }
    if (options.htmlFile) {
        outputs.push_back(Output{*options.htmlFile, [&](std::ostream& out) { WriteHtml(out, held, language); }, {}});
    }
    if (options.changesFile) {
        outputs.push_back(Output{
            *options.changesFile,
            [&](std::ostream& out) { WriteChangesCsv(out, ChangeRowsOf(*changed), options.csvFlavour, language); },
            {}});
    }
    std::atomic<std::size_t> next{0};
    pool.Run([&](unsigned) {
        for (std::size_t i = next++; i < outputs.size(); i = next++) {
            outputs[i].written = files.ReplaceWhole(outputs[i].file, outputs[i].write);
            if (options.csvFile && i == 0) csv.Abandon();
        }
        if (options.csvFile) csv.Format();
    });
    bool written = true;
    for (const Output& output : outputs) {
        if (output.written.ok()) continue;
        err << MessageLine(output.written.error().path,
                           Say(language, TextId::NotWritten, {Say(language, output.written.error().reason)}));
        written = false;
    }
    return written;
}

int RejectCommandLine(Console console, Language language, const Error& error) {
    console.err << kProgram << ": " << VisibleText(Say(language, error.reason)) << "\n"
                << Say(language, TextId::TryHelp, {kProgram}) << "\n";
    return kUsageOrOutputError;
}

}  // namespace

int RunInventory(const std::vector<std::string>& arguments, FileSystem& files, Console console, const Host& host) {
    const Expected<Options> parsed = ParseOptions(arguments);
    if (!parsed.ok()) {
        return RejectCommandLine(console, LanguageAsked(arguments).value_or(host.language), parsed.error());
    }
    const Options& options = parsed.value();
    const Language language = options.language.value_or(host.language);
    if (options.help) {
        console.out << UsageText(language);
        return kAllRead;
    }
    if (options.version) {
        console.out << kProgram << " " << VELMORA_INVENTORY_VERSION << "\n";
        return kAllRead;
    }
    bool inputsExist = true;
    for (const fs::path& input : options.inputs) {
        if (files.KindOf(input) != PathKind::Missing) continue;
        console.err << MessageLine(input, Say(language, TextId::NoSuchInput));
        inputsExist = false;
    }
    if (!inputsExist) return kUsageOrOutputError;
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

    WorkerPool pool(host.threads);
    ProgressLine progress(console.err, console.errIsTerminal, language);
    ReadOptions readOptions;
    readOptions.recursive = options.recursive;
    Inventory inventory = ReadInventory(files, options.inputs, readOptions, pool, &progress);
    progress.Clear();
    TellMessages(inventory, console.err, language);

    const RowDating dating{options.asOf.value_or(host.today), options.staleDays};
    // With --all, the changes still come per computer.
    std::unique_ptr<TableRows> rows;
    std::unique_ptr<TableRows> computers;
    if (options.allReports) {
        rows = std::make_unique<ReportList>(inventory, dating);
        if (options.changesFile) computers = std::make_unique<FleetTable>(inventory, dating, pool);
    } else {
        rows = std::make_unique<FleetTable>(inventory, dating, pool);
    }
    const bool written = WriteAll(files, *rows, computers.get(), options, language, pool, console.err);
    console.out << Say(language, TextId::ReadSummary,
                       {std::to_string(inventory.read), std::to_string(inventory.skipped)})
                << "\n";
    if (!written) return kUsageOrOutputError;
    return inventory.skipped == 0 ? kAllRead : kSomeSkipped;
}

}  // namespace inventory
