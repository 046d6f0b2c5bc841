#pragma once
// Folders and files held in memory, with the failures a share can show.
#include <map>
#include <optional>
#include <string>

#include "inventory/file_system.h"

namespace inventory::testing {

class FakeFileSystem : public FileSystem {
public:
    void AddFolder(const std::string& path);
    // Adds the folders above it too.
    void AddFile(const std::string& path, std::string bytes);
    void AddOther(const std::string& path);  // a pipe, a device
    void FailReading(const std::string& path, std::string reason);
    void FailListing(const std::string& path, std::string reason);
    void FailWriting(const std::string& path, std::string reason);

    // What a write left, if anything.
    std::optional<std::string> Written(const std::string& path) const;
    std::size_t ReadCount() const { return readCount_; }

    bool IsFolder(const std::filesystem::path& path) override;
    std::vector<FolderEntry> List(const std::filesystem::path& folder) override;
    FileStart ReadStart(const std::filesystem::path& file, std::size_t limit) override;
    void ReplaceWhole(const std::filesystem::path& file, const std::string& bytes) override;

private:
    struct Entry {
        EntryKind kind;
        std::string bytes;
    };
    std::map<std::filesystem::path, Entry> entries_;
    std::map<std::filesystem::path, std::string> readFailures_;
    std::map<std::filesystem::path, std::string> listFailures_;
    std::map<std::filesystem::path, std::string> writeFailures_;
    std::size_t readCount_ = 0;
};

}  // namespace inventory::testing
