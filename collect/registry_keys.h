#pragma once
// The registry keys that the program reads, below HKEY_LOCAL_MACHINE, as the
// accessor opens them.

namespace collect {

// Windows 9x keeps the processor name with the system board.
inline constexpr char kRootEnumKey[] = "\\Enum\\Root\\*PNP0C01\\0000";
inline constexpr char kComputerNameKey[] = "\\SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
// Windows 9x keeps its product name and version in the first, NT in the second.
inline constexpr char kWindowsKey[] = "\\Software\\Microsoft\\Windows\\CurrentVersion";
inline constexpr char kWindowsNtKey[] = "\\Software\\Microsoft\\Windows NT\\CurrentVersion";
inline constexpr char kProcessorKey[] = "\\Hardware\\Description\\System\\CentralProcessor\\0";

}  // namespace collect
