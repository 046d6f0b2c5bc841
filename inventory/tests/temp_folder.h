/*
 * Owns a uniquely named folder under the system's temporary one: the constructor makes it, Write
 * and Read work on names inside it, and the destructor removes it, also when a test leaves early.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace inventory::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-inventory-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's, so it needs a buffer it may change.
        if (mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The form that takes an error code, since throwing from a destructor could end the whole
        // run.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other is still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = path_ / name;
        // Lets a test name a file in a subfolder that isn't there yet.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this line, so the bytes are in the file
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

}  // namespace inventory::testing
