/*
 * Keeps the bytes of report files from one run to the next and gives them back while a file's
 * stamp still matches. CacheOut and CacheIn share one encoding of numbers and sized texts, so
 * WriteReportCache and CacheLoading::Parse must go through the same parts in the same order. Parse
 * takes up records after the magic, format, checksum, tool version and inputs agree, and
 * LoadReportCache empties the cache on any state but Used. What Find returns, and what is recalled
 * from it, points into the loaded file, so the old cache has to live until the new one is written.
 */
#include "inventory/scan/report_cache.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

namespace inventory {
namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'V', 'L', 'M', 'I', 'N', 'V', 'C', 0x1A};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kTrailerSize = 16;
// Past this a record is no report (the reader's limit of 64 KiB).
constexpr std::uint32_t kLargestReport = 64 * 1024;

class Checksum {
public:
    void Mix(std::string_view bytes) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed and
        // give another sum.
        for (char c : bytes) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Writes and sums in one pass.
class CacheOut {
public:
    explicit CacheOut(std::ostream& out) : out_(out) {}
    void Bytes(std::string_view bytes) {
        sum_.Mix(bytes);
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Low byte first whatever the machine's own order: 300 in a width of 4 becomes 2C 01 00 00.
    // The width is at most 8, and bits above it are dropped.
    void Number(std::uint64_t value, std::size_t width) {
        char bytes[8];
        for (std::size_t i = 0; i < width; ++i, value >>= 8) bytes[i] = static_cast<char>(value & 0xFF);
        Bytes(std::string_view(bytes, width));
    }
    void Text(std::string_view text) {
        Number(text.size(), 4);
        Bytes(text);
    }
    std::uint64_t sum() const { return sum_.value(); }

private:
    std::ostream& out_;
    Checksum sum_;
};

// Reads what CacheOut wrote; any read past the end fails the whole cache.
class CacheIn {
public:
    explicit CacheIn(std::string_view bytes) : bytes_(bytes) {}
    bool Number(std::uint64_t& value, std::size_t width) {
        // at_ never passes the end, so the subtraction can't wrap; a failed read leaves at_ where
        // it was.
        if (bytes_.size() - at_ < width) return false;
        value = 0;
        for (std::size_t i = width; i > 0; --i) value = value << 8 | static_cast<unsigned char>(bytes_[at_ + i - 1]);
        at_ += width;
        return true;
    }
    bool Bytes(std::size_t size, std::string_view& bytes) {
        if (bytes_.size() - at_ < size) return false;
        bytes = bytes_.substr(at_, size);
        at_ += size;
        return true;
    }
    bool Text(std::string_view& text, std::uint64_t largest) {
        std::uint64_t size = 0;
        return Number(size, 4) && size <= largest && Bytes(static_cast<std::size_t>(size), text);
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::string_view PathBytes(const fs::path& path) {
    return std::string_view(reinterpret_cast<const char*>(path.native().data()),
                            path.native().size() * sizeof(fs::path::value_type));
}

void WriteHeader(CacheOut& out, const CacheShare& share) {
    out.Bytes(std::string_view(kMagic, sizeof kMagic));
    out.Number(kFormatVersion, 4);
    out.Text(share.toolVersion);
    out.Number(share.recursive ? 1 : 0, 1);
    out.Number(share.inputs.size(), 4);
    for (const fs::path& input : share.inputs) out.Text(PathBytes(input));
}

void AppendName(std::string& key, NameView name) {
    key.append(reinterpret_cast<const char*>(name.data()), name.size() * sizeof(fs::path::value_type));
}

}  // namespace

// Climbs to the path given but leaves out its name. Its index stands for it, which holds between
// runs because Parse refuses a cache whose inputs differ in number, text or order. Folder b in
// folder a below input 0 gives the index's bytes, then a and b, each followed by the separator.
std::string CacheFolderKey(const ShareTree& tree, const Folder& folder) {
    std::vector<const Folder*> below;
    for (const Folder* at = &folder; at->parent != kNoFolder; at = &tree[at->parent]) below.push_back(at);
    std::string key(reinterpret_cast<const char*>(&folder.input), sizeof folder.input);
    for (auto at = below.rbegin(); at != below.rend(); ++at) {
        AppendName(key, NameView((*at)->name));
        AppendName(key, NameView(&fs::path::preferred_separator, 1));
    }
    return key;
}

std::string CacheFileKey(const std::string& folderKey, NameView name) {
    std::string key = folderKey;
    AppendName(key, name);
    return key;
}

std::optional<std::string_view> ReportCache::Find(const std::string& key, const FileStamp& stamp) const {
    const auto found = records_.find(key);
    if (found == records_.end() || !(found->second.stamp == stamp)) return std::nullopt;
    return found->second.bytes;
}

class CacheLoading {
public:
    static CacheState Parse(ReportCache& cache, std::string read, const CacheShare& share) {
        // Moved in first, so that the views made below point into the string the cache keeps.
        cache.file_ = std::move(read);
        const std::string_view file(cache.file_);
        // The length is tested first: with fewer than 24 bytes the subtractions below would wrap.
        if (file.size() < sizeof kMagic + kTrailerSize || file.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
            return CacheState::Damaged;
        CacheIn in(file.substr(sizeof kMagic, file.size() - sizeof kMagic - kTrailerSize));
        std::uint64_t format = 0;
        if (!in.Number(format, 4)) return CacheState::Damaged;
        // Judged before the sum, since another format may place or make its sum otherwise.
        if (format != kFormatVersion) return CacheState::AnotherVersion;
        // Nothing of the rest is believed before the sum says it is whole.
        Checksum sum;
        sum.Mix(file.substr(0, file.size() - kTrailerSize));
        CacheIn trailer(file.substr(file.size() - kTrailerSize));
        std::uint64_t count = 0, expected = 0;
        // The trailer is exactly sixteen bytes, so these two reads can't fail. The sum doesn't
        // cover the count; a wrong one shows when the records run out early or bytes are left
        // over.
        trailer.Number(count, 8);
        trailer.Number(expected, 8);
        if (sum.value() != expected) return CacheState::Damaged;
        std::string_view version;
        if (!in.Text(version, 256)) return CacheState::Damaged;
        if (version != share.toolVersion) return CacheState::AnotherVersion;
        std::uint64_t recursive = 0, inputs = 0;
        if (!in.Number(recursive, 1) || !in.Number(inputs, 4)) return CacheState::Damaged;
        bool same = recursive == (share.recursive ? 1 : 0) && inputs == share.inputs.size();
        // Goes on after a mismatch, so that a list cut short is still told as Damaged, not
        // AnotherShare. The bound on i keeps a longer list from indexing past the run's own
        // inputs.
        for (std::uint64_t i = 0; i < inputs; ++i) {
            std::string_view input;
            if (!in.Text(input, kCacheSizeLimit)) return CacheState::Damaged;
            same = same && i < share.inputs.size() && input == PathBytes(share.inputs[i]);
        }
        if (!same) return CacheState::AnotherShare;
        for (std::uint64_t i = 0; i < count; ++i) {
            std::string_view key, bytes;
            std::uint64_t size = 0, modified = 0;
            if (!in.Text(key, kCacheSizeLimit) || !in.Number(size, 8) || !in.Number(modified, 8) ||
                !in.Text(bytes, kLargestReport) || bytes.size() != size)
                return CacheState::Damaged;
            const ReportCache::Kept kept{FileStamp{size, static_cast<std::int64_t>(modified)}, bytes};
            if (!cache.records_.emplace(key, kept).second) return CacheState::Damaged;
        }
        return in.AtEnd() ? CacheState::Used : CacheState::Damaged;
    }
};

LoadedCache LoadReportCache(FileSystem& files, const fs::path& file, const CacheShare& share) {
    LoadedCache loaded;
    if (files.KindOf(file) == PathKind::Missing) return loaded;
    Expected<std::string> read = files.ReadWhole(file, kCacheSizeLimit);
    if (!read.ok()) {
        loaded.state = CacheState::Unreadable;
        loaded.problem = read.error().reason;
        return loaded;
    }
    loaded.state = CacheLoading::Parse(loaded.cache, std::move(read.value()), share);
    // Parse may have stopped after adding some records; a fresh cache keeps them from being found.
    if (loaded.state != CacheState::Used) loaded.cache = ReportCache();
    return loaded;
}

void CacheRecords::Recalled(std::string key, const FileStamp& stamp, std::string_view bytes) {
    records_.push_back(Record{std::move(key), stamp, bytes});
}

void CacheRecords::Read(std::string key, const FileStamp& stamp, std::string bytes) {
    // A deque that grows at its end moves none of its strings, so earlier records' views stay
    // good, even of short texts held inside the string object.
    read_.push_back(std::move(bytes));
    records_.push_back(Record{std::move(key), stamp, read_.back()});
}

Status WriteReportCache(FileSystem& files, const fs::path& file, const CacheShare& share,
                        const std::vector<const CacheRecords*>& threads) {
    std::vector<const CacheRecords::Record*> records;
    for (const CacheRecords* thread : threads) {
        for (const CacheRecords::Record& record : thread->records_) records.push_back(&record);
    }
    // Key order makes the file independent of which thread read what. The pointers lead into the
    // threads' own vectors, which must not change until the write ends.
    std::sort(records.begin(), records.end(), [](const auto* a, const auto* b) { return a->key < b->key; });
    return files.ReplaceWhole(file, [&](std::ostream& stream) {
        CacheOut out(stream);
        WriteHeader(out, share);
        for (const CacheRecords::Record* record : records) {
            out.Text(record->key);
            out.Number(record->stamp.size, 8);
            out.Number(static_cast<std::uint64_t>(record->stamp.modified), 8);
            out.Text(record->bytes);
        }
        // Taken before the trailer goes out, because Number mixes what it writes into the sum and
        // Parse sums only what precedes the trailer.
        const std::uint64_t sum = out.sum();
        out.Number(records.size(), 8);
        out.Number(sum, 8);
    });
}

}  // namespace inventory
