#pragma once
// Folders and files held in memory, with the failures a share can show.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "inventory/system/file_system.h"

namespace inventory::testing {

class FakeFileSystem : public FileSystem {
public:
    void AddFolder(const std::string& path);
    // Adds the folders above it too.
    void AddFile(const std::string& path, std::string bytes);
    void AddOther(const std::string& path);  // a pipe, a device
    // A link to a folder: listed as a link; listing it lists the target.
    void AddFolderLink(const std::string& path, const std::string& target);
    // A link to a file: listed as such, never read.
    void AddFileLink(const std::string& path, const std::string& target);
    void FailReading(const std::string& path, std::string reason);
    void FailListing(const std::string& path, std::string reason);
    void FailExamining(const std::string& path, std::string reason);  // its entry can't be told
    void FailWriting(const std::string& path, std::string reason);

    // What a write left, if anything.
    std::optional<std::string> Written(const std::string& path) const;
    std::size_t ReadCount() const { return readCount_; }

    PathKind KindOf(const std::filesystem::path& path) override;
    // Batches of three entries, so that nothing relies on one batch.
    Status List(const std::filesystem::path& folder, const std::function<bool(FolderListing& batch)>& take) override;
    Expected<FileStart> ReadStart(const std::filesystem::path& file, std::size_t limit, LastLink link) override;
    Status ReplaceWhole(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) override;
    bool SameOutput(const std::filesystem::path& a, const std::filesystem::path& b) override;

private:
    struct Entry {
        ListedKind kind;
        std::string bytes;  // a file's content, a link's target
        std::string problem;
    };
    std::filesystem::path Resolved(const std::filesystem::path& path) const;

    std::map<std::filesystem::path, Entry> entries_;
    std::map<std::filesystem::path, std::string> readFailures_;
    std::map<std::filesystem::path, std::string> listFailures_;
    std::map<std::filesystem::path, std::string> writeFailures_;
    std::atomic<std::size_t> readCount_{0};
    std::mutex writing_;
};

}  // namespace inventory::testing
