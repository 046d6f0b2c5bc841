#include "inventory/tool.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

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

std::string Message(const fs::path& path, const std::string& what) {
    return kProgram + std::string(": ") + Shown(path) + ": " + VisibleText(what) + "\n";
}

class ProgressLine : public ReadProgress {
public:
    ProgressLine(std::ostream& err, bool shown) : err_(err), shown_(shown) {}
    // From any thread: the one that finishes a step shows it, unless a
    // later step was shown already.
    void Read(std::size_t done, std::size_t listed) override {
        if (!shown_ || (done % kProgressStep != 0 && !(width_ > 0 && done == listed))) return;
        while (showing_.test_and_set(std::memory_order_acquire)) {}
        if (done > shownDone_) {
            const std::string line = "Reading reports: " + std::to_string(done) + " of " + std::to_string(listed);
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
    std::atomic_flag showing_ = ATOMIC_FLAG_INIT;
    std::size_t shownDone_ = 0;
    std::atomic<std::size_t> width_{0};
};

// What was left out or read past, in path order.
void TellMessages(const Inventory& inventory, std::ostream& err) {
    for (const ReadMessage* message : inventory.MessagesInPathOrder()) {
        err << Message(FullPath(inventory.tree, message->path),
                       (message->warning ? "warning: " : "skipped: ") + message->text);
    }
}

struct Output {
    fs::path file;
    std::function<void(std::ostream&)> write;
    Status written;
};

// The page points into rows held whole: made on every thread, only when the
// page is asked for.
std::vector<TableRow> HeldRowsOf(const TableRows& rows, WorkerPool& pool) {
    std::vector<TableRow> held(rows.size());
    std::atomic<std::size_t> next{0};
    constexpr std::size_t kRowsAtOnce = 4096;
    pool.Run([&](unsigned) {
        for (std::size_t first = next.fetch_add(kRowsAtOnce); first < held.size();
             first = next.fetch_add(kRowsAtOnce)) {
            for (std::size_t i = first; i < std::min(held.size(), first + kRowsAtOnce); ++i) rows.Fill(i, held[i]);
        }
    });
    return held;
}

// Both files at once: each file is written on a thread of its own, and the
// CSV's rows are made on every thread that has no file to write.
bool WriteAll(FileSystem& files, const TableRows& rows, const Options& options, WorkerPool& pool, std::ostream& err) {
    CsvWriting csv(rows, options.csvFlavour);
    const std::vector<TableRow> held = options.htmlFile ? HeldRowsOf(rows, pool) : std::vector<TableRow>();
    std::vector<Output> outputs;
    if (options.csvFile) {
        outputs.push_back(Output{*options.csvFile, [&](std::ostream& out) { csv.Write(out); }, {}});
    }
    if (options.htmlFile) {
        outputs.push_back(Output{*options.htmlFile, [&](std::ostream& out) { WriteHtml(out, held); }, {}});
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
        err << Message(output.written.error().path, "not written: " + output.written.error().reason);
        written = false;
    }
    return written;
}

int RejectCommandLine(Console console, const Error& error) {
    console.err << kProgram << ": " << VisibleText(error.reason) << "\nTry '" << kProgram << " --help'.\n";
    return kUsageOrOutputError;
}

}  // namespace

int RunInventory(const std::vector<std::string>& arguments, FileSystem& files, Console console, const Host& host) {
    const Expected<Options> parsed = ParseOptions(arguments);
    if (!parsed.ok()) return RejectCommandLine(console, parsed.error());
    const Options& options = parsed.value();
    if (options.help) {
        console.out << UsageText();
        return kAllRead;
    }
    if (options.version) {
        console.out << kProgram << " " << VELMORA_INVENTORY_VERSION << "\n";
        return kAllRead;
    }
    bool inputsExist = true;
    for (const fs::path& input : options.inputs) {
        if (files.KindOf(input) != PathKind::Missing) continue;
        console.err << Message(input, "no such folder or file");
        inputsExist = false;
    }
    if (!inputsExist) return kUsageOrOutputError;
    if (options.csvFile && options.htmlFile && files.SameOutput(*options.csvFile, *options.htmlFile)) {
        return RejectCommandLine(console, Error{{}, "--csv and --html name the same file"});
    }

    WorkerPool pool(host.threads);
    ProgressLine progress(console.err, console.errIsTerminal);
    ReadOptions readOptions;
    readOptions.recursive = options.recursive;
    Inventory inventory = ReadInventory(files, options.inputs, readOptions, pool, &progress);
    progress.Clear();
    TellMessages(inventory, console.err);

    const RowDating dating{options.asOf.value_or(host.today), options.staleDays};
    std::unique_ptr<TableRows> rows;
    if (options.allReports) {
        rows = std::make_unique<ReportList>(inventory, dating);
    } else {
        rows = std::make_unique<FleetTable>(inventory, dating, pool);
    }
    const bool written = WriteAll(files, *rows, options, pool, console.err);
    console.out << inventory.read << " report(s) read, " << inventory.skipped << " skipped\n";
    if (!written) return kUsageOrOutputError;
    return inventory.skipped == 0 ? kAllRead : kSomeSkipped;
}

}  // namespace inventory
