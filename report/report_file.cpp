#include "report/report_file.h"

#include <stdexcept>

#include "texts/literals.h"
#include "texts/placeholder.h"

namespace report {

namespace {

[[noreturn]] void CannotCreate(const std::string& path) {
    throw std::runtime_error(texts::FillPlaceholder(texts::kCannotCreateFile, path));
}

bool WriteAll(platform::OpenFile& file, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    return file.write(text.data(), size) == size;
}

}  // namespace

bool FileExists(platform::Files& files, const std::string& path) {
    return files.findEntry(path) == platform::EntryKind::File;
}

void WriteReplacing(platform::Files& files, const std::string& path, const std::string& text) {
    auto file = files.create(path, platform::CreateMode::Replace);
    if (!file) CannotCreate(path);
    if (!WriteAll(*file, text)) throw std::runtime_error(texts::kStreamWriteError);
}

bool WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text) {
    if (FileExists(files, path)) return false;
    auto file = files.create(path, platform::CreateMode::CreateNew);
    if (!file) {
        // Another run may have written it since the test above.
        if (FileExists(files, path)) return false;
        CannotCreate(path);
    }
    if (!WriteAll(*file, text)) {
        file.reset();
        files.remove(path);
        throw std::runtime_error(texts::kStreamWriteError);
    }
    return true;
}

}  // namespace report
