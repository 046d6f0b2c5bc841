#pragma once
// Walks the folders, reads every report in them in the order of their paths
// and says what was skipped. Only one folder's listing and a batch of
// reports are held at a time.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "inventory/file_system.h"
#include "inventory/fleet_table.h"
#include "inventory/report_parser.h"

namespace inventory {

// A report is some hundred bytes; anything past this is no report, and is
// not read further.
inline constexpr std::size_t kReportSizeLimit = 64 * 1024;

struct FoundReport {
    std::filesystem::path path;
    ParsedReport parsed;  // record.fileName: the path below the folder given
    ReportIdentity identity;
};

// Told everything in the order of the paths, one call at a time (not always
// on the calling thread).
class InventorySink {
public:
    virtual ~InventorySink() = default;
    virtual void Report(FoundReport&& report) = 0;
    virtual void Skipped(const std::filesystem::path& path, const std::string& reason) = 0;
    // After each file: how many were read so far, how many were listed so far
    // (a folder's files all at once, before any of them is read).
    virtual void Progress(std::size_t /*done*/, std::size_t /*listed*/) {}
};

struct ReadOptions {
    bool recursive = false;
    unsigned threads = 1;  // files read and parsed at once
};

// Each path is a folder, whose files named "*.txt" (in any case) are taken
// for reports, or a report file itself. A folder reached twice, by two
// names or through a link, is read once.
void ReadInventory(FileSystem& files, const std::vector<std::filesystem::path>& paths, const ReadOptions& options,
                   InventorySink& sink);

}  // namespace inventory
