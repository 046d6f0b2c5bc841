#pragma once
// Folders and files held in memory, with the failures a share can show.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "inventory/system/file_system.h"

namespace inventory::testing {

class FakeFileSystem : public FileSystem {
public:
    void AddFolder(const std::string& path);
    // Adds the folders above it too.
    void AddFile(const std::string& path, std::string bytes);
    void AddOther(const std::string& path);  // a pipe, a device
    // A link to a folder: listed as a link; opening it by name opens the target.
    void AddFolderLink(const std::string& path, const std::string& target);
    // A link to a file: listed as such, never read.
    void AddFileLink(const std::string& path, const std::string& target);
    // A file's modification time as a listing with stamps tells it (0 unless set).
    void SetModified(const std::string& path, std::int64_t modified);
    void Remove(const std::string& path);
    void FailReading(const std::string& path, std::string reason);
    void FailListing(const std::string& path, std::string reason);
    void FailExamining(const std::string& path, std::string reason);  // its entry can't be told
    void FailWriting(const std::string& path, std::string reason);
    // Another folder takes the place of the one at path, with the same
    // entries below it.
    void MakeAnew(const std::string& path);
    // Done once the folder at path has been listed, as a hostile user could
    // between the listing and what the walk does next.
    void AfterListing(const std::string& path, std::function<void()> change);

    // What a write left, if anything.
    std::optional<std::string> Written(const std::string& path) const;
    std::size_t ReadCount() const { return readCount_; }
    // Listings that were asked for stamps.
    std::size_t StampedListings() const { return stampedListings_; }
    // The most folders held open at once.
    std::size_t MostFoldersHeld() const { return mostHeld_; }

    PathKind KindOf(const std::filesystem::path& path) override;
    Expected<FolderHandle> OpenFolder(const std::filesystem::path& folder) override;
    Expected<FolderHandle> OpenSubfolder(const FolderHandle& parent,
                                         const std::filesystem::path::string_type& name) override;
    Expected<FolderHandle> ForThisThread(const FolderHandle& folder) override;
    // Batches of three entries, so that nothing relies on one batch.
    Status List(const HeldFolder& folder, ListedDetail detail,
                const std::function<bool(FolderListing& batch)>& take) override;
    Expected<std::string> ReadWhole(const std::filesystem::path& file, std::size_t limit) override;
    Expected<FileStart> ReadStart(const std::filesystem::path& file, std::size_t limit) override;
    Expected<FileStart> ReadStart(const HeldFolder& folder, const std::filesystem::path::string_type& name,
                                  std::size_t limit) override;
    Status ReplaceWhole(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) override;
    bool SameOutput(const std::filesystem::path& a, const std::filesystem::path& b) override;

private:
    struct Entry {
        ListedKind kind;
        std::string bytes;  // a file's content, a link's target
        std::string problem;
        std::uint64_t id = 0;
        std::int64_t modified = 0;
    };
    class Held;

    Entry& Put(const std::filesystem::path& path, ListedKind kind, std::string bytes = {});
    std::filesystem::path Resolved(const std::filesystem::path& path) const;
    Expected<FolderHandle> HeldAt(const std::filesystem::path& path);
    Expected<FileStart> ReadAt(const std::filesystem::path& path, const std::filesystem::path& named,
                               std::size_t limit);

    std::map<std::filesystem::path, Entry> entries_;
    std::map<std::filesystem::path, std::set<std::filesystem::path>> children_;
    std::map<std::filesystem::path, std::string> readFailures_;
    std::map<std::filesystem::path, std::string> listFailures_;
    std::map<std::filesystem::path, std::string> writeFailures_;
    std::map<std::filesystem::path, std::function<void()>> changes_;
    std::uint64_t lastId_ = 0;
    std::atomic<std::size_t> readCount_{0};
    std::atomic<std::size_t> stampedListings_{0};
    std::atomic<std::size_t> held_{0};
    std::atomic<std::size_t> mostHeld_{0};
    std::mutex writing_;
};

}  // namespace inventory::testing
