#pragma once
// The reports of the last run, kept in one file of the tool's own format so
// that a share read over a slow network is read again only where a file is
// new or changed. Each report's bytes are kept, not what was made of them:
// a kept report is parsed as the file would be, and gives the same rows and
// messages. A cache of another share, another version, or damaged in any
// byte is never used in part: every file is read and the cache made anew.
//
// The file: a header (a magic, the format's version, the tool's version,
// each path given and whether subfolders are read), the records (the path
// below its path given, the file's size and modification time, its bytes),
// and a trailer (the count of records and an FNV-1a 64 checksum of all
// that comes before it). Numbers little-endian.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "inventory/scan/share_tree.h"
#include "inventory/system/file_system.h"

namespace inventory {

// What a cache was made for; one made for anything else is not used.
struct CacheShare {
    std::string toolVersion;
    std::vector<std::filesystem::path> inputs;  // as the reader takes them: sorted, each once
    bool recursive = false;
};

// A report file by the path given it is below and the names below that.
std::string CacheFolderKey(const ShareTree& tree, const Folder& folder);
std::string CacheFileKey(const std::string& folderKey, NameView name);

class ReportCache {
public:
    // The bytes kept for the file, when the stamp is the one they were kept with.
    std::optional<std::string_view> Find(const std::string& key, const FileStamp& stamp) const;
    std::size_t size() const { return records_.size(); }

private:
    friend class CacheLoading;
    struct Kept {
        FileStamp stamp;
        std::string_view bytes;
    };
    // As read; the keys and bytes point into it (far longer than a short
    // string, so a move keeps them where they are).
    std::string file_;
    std::unordered_map<std::string_view, Kept> records_;
};

enum class CacheState {
    None,          // there was no cache yet
    Used,          // read whole, of this share and version
    AnotherShare,  // of other paths, or with subfolders read or not read
    AnotherVersion,
    Damaged,
    Unreadable,  // its reason in LoadedCache::problem
};

struct LoadedCache {
    ReportCache cache;  // empty unless Used
    CacheState state = CacheState::None;
    Message problem{TextId::Plain, {}, {}};
};

// A report file larger than this is no report and is never kept, and a
// cache past this is no cache of the tool's.
inline constexpr std::size_t kCacheSizeLimit = std::size_t(1) << 30;

LoadedCache LoadReportCache(FileSystem& files, const std::filesystem::path& file, const CacheShare& share);

// What one thread read for the next cache: its own bytes where it read
// the file, the old cache's where it did not.
class CacheRecords {
public:
    void Recalled(std::string key, const FileStamp& stamp, std::string_view bytes);
    void Read(std::string key, const FileStamp& stamp, std::string bytes);

private:
    friend Status WriteReportCache(FileSystem&, const std::filesystem::path&, const CacheShare&,
                                   const std::vector<const CacheRecords*>&);
    struct Record {
        std::string key;
        FileStamp stamp;
        std::string_view bytes;
    };
    std::vector<Record> records_;
    std::deque<std::string> read_;
};

// Replaces the file whole with the records of every thread, in key order.
Status WriteReportCache(FileSystem& files, const std::filesystem::path& file, const CacheShare& share,
                        const std::vector<const CacheRecords*>& threads);

}  // namespace inventory
