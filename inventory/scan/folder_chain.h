#pragma once
// The folders from a path given down to the one that the walk is in, each
// with the subfolders it has yet to visit. Only the deepest of them and every
// so many above those are held open, so that a deep share costs the walk few
// handles; a folder let go is opened again by its names from the nearest one
// held above it, and must still be the folder that was listed.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "inventory/system/file_system.h"
#include "inventory/scan/share_tree.h"

namespace inventory {

class FolderChain {
public:
    explicit FolderChain(FileSystem& files) : files_(files) {}
    // A folder just listed that has subfolders: the first of the chain, or a
    // subfolder of the deepest.
    void Enter(const Folder& folder, FolderHandle handle, std::vector<std::filesystem::path::string_type> subfolders);
    // The deepest folder's next subfolder, once the folders that have none
    // left are left; false when none is left anywhere.
    bool Next(const Folder*& parent, std::filesystem::path::string_type& name);
    // The deepest folder held open, opened again if it was let go; none if it
    // or one above it is no longer there as it was listed, which is told to
    // lost, and then nothing below that folder is visited any more.
    FolderHandle Deepest(const std::function<void(const Folder& folder, Message reason)>& lost);

private:
    struct Level {
        const Folder* folder;
        FolderIdentity identity;
        FolderHandle handle;                                         // none once let go
        std::vector<std::filesystem::path::string_type> subfolders;  // in the order visited
        std::size_t next = 0;
    };

    FileSystem& files_;
    std::vector<Level> levels_;
};

}  // namespace inventory
