#include "inventory/tool.h"

#include <atomic>
#include <functional>

#include "inventory/csv_writer.h"
#include "inventory/fleet_table.h"
#include "inventory/html_writer.h"
#include "inventory/inventory_reader.h"
#include "inventory/options.h"
#include "inventory/path_text.h"
#include "inventory/visible_text.h"
#include "inventory/worker_threads.h"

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

class ProgressLine {
public:
    explicit ProgressLine(std::ostream& err) : err_(err) {}
    void Show(std::size_t done, std::size_t total) {
        if (done % kProgressStep != 0 && !(width_ > 0 && done == total)) return;
        const std::string line = "Reading reports: " + std::to_string(done) + " of " + std::to_string(total);
        err_ << '\r' << line << std::flush;
        width_ = line.size();
    }
    // Blanks rather than an escape sequence: older Windows consoles print those.
    void Clear() {
        if (width_ > 0) err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
        width_ = 0;
    }

private:
    std::ostream& err_;
    std::size_t width_ = 0;
};

// Gathers the rows and tells the user, as they come, what was left out.
class TableSink : public InventorySink {
public:
    TableSink(const Options& options, Console console) : options_(options), console_(console), progress_(console.err) {}

    void Report(FoundReport&& report) override {
        for (const std::string& warning : report.parsed.warnings) Say(report.path, "warning: " + warning);
        ++read_;
        if (options_.allReports) {
            list_.Add(std::move(report.parsed.record));
        } else {
            fleet_.Add(std::move(report.parsed.record), std::move(report.identity));
        }
    }
    void Skipped(const fs::path& path, const std::string& reason) override {
        Say(path, "skipped: " + reason);
        ++skipped_;
    }
    void Progress(std::size_t done, std::size_t listed) override {
        // The first folder's files are listed before any is read: as many
        // computers as that are likely, and the table grows in one step.
        if (done == 1 && !options_.allReports) fleet_.Reserve(listed);
        if (console_.errIsTerminal) progress_.Show(done, listed);
    }

    std::vector<TableRow> TakeRows(const RowDating& dating) {
        progress_.Clear();
        return options_.allReports ? list_.TakeRows(dating) : fleet_.TakeRows(dating);
    }
    std::size_t read() const { return read_; }
    std::size_t skipped() const { return skipped_; }

private:
    void Say(const fs::path& path, const std::string& what) {
        progress_.Clear();
        console_.err << Message(path, what);
    }

    const Options& options_;
    Console console_;
    ProgressLine progress_;
    FleetTable fleet_;
    ReportList list_;
    std::size_t read_ = 0;
    std::size_t skipped_ = 0;
};

struct Output {
    fs::path file;
    std::function<void(std::ostream&)> write;
    Status written;
};

// Both files at once: the page is made on one thread while the CSV's rows
// are made on the others.
void WriteAll(FileSystem& files, std::vector<Output>& outputs) {
    std::atomic<std::size_t> next{0};
    RunOnThreads(outputs.size(), [&] {
        for (std::size_t i = next++; i < outputs.size(); i = next++) {
            outputs[i].written = files.ReplaceWhole(outputs[i].file, outputs[i].write);
        }
    });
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

    TableSink sink(options, console);
    ReadOptions readOptions;
    readOptions.recursive = options.recursive;
    readOptions.threads = host.threads;
    ReadInventory(files, options.inputs, readOptions, sink);
    const std::vector<TableRow> rows = sink.TakeRows(RowDating{options.asOf.value_or(host.today), options.staleDays});

    std::vector<Output> outputs;
    const unsigned csvThreads = host.threads > 1 ? host.threads - 1 : 1;
    if (options.csvFile) {
        outputs.push_back(Output{
            *options.csvFile, [&](std::ostream& out) { WriteCsv(out, rows, options.csvFlavour, csvThreads); }, {}});
    }
    if (options.htmlFile) {
        outputs.push_back(Output{*options.htmlFile, [&](std::ostream& out) { WriteHtml(out, rows); }, {}});
    }
    WriteAll(files, outputs);
    bool written = true;
    for (const Output& output : outputs) {
        if (output.written.ok()) continue;
        console.err << Message(output.written.error().path, "not written: " + output.written.error().reason);
        written = false;
    }
    console.out << sink.read() << " report(s) read, " << sink.skipped() << " skipped\n";
    if (!written) return kUsageOrOutputError;
    return sink.skipped() == 0 ? kAllRead : kSomeSkipped;
}

}  // namespace inventory
