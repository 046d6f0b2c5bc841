#pragma once
#include "inventory/system/file_system.h"

namespace inventory {

// The real file system, on the primitives of file_primitives.h. A folder's
// listing answers what each entry is, so no entry is examined again but a
// link; what it lists is opened in the folder held open; outputs are
// streamed into a temporary file beside the target, flushed to the disk and
// renamed over it, and the folder flushed after.
class RealFileSystem : public FileSystem {
public:
    PathKind KindOf(const std::filesystem::path& path) override;
    Expected<FolderHandle> OpenFolder(const std::filesystem::path& folder) override;
    Expected<FolderHandle> OpenSubfolder(const FolderHandle& parent,
                                         const std::filesystem::path::string_type& name) override;
    Expected<FolderHandle> ForThisThread(const FolderHandle& folder) override;
    Status List(const HeldFolder& folder, ListedDetail detail,
                const std::function<bool(FolderListing& batch)>& take) override;
    Expected<std::string> ReadWhole(const std::filesystem::path& file, std::size_t limit) override;
    Expected<FileStart> ReadStart(const std::filesystem::path& file, std::size_t limit) override;
    Expected<FileStart> ReadStart(const HeldFolder& folder, const std::filesystem::path::string_type& name,
                                  std::size_t limit) override;
    Status ReplaceWhole(const std::filesystem::path& file, const std::function<void(std::ostream&)>& write) override;
    bool SameOutput(const std::filesystem::path& a, const std::filesystem::path& b) override;
};

// Temporaries are named so that a later run knows those that a dead run
// left: ".velmora-inventory-" and 16 hexadecimal digits, ".tmp". Never
// "*.txt", and shorter than any name the system allows.
bool IsTemporaryName(const std::filesystem::path& name);

}  // namespace inventory
