#pragma once
// Small working models of the operating system's services for the tests:
// each keeps the state a test sets and answers like the real service.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/memory.h"
#include "platform/message_box.h"
#include "platform/sockets.h"

namespace platform::fake {

class FakeMemory : public Memory {
public:
    std::uint64_t totalBytes = 0;
    std::uint64_t TotalPhysicalBytes() override { return totalBytes; }
};

class FakeDrives : public Drives {
public:
    std::map<std::uint8_t, std::int64_t> capacities;  // drives not listed can't be queried
    std::vector<std::uint8_t> queried;
    std::int64_t Capacity(std::uint8_t driveNumber) override;
};

class FakeSockets : public Sockets {
public:
    // false: a system without any sockets library, as Windows 95 is without networking.
    bool libraryInstalled = true;
    bool startupWorks = true;
    bool hostNameWorks = true;
    std::string name = "pc7";
    std::map<std::string, std::vector<Ipv4Address>> hosts;  // resolvable names
    int users = 0;
    std::vector<std::string> lookedUp;

    SocketsStart Startup() override;
    void Cleanup() override;
    bool HostName(char* buffer, int length) override;
    bool HostAddresses(const std::string& hostName, std::vector<Ipv4Address>& addresses) override;
};

class FakeClock : public Clock {
public:
    LocalTime time{2026, 12, 4, 31, 9, 5, 7, 0};
    void Set(std::uint16_t hour, std::uint16_t minute, std::uint16_t second, std::uint16_t milliseconds);
    // Moves the time on, within the day; wraps past midnight to the next day.
    void AdvanceMs(std::uint32_t ms);
    std::uint64_t MsSinceStart() const { return elapsedMs_; }
    LocalTime Now() override { return time; }

private:
    std::uint64_t elapsedMs_ = 0;
};

// Formats with Windows picture strings (d dd M MM yy yyyy, H HH h hh m mm s ss tt).
class FakeLocale : public Locale {
public:
    char separator = ',';
    std::string shortDatePicture = "dd.MM.yyyy";
    std::string longTimePicture = "H:mm:ss";
    char DecimalSeparator() override { return separator; }
    std::string ShortDate(const LocalTime& time) override;
    std::string LongTime(const LocalTime& time) override;
};

// Files by case-insensitive path, each remembering whether its bytes were
// flushed since they last changed. Directories and faults are set by the test;
// no path longer than kLongestPath can be created or moved to.
class FakeFiles : public Files {
public:
    struct Entry {
        EntryKind kind = EntryKind::File;
        std::string bytes;
        bool flushed = true;
    };
    void AddDirectory(const std::string& path);
    void AddFile(const std::string& path, std::string bytes);
    // No file can be created in folder (a path up to and with its last "\").
    void RefuseCreatesIn(const std::string& folder);
    // Every file created afterwards stores at most this many bytes in all.
    void LimitSpace(std::uint32_t bytes) { spaceLeft_ = bytes; }
    bool flushFails = false;
    bool closeFails = false;
    bool moveFails = false;  // both moveNew and replace
    // Called with the target at the start of every move, and with the path at
    // the start of every create: another run that gets there first.
    std::function<void(const std::string&)> beforeMove;
    std::function<void(const std::string&)> beforeCreate;
    RunStamp stamp{0x1f4, 0x2a};
    // The bytes of every file that was not flushed since it changed are lost,
    // its name stays: what a power cut does to data that was still cached.
    void PowerCut();

    const Entry* Find(const std::string& path) const;
    std::size_t Count() const { return entries_.size(); }
    std::vector<std::string> Paths() const;  // lower case, sorted
    int OpenCount() const { return openFiles_; }

    EntryKind FindEntry(const std::string& path) override;
    std::unique_ptr<OpenFile> CreateNew(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool MoveNew(const std::string& from, const std::string& to) override;
    bool Replace(const std::string& from, const std::string& to) override;
    RunStamp CurrentRunStamp() override { return stamp; }

private:
    class File;
    bool Move(const std::string& from, const std::string& to, bool replacing);
    std::map<std::string, Entry> entries_;
    std::set<std::string> refusingFolders_;
    std::uint64_t spaceLeft_ = UINT64_MAX;
    int openFiles_ = 0;
};

class FakeCommandLine : public CommandLine {
public:
    std::string line = "\"C:\\Program Files\\Velmora\\velmora.exe\"";
    std::string Text() override { return line; }
};

class FakeMessageBoxes : public MessageBoxes {
public:
    struct Box {
        BoxOwner owner;
        std::string text;
        TextOrigin textOrigin;
        std::string title;
        BoxIcon icon;
    };
    std::vector<Box> shown;
    void Show(BoxOwner owner, const std::string& text, TextOrigin textOrigin, const std::string& title,
              BoxIcon icon) override {
        shown.push_back(Box{owner, text, textOrigin, title, icon});
    }
};

}  // namespace platform::fake
