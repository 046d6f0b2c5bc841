#include "report/report_file.h"

#include "report/temporary_path.h"
#include "texts/literals.h"
#include "texts/placeholder.h"

namespace report {

namespace {

platform::Error CannotCreate(const std::string& path) {
    return {texts::FillPlaceholder(texts::kCannotCreateFile, path)};
}

// The text written, flushed and closed under a new temporary name beside
// path, which is named in the error when the file can't be made. The caller
// gives it its name, and removes it when that fails.
platform::Expected<std::string> WriteTemporary(platform::Files& files, const std::string& path,
                                               const std::string& text) {
    const std::string temporary = TemporaryPath(path, files.CurrentRunStamp());
    auto file = files.CreateNew(temporary);
    if (!file) return CannotCreate(path);
    const auto size = static_cast<std::uint32_t>(text.size());
    const bool stored = file->Write(text.data(), size) == size && file->Flush();
    const bool closed = file->Close();
    file.reset();
    if (!stored || !closed) {
        files.Remove(temporary);
        return platform::Error{texts::kStreamWriteError};
    }
    return temporary;
}

}  // namespace

bool FileExists(platform::Files& files, const std::string& path) {
    return files.FindEntry(path) == platform::EntryKind::File;
}

platform::Status WriteReplacing(platform::Files& files, const std::string& path, const std::string& text) {
    const platform::Expected<std::string> temporary = WriteTemporary(files, path, text);
    if (!temporary.ok()) return temporary.error();
    if (!files.Replace(temporary.value(), path)) {
        files.Remove(temporary.value());
        return CannotCreate(path);
    }
    return {};
}

platform::Expected<bool> WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text) {
    if (FileExists(files, path)) return false;
    const platform::Expected<std::string> temporary = WriteTemporary(files, path, text);
    if (!temporary.ok()) return temporary.error();
    if (files.MoveNew(temporary.value(), path)) return true;
    files.Remove(temporary.value());
    // Another run wrote it since the test above; a directory there is no report.
    if (FileExists(files, path)) return false;
    return CannotCreate(path);
}

}  // namespace report
