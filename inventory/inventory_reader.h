#pragma once
// Walks the folders, reads every report in them and says what was skipped.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "inventory/file_system.h"
#include "inventory/report_record.h"

namespace inventory {

// A report is some hundred bytes; anything past this is no report, and is
// not read further.
inline constexpr std::size_t kReportSizeLimit = 64 * 1024;

struct SkippedFile {
    std::filesystem::path path;
    std::string reason;
};

struct Inventory {
    std::vector<ReportRecord> records;  // in the order of their paths
    std::vector<SkippedFile> skipped;   // files and folders, in the order of their paths
};

struct ReadOptions {
    bool recursive = false;
    // Called after each file with the count read so far and the count in all.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

// Every file whose name ends in ".txt" (in any case) is taken for a report;
// those that aren't are skipped with a reason.
Inventory ReadInventory(FileSystem& files, const std::vector<std::filesystem::path>& folders,
                        const ReadOptions& options);

}  // namespace inventory
