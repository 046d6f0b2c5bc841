#include "inventory/tool.h"

#include <cstdlib>
#include <type_traits>

#include "inventory/csv_writer.h"
#include "inventory/html_writer.h"
#include "inventory/inventory_reader.h"
#include "inventory/options.h"

#ifndef VELMORA_INVENTORY_VERSION
#error "VELMORA_INVENTORY_VERSION comes from the build"
#endif

namespace inventory {
namespace fs = std::filesystem;

namespace {

constexpr char kProgram[] = "velmora-inventory";
// Often enough to look alive, rarely enough to cost nothing.
constexpr std::size_t kProgressStep = 500;

// The path in the console's code page. Windows keeps paths wide and the
// library's string() gives UTF-8 there, so the C library converts them by
// the user's code page; a name that page can't hold is shown in UTF-8.
template <typename Path>
std::string Shown(const Path& path) {
    if constexpr (std::is_same_v<typename Path::value_type, char>) {
        return path.native();
    } else {
        const std::wstring wide = path.wstring();
        const std::size_t length = std::wcstombs(nullptr, wide.c_str(), 0);
        if (length == static_cast<std::size_t>(-1)) return path.u8string();
        std::string text(length, '\0');
        std::wcstombs(&text[0], wide.c_str(), length);
        return text;
    }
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

bool Write(FileSystem& files, const fs::path& file, const std::string& bytes, std::ostream& err) {
    try {
        files.ReplaceWhole(file, bytes);
        return true;
    } catch (const FileError& error) {
        err << kProgram << ": " << Shown(file) << ": not written: " << error.what() << "\n";
        return false;
    }
}

}  // namespace

int RunInventory(const std::vector<std::string>& arguments, FileSystem& files, Console console) {
    Options options;
    try {
        options = ParseOptions(arguments);
    } catch (const UsageError& error) {
        console.err << kProgram << ": " << error.what() << "\nTry '" << kProgram << " --help'.\n";
        return kUsageOrOutputError;
    }
    if (options.help) {
        console.out << UsageText();
        return kAllRead;
    }
    if (options.version) {
        console.out << kProgram << " " << VELMORA_INVENTORY_VERSION << "\n";
        return kAllRead;
    }
    bool foldersExist = true;
    for (const fs::path& folder : options.folders) {
        if (files.IsFolder(folder)) continue;
        console.err << kProgram << ": " << Shown(folder) << ": no such folder\n";
        foldersExist = false;
    }
    if (!foldersExist) return kUsageOrOutputError;

    ProgressLine progress(console.err);
    ReadOptions readOptions;
    readOptions.recursive = options.recursive;
    if (console.errIsTerminal) {
        readOptions.progress = [&](std::size_t done, std::size_t total) { progress.Show(done, total); };
    }
    const Inventory inventory = ReadInventory(files, options.folders, readOptions);
    progress.Clear();
    for (const SkippedFile& skipped : inventory.skipped) {
        console.err << kProgram << ": " << Shown(skipped.path) << ": skipped: " << skipped.reason << "\n";
    }

    bool written = true;
    if (options.csvFile) {
        written &= Write(files, *options.csvFile, WriteCsv(inventory.records, options.csvFlavour), console.err);
    }
    if (options.htmlFile) {
        written &= Write(files, *options.htmlFile, WriteHtml(inventory.records), console.err);
    }
    console.out << inventory.records.size() << " report(s) read, " << inventory.skipped.size() << " skipped\n";
    if (!written) return kUsageOrOutputError;
    return inventory.skipped.empty() ? kAllRead : kSomeSkipped;
}

}  // namespace inventory
