#pragma once
// Walks the folders on one thread while the others read and parse the files
// it finds, a few hundred at a time, in whatever order they come; what the
// run tells and chooses by path is put in path order afterwards (see
// share_tree.h), so that any number of threads gives the same result.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "inventory/concurrency/worker_pool.h"
#include "inventory/scan/report_cache.h"
#include "inventory/scan/share_tree.h"
#include "inventory/scan/stored_report.h"
#include "inventory/system/file_system.h"
#include "inventory/text/text_arena.h"

namespace inventory {

// A report is some hundred bytes; anything past this is no report, and is
// not read further.
inline constexpr std::size_t kReportSizeLimit = 64 * 1024;

// Reports go to one of this many shards of the table by the hash of their
// computer's key, each shard made whole on one thread.
inline constexpr std::size_t kTableShards = 256;

struct ReadOptions {
    bool recursive = false;
    // With a cache, each file listed is first looked up there, and what is
    // read goes to ThreadReads::cached for the next one.
    const ReportCache* cache = nullptr;
};

// Told of the files as they are read, from any thread at any time.
class ReadProgress {
public:
    virtual ~ReadProgress() = default;
    // done: files read so far; listed: report files found so far.
    virtual void Read(std::size_t done, std::size_t listed) = 0;
};

struct ReadMessage {
    PathKey path;
    bool warning;  // else the file or folder was skipped
    Message text;  // said in the run's language
};

// What one thread read, kept where it was made until the run ends.
struct ThreadReads {
    TextArena arena;
    TextInterner texts;
    std::vector<std::unique_ptr<StoredReport[]>> blocks;
    std::size_t reports = 0;
    std::vector<std::vector<const StoredReport*>> shards = std::vector<std::vector<const StoredReport*>>(kTableShards);
    std::vector<ReadMessage> messages;
    std::size_t skipped = 0;  // files and folders
    CacheRecords cached;
};

struct Inventory {
    ShareTree tree;
    std::vector<std::unique_ptr<ThreadReads>> threads;  // one per thread of the pool
    std::size_t read = 0;
    std::size_t skipped = 0;

    std::vector<const ReadMessage*> MessagesInPathOrder() const;
    std::vector<const StoredReport*> ReportsInPathOrder() const;
};

// Each path is a folder, whose files named "*.txt" (in any case) are taken
// for reports, or a report file itself. A folder reached twice, by two
// names or through a link, is read once, where its path comes first.
Inventory ReadInventory(FileSystem& files, const std::vector<std::filesystem::path>& paths, const ReadOptions& options,
                        WorkerPool& pool, ReadProgress* progress);

}  // namespace inventory
