#include "support/fake_machine.h"

namespace testing_support {

void FakeMachine::MakeNt(FakeMachine& m) {
    m.registry.SetString(kComputerNameKey, "ComputerName", "PC7");
    m.registry.AddKey(kWindowsKey);
    m.registry.SetString(kWindowsNtKey, "ProductName", "Microsoft Windows XP");
    m.registry.SetString(kWindowsNtKey, "CurrentVersion", "5.1");
    m.registry.SetString(kProcessorKey, "VendorIdentifier", "GenuineIntel");
    m.registry.SetString(kProcessorKey, "ProcessorNameString", "      Intel(R) Pentium(R) 4 CPU 2.40GHz");
    m.registry.SetString(kProcessorKey, "Identifier", "x86 Family 15 Model 2 Stepping 7");
    m.registry.SetDword(kProcessorKey, "~MHz", 2400);
    m.memory.totalBytes = 536330240;
    m.drives.capacities = {{3, 80026361856LL}, {4, 40007761920LL}};
    m.sockets.name = "PC7";
    m.sockets.hosts["PC7"] = {{192, 168, 0, 7}, {10, 1, 1, 7}};
}

void FakeMachine::Make9x(FakeMachine& m) {
    m.registry.SetString(kRootEnumKey, "CPU", " Pentium(r) II ");
    m.registry.SetString(kComputerNameKey, "ComputerName", "OLDPC");
    m.registry.SetString(kWindowsKey, "ProductName", "Microsoft Windows 98");
    m.registry.SetString(kWindowsKey, "VersionNumber", "4.10.1998");
    m.registry.SetString(kProcessorKey, "VendorIdentifier", "GenuineIntel");
    m.registry.SetString(kProcessorKey, "Identifier", "x86 Family 6 Model 5 Stepping 2");
    m.registry.SetString(kProcessorKey, "MMXIdentifier", "MMX");
    m.memory.totalBytes = 67108864;
    m.drives.capacities = {{3, 540000000LL}};
    m.sockets.name = "OLDPC";
    m.sockets.hosts["OLDPC"] = {{10, 0, 0, 98}};
}

void FakeMachine::SetArgument(const std::string& quotedArgument) {
    commandLine.line += " " + quotedArgument;
}

}  // namespace testing_support
