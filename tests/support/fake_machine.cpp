/*
 * Each Make method fills the fakes with one computer's state, and SetArgument extends its command
 * line. Nothing is cleared first, so call one Make method on a fresh FakeMachine: after
 * Make95WithoutNetworking, for example, the sockets library would stay missing.
 */
#include "support/fake_machine.h"

namespace testing_support {

void FakeMachine::MakeNt() {
    registry.SetString(kComputerNameKey, "ComputerName", "PC7");
    // The key exists but gets no values here; the product name and version go under kWindowsNtKey
    // instead.
    registry.AddKey(kWindowsKey);
    registry.SetString(kWindowsNtKey, "ProductName", "Microsoft Windows XP");
    registry.SetString(kWindowsNtKey, "CurrentVersion", "5.1");
    registry.SetString(kProcessorKey, "VendorIdentifier", "GenuineIntel");
    registry.SetString(kProcessorKey, "ProcessorNameString", "      Intel(R) Pentium(R) 4 CPU 2.40GHz");
    registry.SetString(kProcessorKey, "Identifier", "x86 Family 15 Model 2 Stepping 7");
    registry.SetDword(kProcessorKey, "~MHz", 2400);
    // 528 KiB short of 512 MiB, so dividing down to whole MiB gives 511.
    memory.totalBytes = 536330240;
    // Drives are numbered from A: as 1, so 3 is C: and 4 is D:.
    drives.capacities = {{3, 80026361856LL}, {4, 40007761920LL}};
    sockets.name = "PC7";
    sockets.hosts["PC7"] = {{192, 168, 0, 7}, {10, 1, 1, 7}};
}

void FakeMachine::Make9x() {
    // The spaces around the name are part of the value.
    registry.SetString(kRootEnumKey, "CPU", " Pentium(r) II ");
    registry.SetString(kComputerNameKey, "ComputerName", "OLDPC");
    registry.SetString(kWindowsKey, "ProductName", "Microsoft Windows 98");
    registry.SetString(kWindowsKey, "VersionNumber", "4.10.1998");
    registry.SetString(kProcessorKey, "VendorIdentifier", "GenuineIntel");
    registry.SetString(kProcessorKey, "Identifier", "x86 Family 6 Model 5 Stepping 2");
    registry.SetString(kProcessorKey, "MMXIdentifier", "MMX");
    memory.totalBytes = 67108864;
    drives.capacities = {{3, 540000000LL}};
    sockets.name = "OLDPC";
    sockets.hosts["OLDPC"] = {{10, 0, 0, 98}};
}

void FakeMachine::Make95WithoutNetworking() {
    registry.SetString(kRootEnumKey, "CPU", "Pentium(r)");
    registry.SetString(kComputerNameKey, "ComputerName", "PC95");
    registry.SetString(kWindowsKey, "ProductName", "Microsoft Windows 95");
    registry.SetString(kWindowsKey, "VersionNumber", "4.00.950");
    registry.SetString(kProcessorKey, "VendorIdentifier", "GenuineIntel");
    registry.SetString(kProcessorKey, "Identifier", "x86 Family 5 Model 2 Stepping 12");
    memory.totalBytes = 16777216;
    drives.capacities = {{3, 1082130432LL}};
    // No host name or addresses are set, as there is no library to ask.
    sockets.libraryInstalled = false;
}

// Adds the separating space but no quotes, so the caller includes them; a second call appends
// another argument.
void FakeMachine::SetArgument(const std::string& quotedArgument) { commandLine.line += " " + quotedArgument; }

}  // namespace testing_support
