#pragma once
// The folders a run walked, and the order of the paths below them: each
// path given on the command line in its sorted place, and below it the
// names of each folder in their order, a folder's contents right after it.
// Everything the tool says or chooses by path follows this order, whatever
// order the files were read in.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace inventory {

using NameView = std::basic_string_view<std::filesystem::path::value_type>;

inline constexpr std::uint32_t kNoFolder = UINT32_MAX;

// Only its name and where it is: a path or a name below the path given is
// made when a message or a row needs it, so that a deep chain of folders
// costs no more than as many folders side by side.
struct Folder {
    std::uint32_t index = 0;
    std::uint32_t parent = kNoFolder;  // none for a path given on the command line
    std::uint32_t depth = 0;
    std::uint32_t input = 0;                  // which path given it is below
    std::filesystem::path::string_type name;  // within its parent; for a path given, the path as given
    bool isFile = false;                      // a report file given by its path
};

// A file by its folder and its name there; an empty name stands for the
// folder itself.
struct PathKey {
    std::uint32_t folder = 0;
    NameView name;
};

// Folders by index; a deque, so that a folder added while others are read
// moves none of them.
using ShareTree = std::deque<Folder>;

class PathOrder {
public:
    explicit PathOrder(const ShareTree& tree) : tree_(tree) {}
    bool Less(const PathKey& a, const PathKey& b) const;

private:
    const ShareTree& tree_;
};

// The path a message shows, and the name a row shows for the file (control
// characters made visible).
std::filesystem::path FullPath(const ShareTree& tree, const PathKey& key);
void FileNameText(const ShareTree& tree, const PathKey& key, std::string& text);

}  // namespace inventory
