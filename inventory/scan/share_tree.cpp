#include "inventory/scan/share_tree.h"

#include <type_traits>
#include <vector>

#include "inventory/text/path_text.h"
#include "inventory/text/utf8.h"
#include "inventory/text/visible_text.h"

namespace inventory {
namespace {

// A path as the last of its parts: a file in its folder, or a folder.
struct Part {
    std::uint32_t folder;
    NameView name;  // the file's; empty for the folder itself
};

std::uint32_t DepthOf(const ShareTree& tree, const Part& part) {
    return tree[part.folder].depth + (part.name.empty() ? 0 : 1);
}

std::uint32_t ParentOf(const ShareTree& tree, const Part& part) {
    return part.name.empty() ? tree[part.folder].parent : part.folder;
}

// A name as PathText makes it, without making a path of it.
template <typename Char>
void AppendName(std::basic_string_view<Char> name, std::string& text) {
    if constexpr (std::is_same_v<Char, char>) {
        text.append(name.data(), name.size());
    } else {
        text += Utf8OfUtf16(std::u16string(name.begin(), name.end()));
    }
}

Part Up(const ShareTree& tree, const Part& part) { return Part{ParentOf(tree, part), {}}; }

}  // namespace

bool PathOrder::Less(const PathKey& a, const PathKey& b) const {
    if (a.folder == b.folder) return a.name < b.name;
    Part pa{a.folder, a.name};
    Part pb{b.folder, b.name};
    const std::uint32_t depthA = DepthOf(tree_, pa);
    const std::uint32_t depthB = DepthOf(tree_, pb);
    for (std::uint32_t d = depthA; d > depthB; --d) pa = Up(tree_, pa);
    for (std::uint32_t d = depthB; d > depthA; --d) pb = Up(tree_, pb);
    // One lies within the other: the folder comes first.
    if (pa.folder == pb.folder && pa.name == pb.name) return depthA < depthB;
    while (ParentOf(tree_, pa) != ParentOf(tree_, pb)) {
        pa = Up(tree_, pa);
        pb = Up(tree_, pb);
    }
    if (ParentOf(tree_, pa) == kNoFolder) return tree_[pa.folder].input < tree_[pb.folder].input;
    const NameView nameA = pa.name.empty() ? NameView(tree_[pa.folder].name) : pa.name;
    const NameView nameB = pb.name.empty() ? NameView(tree_[pb.folder].name) : pb.name;
    return nameA < nameB;
}

std::filesystem::path FullPath(const ShareTree& tree, const PathKey& key) {
    std::vector<const Folder*> chain;
    for (std::uint32_t at = key.folder; at != kNoFolder; at = tree[at].parent) chain.push_back(&tree[at]);
    std::filesystem::path path(chain.back()->name);
    for (auto folder = chain.rbegin() + 1; folder != chain.rend(); ++folder) path /= (*folder)->name;
    return key.name.empty() ? path : path / key.name;
}

// The names below the path given, each followed by the system's separator,
// then the file's.
void FileNameText(const ShareTree& tree, const PathKey& key, std::string& text) {
    const Folder& folder = tree[key.folder];
    if (folder.isFile) {
        text = VisibleText(PathText(std::filesystem::path(folder.name).filename()));
        return;
    }
    std::vector<const Folder*> below;
    for (const Folder* at = &folder; at->parent != kNoFolder; at = &tree[at->parent]) below.push_back(at);
    std::string name;
    for (auto at = below.rbegin(); at != below.rend(); ++at) {
        AppendName(NameView((*at)->name), name);
        AppendName(NameView(&std::filesystem::path::preferred_separator, 1), name);
    }
    AppendName(key.name, name);
    text = VisibleText(name);
}

}  // namespace inventory
