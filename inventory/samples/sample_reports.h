#pragma once
// Reports of made-up computers, written by the main program's own report
// code, for the benchmark and the picture of the page.
#include <cstddef>
#include <filesystem>
#include <string>

namespace inventory::samples {

// Computer number i: the systems, clocks, memory and disks vary with i.
// Round r is the same computer r years earlier, with other memory.
std::string SampleReport(std::size_t i, std::size_t round = 0);
// As the unattended run names it: the computer, "_" and the argument's name.
std::string SampleFileName(std::size_t i);
void WriteSampleReports(const std::filesystem::path& folder, std::size_t count);
// count reports of computers 1..computers, one folder per round ("round-0001",
// ...) as a logon script with a dated template leaves them.
void WriteSampleHistory(const std::filesystem::path& folder, std::size_t count, std::size_t computers);

}  // namespace inventory::samples
