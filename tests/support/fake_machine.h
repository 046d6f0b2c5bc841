#pragma once
// A whole fake computer in a few lines: its registry, memory, drives,
// network, clock, locale, files, command line and message boxes.
#include <string>

#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_services.h"
#include "platform/services.h"

namespace testing_support {

inline constexpr char kRootEnumKey[] = "Enum\\Root\\*PNP0C01\\0000";
inline constexpr char kComputerNameKey[] = "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
inline constexpr char kWindowsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";
inline constexpr char kWindowsNtKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion";
inline constexpr char kProcessorKey[] = "Hardware\\Description\\System\\CentralProcessor\\0";

struct FakeMachine {
    platform::fake::FakeRegistry registry;
    platform::fake::FakeMemory memory;
    platform::fake::FakeDrives drives;
    platform::fake::FakeSockets sockets;
    platform::fake::FakeClock clock;
    platform::fake::FakeLocale locale;
    platform::fake::FakeFiles files;
    platform::fake::FakeCommandLine commandLine;
    platform::fake::FakeMessageBoxes boxes;
    platform::Services os{registry, memory, drives, sockets, clock, locale, files, commandLine, boxes};

    // A Windows XP computer "PC7" at 192.168.0.7 with a 2400 MHz Pentium 4,
    // 512 MiB and drives C: and D:.
    void MakeNt();
    // A Windows 98 computer "OLDPC" at 10.0.0.98 with no "~MHz", 64 MiB and drive C:.
    void Make9x();
    // Puts one argument after the program path.
    void SetArgument(const std::string& quotedArgument);
};

}  // namespace testing_support
