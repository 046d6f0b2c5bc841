#include "report/report_file.h"

#include <stdexcept>

#include "collect/text_rules.h"
#include "report/temporary_path.h"
#include "texts/literals.h"

namespace report {

namespace {

[[noreturn]] void CannotCreate(const std::string& path) {
    throw std::runtime_error(collect::FormatMessage(texts::kCannotCreateFile, path));
}

// The text written, flushed and closed under a new temporary name beside
// path, which is named in the error when the file can't be made. The caller
// gives it its name, and removes it when that fails.
std::string WriteTemporary(platform::Files& files, const std::string& path, const std::string& text) {
    const std::string temporary = TemporaryPath(path, files.runStamp());
    auto file = files.createNew(temporary);
    if (!file) CannotCreate(path);
    const auto size = static_cast<std::uint32_t>(text.size());
    const bool stored = file->write(text.data(), size) == size && file->flush();
    const bool closed = file->close();
    file.reset();
    if (!stored || !closed) {
        files.remove(temporary);
        throw std::runtime_error(texts::kStreamWriteError);
    }
    return temporary;
}

}  // namespace

bool FileExists(platform::Files& files, const std::string& path) {
    return files.findEntry(path) == platform::EntryKind::File;
}

void WriteReplacing(platform::Files& files, const std::string& path, const std::string& text) {
    const std::string temporary = WriteTemporary(files, path, text);
    if (!files.replace(temporary, path)) {
        files.remove(temporary);
        CannotCreate(path);
    }
}

bool WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text) {
    if (FileExists(files, path)) return false;
    const std::string temporary = WriteTemporary(files, path, text);
    if (files.moveNew(temporary, path)) return true;
    files.remove(temporary);
    // Another run wrote it since the test above; a directory there is no report.
    if (FileExists(files, path)) return false;
    CannotCreate(path);
}

}  // namespace report
