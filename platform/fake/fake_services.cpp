/*
 * Stands in for drives, sockets, clock, locale and files with state held in memory. Each call
 * answers from maps and switches set beforehand, and some calls also record what was asked. The
 * files are the largest part: FakeFiles owns the entries by lower-case path, File objects write
 * into them, and a flushed mark on each entry decides what PowerCut leaves.
 */
#include "platform/fake/fake_services.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/fake/lower_case.h"

namespace platform::fake {

namespace {

// Pads but never cuts: 7 at width 2 gives "07", while 12 at width 1 stays "12".
std::string Padded(unsigned value, std::size_t width) {
    std::string text = std::to_string(value);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Expands a Windows date or time picture: runs of one letter are one field.
std::string ExpandPicture(const std::string& picture, const LocalTime& t) {
    std::string out;
    for (std::size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        // The run's length sets the field's width: at 9:05 "H:mm" gives "9:05" and "HH:mm" gives
        // "09:05".
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const unsigned hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
        switch (c) {
            case 'd': out += Padded(t.day, run); break;
            case 'M': out += Padded(t.month, run); break;
            case 'y': out += run >= 4 ? Padded(t.year, 4) : Padded(t.year % 100, 2); break;
            case 'H': out += Padded(t.hour, run); break;
            case 'h': out += Padded(hour12, run); break;
            case 'm': out += Padded(t.minute, run); break;
            case 's': out += Padded(t.second, run); break;
            // A single t keeps only the first letter, "A" or "P".
            case 't': out += (t.hour < 12 ? std::string("AM") : std::string("PM")).substr(0, run); break;
            // Separators and unknown letters are copied as they stand, the whole run at once.
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace

std::int64_t FakeDrives::Capacity(std::uint8_t driveNumber) {
    // Recorded before the lookup, so drives without a capacity are listed too.
    queried.push_back(driveNumber);
    const auto found = capacities.find(driveNumber);
    return found == capacities.end() ? -1 : found->second;
}

SocketsStart FakeSockets::Startup() {
    if (!libraryInstalled) return SocketsStart::NoLibrary;
    if (!startupWorks) return SocketsStart::Failed;
    // Only a successful start counts, so users returns to its earlier value when each one is
    // paired with a Cleanup.
    ++users;
    return SocketsStart::Started;
}

void FakeSockets::Cleanup() { --users; }

bool FakeSockets::HostName(char* buffer, int length) {
    if (!hostNameWorks) return false;
    // The buffer must hold the ending zero as well: a name of 4 characters needs a length of at
    // least 5.
    if (static_cast<int>(name.size()) >= length) return false;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return true;
}

bool FakeSockets::HostAddresses(const std::string& hostName, std::vector<Ipv4Address>& addresses) {
    // Names that aren't found are recorded too; addresses is left alone for them.
    lookedUp.push_back(hostName);
    const auto found = hosts.find(hostName);
    if (found == hosts.end()) return false;
    addresses = found->second;
    return true;
}

void FakeClock::Set(std::uint16_t hour, std::uint16_t minute, std::uint16_t second, std::uint16_t milliseconds) {
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    time.milliseconds = milliseconds;
}

void FakeClock::AdvanceMs(std::uint32_t ms) {
    elapsedMs_ += ms;
    // Turns the time of day into milliseconds, adds the step and splits the sum again.
    // 23:59:59.500 plus 1000 ms makes 86400500: one day over and 500 ms left, so 00:00:00.500 on
    // the next day.
    std::uint64_t ofDay = ((time.hour * 60ULL + time.minute) * 60 + time.second) * 1000 + time.milliseconds + ms;
    const std::uint64_t days = ofDay / 86400000;
    ofDay %= 86400000;
    time.day = static_cast<std::uint16_t>(time.day + days);
    time.milliseconds = static_cast<std::uint16_t>(ofDay % 1000);
    time.second = static_cast<std::uint16_t>(ofDay / 1000 % 60);
    time.minute = static_cast<std::uint16_t>(ofDay / 60000 % 60);
    time.hour = static_cast<std::uint16_t>(ofDay / 3600000);
}

std::string FakeLocale::ShortDate(const LocalTime& time) { return ExpandPicture(shortDatePicture, time); }
std::string FakeLocale::LongTime(const LocalTime& time) { return ExpandPicture(longTimePicture, time); }

// Holds the entry's key rather than a pointer to it and looks the entry up at each call. It refers
// to the FakeFiles that made it, which must outlive it, and keeps that object's count of open
// files.
class FakeFiles::File : public OpenFile {
public:
    File(FakeFiles& files, std::string key) : files_(files), key_(std::move(key)) { ++files_.openFiles_; }
    ~File() override {
        // Close has already lowered the count for a file that was closed.
        if (open_) --files_.openFiles_;
    }
    std::uint32_t Write(const char* data, std::uint32_t size) override {
        // A full disk gives a short write, not an error: with 3 bytes left, a write of 10 stores 3
        // and returns 3.
        const auto stored = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, files_.spaceLeft_));
        files_.spaceLeft_ -= stored;
        Entry& entry = files_.entries_[key_];
        entry.bytes.append(data, stored);
        // One write after a flush puts the whole file at risk again, not just the new bytes.
        entry.flushed = false;
        return stored;
    }
    bool Flush() override {
        // A failed flush leaves the mark as it was, so unflushed bytes are still lost in a
        // PowerCut.
        if (files_.flushFails) return false;
        files_.entries_[key_].flushed = true;
        return true;
    }
    bool Close() override {
        open_ = false;
        --files_.openFiles_;
        // The file counts as closed even when the call reports failure.
        return !files_.closeFails;
    }

private:
    FakeFiles& files_;
    std::string key_;
    bool open_ = true;
};

void FakeFiles::AddDirectory(const std::string& path) {
    // Entries set up directly start as flushed, so a PowerCut leaves them as they are.
    entries_[LowerCase(path)] = Entry{EntryKind::Directory, {}, true};
}
void FakeFiles::AddFile(const std::string& path, std::string bytes) {
    entries_[LowerCase(path)] = Entry{EntryKind::File, std::move(bytes), true};
}
void FakeFiles::RefuseCreatesIn(const std::string& folder) { refusingFolders_.insert(LowerCase(folder)); }

void FakeFiles::PowerCut() {
    for (auto& [path, entry] : entries_) {
        // An unflushed file keeps its name but loses all its bytes, those flushed earlier
        // included.
        if (!entry.flushed) entry = Entry{entry.kind, {}, true};
    }
}

const FakeFiles::Entry* FakeFiles::Find(const std::string& path) const {
    const auto found = entries_.find(LowerCase(path));
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> FakeFiles::Paths() const {
    std::vector<std::string> paths;
    // The keys are in lower case, so these may differ in case from the paths given.
    for (const auto& [path, entry] : entries_) paths.push_back(path);
    return paths;
}

EntryKind FakeFiles::FindEntry(const std::string& path) {
    const Entry* entry = Find(path);
    return entry ? entry->kind : EntryKind::None;
}

std::unique_ptr<OpenFile> FakeFiles::CreateNew(const std::string& path) {
    // Runs ahead of the checks, so what it changes counts: a file it adds at this path makes the
    // create fail.
    if (beforeCreate) beforeCreate(path);
    if (path.size() > kLongestPath) return nullptr;
    const std::string key = LowerCase(path);
    // The folder part keeps its last backslash, so RefuseCreatesIn must be given "C:\Logs\" to
    // match "c:\logs\a.txt".
    if (refusingFolders_.count(key.substr(0, key.find_last_of('\\') + 1))) return nullptr;
    // A directory of that name blocks the create just as a file does.
    if (entries_.count(key)) return nullptr;
    entries_[key] = Entry{EntryKind::File, {}, true};
    return std::make_unique<File>(*this, key);
}

bool FakeFiles::Remove(const std::string& path) {
    const auto found = entries_.find(LowerCase(path));
    // Directories are never removed here.
    if (found == entries_.end() || found->second.kind != EntryKind::File) return false;
    entries_.erase(found);
    return true;
}

bool FakeFiles::Move(const std::string& from, const std::string& to, bool replacing) {
    if (beforeMove) beforeMove(to);
    if (moveFails || to.size() > kLongestPath) return false;
    const auto source = entries_.find(LowerCase(from));
    if (source == entries_.end() || source->second.kind != EntryKind::File) return false;
    const auto target = entries_.find(LowerCase(to));
    // MoveNew fails on any existing target; Replace gives way only to a directory.
    if (target != entries_.end() && (!replacing || target->second.kind != EntryKind::File)) return false;
    // The flushed mark travels with the bytes. A file moved over another before its flush is
    // therefore empty after a PowerCut, and the replaced content is gone as well.
    Entry moved = std::move(source->second);
    entries_.erase(source);
    entries_[LowerCase(to)] = std::move(moved);
    return true;
}

bool FakeFiles::MoveNew(const std::string& from, const std::string& to) { return Move(from, to, false); }
bool FakeFiles::Replace(const std::string& from, const std::string& to) { return Move(from, to, true); }

}  // namespace platform::fake
