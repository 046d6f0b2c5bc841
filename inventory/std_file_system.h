#pragma once
#include "inventory/file_system.h"

namespace inventory {

// The real file system through std::filesystem and file streams.
class StdFileSystem : public FileSystem {
public:
    bool IsFolder(const std::filesystem::path& path) override;
    std::vector<FolderEntry> List(const std::filesystem::path& folder) override;
    FileStart ReadStart(const std::filesystem::path& file, std::size_t limit) override;
    void ReplaceWhole(const std::filesystem::path& file, const std::string& bytes) override;
};

}  // namespace inventory
