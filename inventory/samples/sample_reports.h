#pragma once
// Reports of made-up computers, written by the main program's own report
// code, for the benchmark and the picture of the page.
#include <cstddef>
#include <filesystem>
#include <string>

namespace inventory::samples {

// Computer number i: the systems, clocks, memory and disks vary with i.
std::string SampleReport(std::size_t i);
// As the unattended run names it: the computer, "_" and the argument's name.
std::string SampleFileName(std::size_t i);
void WriteSampleReports(const std::filesystem::path& folder, std::size_t count);

}  // namespace inventory::samples
