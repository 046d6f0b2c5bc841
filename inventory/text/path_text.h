#pragma once
// A path as UTF-8 text, in the system's own characters: bytes on POSIX, as
// they are; UTF-16 on Windows, where a name on a share can hold a lone
// surrogate, which becomes U+FFFD instead of an exception that ends the run.
#include <filesystem>
#include <string>

namespace inventory {

std::string PathText(const std::filesystem::path& path);

}  // namespace inventory
