#pragma once
// The operating system's services on Windows, from Windows 95 on.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/win32/scoped_handles.h"

namespace platform::win32 {

class Win32Registry : public Registry {
public:
    bool OpenKey(const std::string& subKey, std::uint32_t access, RegistryKey& key) override;
    long QueryValue(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                    std::uint32_t* size) override;
    void CloseKey(RegistryKey key) override;

private:
    std::vector<ScopedRegistryKey>::iterator Opened(RegistryKey key);

    // Keys handed out and not yet closed, a few at most; whatever is left
    // closes with the registry.
    std::vector<ScopedRegistryKey> openKeys_;
};

class Win32Memory : public Memory {
public:
    std::uint64_t TotalPhysicalBytes() override;
};

class Win32Drives : public Drives {
public:
    std::int64_t Capacity(std::uint8_t driveNumber) override;
};

// Every instance shares one per-process use count of the sockets library,
// which is loaded for the first and freed after the last.
class Win32Sockets : public Sockets {
public:
    SocketsStart Startup() override;
    void Cleanup() override;
    bool HostName(char* buffer, int length) override;
    bool HostAddresses(const std::string& name, std::vector<Ipv4Address>& addresses) override;
};

class Win32Clock : public Clock {
public:
    LocalTime Now() override;
};

class Win32Locale : public Locale {
public:
    char DecimalSeparator() override;
    std::string ShortDate(const LocalTime& time) override;
    std::string LongTime(const LocalTime& time) override;
};

class Win32Files : public Files {
public:
    EntryKind FindEntry(const std::string& path) override;
    std::unique_ptr<OpenFile> CreateNew(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool MoveNew(const std::string& from, const std::string& to) override;
    bool Replace(const std::string& from, const std::string& to) override;
    RunStamp CurrentRunStamp() override;
};

class Win32CommandLine : public CommandLine {
public:
    std::string Text() override;
};

class Win32MessageBoxes : public MessageBoxes {
public:
    // The windows that own the boxes of each BoxOwner; none until set.
    void SetOwners(HWND applicationWindow, HWND mainWindow);
    void Show(BoxOwner owner, const std::string& text, TextOrigin textOrigin, const std::string& title,
              BoxIcon icon) override;

private:
    HWND applicationWindow_ = nullptr;
    HWND mainWindow_ = nullptr;
};

struct Win32Services {
    Win32Services() = default;
    // os refers to the members of this very object.
    Win32Services(const Win32Services&) = delete;
    Win32Services& operator=(const Win32Services&) = delete;

    Win32Registry registry;
    Win32Memory memory;
    Win32Drives drives;
    Win32Sockets sockets;
    Win32Clock clock;
    Win32Locale locale;
    Win32Files files;
    Win32CommandLine commandLine;
    Win32MessageBoxes messageBoxes;
    platform::Services os{registry, memory, drives, sockets, clock, locale, files, commandLine, messageBoxes};
};

}  // namespace platform::win32
