#pragma once
#include "inventory/file_system.h"

namespace inventory {

// The real file system: POSIX calls, or on Windows the wide Win32 ones.
// A folder's listing answers what each entry is, so no entry is examined
// again but a link; outputs are flushed to the disk before they are
// renamed over the target, and (on POSIX) the folder after.
class StdFileSystem : public FileSystem {
public:
    PathKind KindOf(const std::filesystem::path& path) override;
    FolderListing List(const std::filesystem::path& folder) override;
    FileStart ReadStart(const std::filesystem::path& file, std::size_t limit) override;
    void ReplaceWhole(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) override;
    bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) override;
};

}  // namespace inventory
