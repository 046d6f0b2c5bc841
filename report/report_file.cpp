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

struct Temporary {
    std::string path;
    std::unique_ptr<platform::OpenFile> file;
};

// A new file under the first of this run's temporary names that is free.
// None where the folder leaves no room for one, or every name is held: by a
// file a killed run left, which is never removed here since it may be a live
// run's on another computer.
std::optional<Temporary> CreateTemporary(platform::Files& files, const std::string& path) {
    const platform::RunStamp stamp = files.CurrentRunStamp();
    for (std::uint32_t attempt = 0; attempt < kTemporaryNames; ++attempt) {
        std::optional<std::string> temporary = TemporaryPath(path, stamp, attempt);
        if (!temporary) return std::nullopt;
        if (auto file = files.CreateNew(*temporary)) return Temporary{std::move(*temporary), std::move(file)};
    }
    return std::nullopt;
}

// Where no temporary can be made: the report is made new under its own
// name, as before there were temporaries, so that such a folder still gets
// one. A run that dies while writing may leave a part.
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
    std::optional<Temporary> temporary = CreateTemporary(files, path);
    // Without a temporary the earlier file could only be replaced by a part.
    if (!temporary) return CannotCreate(path);
    if (platform::Status filled = Fill(files, std::move(temporary->file), temporary->path, text); !filled.ok()) {
        return filled;
    }
    if (!files.Replace(temporary->path, path)) {
        files.Remove(temporary->path);
        return CannotCreate(path);
    }
    return {};
}

platform::Expected<bool> WriteIfAbsent(platform::Files& files, const std::string& path, const std::string& text) {
    if (FileExists(files, path)) return false;
    std::optional<Temporary> temporary = CreateTemporary(files, path);
    if (!temporary) return WriteDirectly(files, path, text);
    if (platform::Status filled = Fill(files, std::move(temporary->file), temporary->path, text); !filled.ok()) {
        return filled.error();
    }
    if (files.MoveNew(temporary->path, path)) return true;
    files.Remove(temporary->path);
    return TakenOrCannotCreate(files, path);
}

}  // namespace report
