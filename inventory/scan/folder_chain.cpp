#include "inventory/scan/folder_chain.h"

namespace inventory {
namespace {

// The deepest this many are held, and every this many'th above them: the
// deepest chain a path can name (some two thousand on POSIX) holds under a
// hundred, and a folder let go is opened again in fewer than this many steps.
constexpr std::size_t kHeldDeepest = 64;

bool HeldAlways(std::size_t level) { return level % kHeldDeepest == 0; }

}  // namespace

void FolderChain::Enter(const Folder& folder, FolderHandle handle,
                        std::vector<std::filesystem::path::string_type> subfolders) {
    const FolderIdentity identity = handle->identity;
    levels_.push_back(Level{&folder, identity, std::move(handle), std::move(subfolders)});
    if (levels_.size() <= kHeldDeepest) return;
    const std::size_t out = levels_.size() - 1 - kHeldDeepest;
    if (!HeldAlways(out)) levels_[out].handle.reset();
}

bool FolderChain::Next(const Folder*& parent, std::filesystem::path::string_type& name) {
    while (!levels_.empty() && levels_.back().next == levels_.back().subfolders.size()) levels_.pop_back();
    if (levels_.empty()) return false;
    Level& deepest = levels_.back();
    parent = deepest.folder;
    name = std::move(deepest.subfolders[deepest.next++]);
    return true;
}

// The first level is held always, so some level above is held.
FolderHandle FolderChain::Deepest(const std::function<void(const Folder& folder, Message reason)>& lost) {
    std::size_t held = levels_.size() - 1;
    while (!levels_[held].handle) --held;
    for (std::size_t at = held + 1; at < levels_.size(); ++at) {
        Level& level = levels_[at];
        Expected<FolderHandle> opened = files_.OpenSubfolder(levels_[at - 1].handle, level.folder->name);
        if (opened.ok() && !(opened.value()->identity == level.identity)) {
            opened = Error{{}, Message{TextId::FolderReplaced, {}, {}}};
        }
        if (!opened.ok()) {
            lost(*level.folder, opened.error().reason);
            for (std::size_t below = at; below < levels_.size(); ++below) {
                levels_[below].next = levels_[below].subfolders.size();
            }
            return nullptr;
        }
        level.handle = std::move(opened.value());
    }
    return levels_.back().handle;
}

}  // namespace inventory
