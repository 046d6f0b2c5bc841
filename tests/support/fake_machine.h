#pragma once
// A whole fake computer in a few lines: its registry, memory, drives,
// network, clock, locale, files, command line and message boxes.
#include <string>

#include "collect/registry_keys.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_services.h"
#include "platform/services.h"

namespace testing_support {

// The program's keys as the fake registry holds them: without the leading backslash.
constexpr const char* HeldKeyPath(const char* path) { return path[0] == '\\' ? path + 1 : path; }
inline constexpr const char* kRootEnumKey = HeldKeyPath(collect::kRootEnumKey);
inline constexpr const char* kComputerNameKey = HeldKeyPath(collect::kComputerNameKey);
inline constexpr const char* kWindowsKey = HeldKeyPath(collect::kWindowsKey);
inline constexpr const char* kWindowsNtKey = HeldKeyPath(collect::kWindowsNtKey);
inline constexpr const char* kProcessorKey = HeldKeyPath(collect::kProcessorKey);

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
    // A Windows 95 computer "PC95" as its setup leaves it without networking:
    // no sockets library at all; no "~MHz", 16 MiB and drive C:.
    void Make95WithoutNetworking();
    // Puts one argument after the program path.
    void SetArgument(const std::string& quotedArgument);
};

}  // namespace testing_support
