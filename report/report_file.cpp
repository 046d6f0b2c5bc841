#include "report/report_file.h"

#include "texts/literals.h"
#include "texts/placeholder.h"

namespace report {

namespace {

platform::Error CannotCreate(const std::string& path) {
    return {texts::FillPlaceholder(texts::kCannotCreateFile, path)};
}

bool WriteAll(platform::OpenFile& file, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    return file.write(text.data(), size) == size;
}

}  // namespace

bool FileExists(platform::Files& files, const std::string& path) {
    return files.findEntry(path) == platform::EntryKind::File;
}

platform::Status WriteReplacing(platform::Files& files, const std::string& path, const std::string& text) {
    auto file = files.create(path, platform::CreateMode::Replace);
    if (!file) return CannotCreate(path);
    if (!WriteAll(*file, text)) return platform::Error{texts::kStreamWriteError};
    return {};
}

platform::Expected<bool> WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text) {
    if (FileExists(files, path)) return false;
    auto file = files.create(path, platform::CreateMode::CreateNew);
    if (!file) {
        // Another run may have written it since the test above.
        if (FileExists(files, path)) return false;
        return CannotCreate(path);
    }
    if (!WriteAll(*file, text)) {
        file.reset();
        files.remove(path);
        return platform::Error{texts::kStreamWriteError};
    }
    return true;
}

}  // namespace report
