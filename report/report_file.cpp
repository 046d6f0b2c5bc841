#include "report/report_file.h"

#include <optional>

#include "report/temporary_path.h"
#include "texts/literals.h"
#include "texts/placeholder.h"

namespace report {

namespace {

platform::Error CannotCreate(const std::string& path) {
    return {texts::FillPlaceholder(texts::kCannotCreateFile, path)};
}

// The whole text into the new file at target, flushed and closed; the file
// is removed when any of that fails.
platform::Status Fill(platform::Files& files, std::unique_ptr<platform::OpenFile> file, const std::string& target,
                      const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    const bool stored = file->Write(text.data(), size) == size && file->Flush();
    const bool closed = file->Close();
    file.reset();
    if (!stored || !closed) {
        files.Remove(target);
        return platform::Error{texts::kStreamWriteError};
    }
    return {};
}

// Where the report could not be given path: another run made it since the
// existence test, or it can't be made (a directory there is no report).
platform::Expected<bool> TakenOrCannotCreate(platform::Files& files, const std::string& path) {
    if (FileExists(files, path)) return false;
    return CannotCreate(path);
}

// The text under the temporary name, which the caller gives path's name, and
// removes when that fails. A file that can't be made is named by path.
platform::Status WriteTemporary(platform::Files& files, const std::string& temporary, const std::string& path,
                                const std::string& text) {
    auto file = files.CreateNew(temporary);
    if (!file) return CannotCreate(path);
    return Fill(files, std::move(file), temporary, text);
}

// Where the folder leaves no room for a temporary name: the report is made
// new under its own name, as before there were temporaries, so that such a
// folder still gets one. A run that dies while writing may leave a part.
platform::Expected<bool> WriteDirectly(platform::Files& files, const std::string& path, const std::string& text) {
    auto file = files.CreateNew(path);
    if (!file) return TakenOrCannotCreate(files, path);
    if (platform::Status filled = Fill(files, std::move(file), path, text); !filled.ok()) return filled.error();
    return true;
}

}  // namespace

bool FileExists(platform::Files& files, const std::string& path) {
    return files.FindEntry(path) == platform::EntryKind::File;
}

platform::Status WriteReplacing(platform::Files& files, const std::string& path, const std::string& text) {
    const std::optional<std::string> temporary = TemporaryPath(path, files.CurrentRunStamp());
    // Only a folder too deep for any file beside path; never that of C:\SystemData.txt.
    if (!temporary) return CannotCreate(path);
    if (platform::Status written = WriteTemporary(files, *temporary, path, text); !written.ok()) return written;
    if (!files.Replace(*temporary, path)) {
        files.Remove(*temporary);
        return CannotCreate(path);
    }
    return {};
}

platform::Expected<bool> WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text) {
    if (FileExists(files, path)) return false;
    const std::optional<std::string> temporary = TemporaryPath(path, files.CurrentRunStamp());
    if (!temporary) return WriteDirectly(files, path, text);
    if (platform::Status written = WriteTemporary(files, *temporary, path, text); !written.ok()) {
        return written.error();
    }
    if (files.MoveNew(*temporary, path)) return true;
    files.Remove(*temporary);
    return TakenOrCannotCreate(files, path);
}

}  // namespace report
