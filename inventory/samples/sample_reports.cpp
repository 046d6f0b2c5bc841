#include "inventory/samples/sample_reports.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "collect/disk_total.h"
#include "collect/memory_total.h"
#include "collect/summary.h"
#include "platform/fake/fake_services.h"
#include "report/report_text.h"
#include "texts/literals.h"

namespace inventory::samples {
namespace {

struct System {
    const char* product;
    const char* version;
};

constexpr System kSystems[] = {
    {"Microsoft Windows 98", "4.10.2222"}, {"Microsoft Windows XP", "5.1"}, {"Microsoft Windows 2000", "5.0"},
    {"Microsoft Windows ME", "4.90.3000"}, {"Microsoft Windows NT", "4.0"},
};

constexpr const char* kProcessors[] = {
    "GenuineIntel Intel(R) Pentium(R) 4 CPU 2.40GHz x86 Family 15 Model 2 Stepping 7",
    "AuthenticAMD AMD Athlon(tm) XP 2000+ x86 Family 6 Model 8 Stepping 1",
    "Intel Pentium(r) II x86 Family 6 Model 5 Stepping 2 c MMX",
    "Intel Celeron(r) x86 Family 6 Model 6 Stepping 0 c MMX",
};

constexpr std::uint64_t kMemoryBytes[] = {67108864, 134217728, 268435456, 536330240, 1073741824, 2147483648};
constexpr std::int64_t kDiskBytes[] = {540000000, 4300000000, 20020000000, 80026361856, 160041885696, 1234000000000};

}  // namespace

std::string SampleFileName(std::size_t i) {
    char name[32];
    std::snprintf(name, sizeof name, "PC%05zu_inv.txt", i);
    return name;
}

std::string SampleReport(std::size_t i, std::size_t round) {
    collect::Summary summary;
    char computer[16];
    std::snprintf(computer, sizeof computer, "PC%05zu", i);
    summary.computerName.SetText(computer);
    const System& system = kSystems[i % std::size(kSystems)];
    summary.system.SetText(std::string(system.product) + texts::kVersionJoin + system.version);
    if (i % 7 == 3) {
        summary.ipAddress.SetText(texts::kNoTcpIp);
    } else {
        summary.ipAddress.SetText("192.168." + std::to_string(i / 250 % 256) + "." + std::to_string(i % 250 + 1));
    }
    summary.processor.SetText(kProcessors[i % std::size(kProcessors)]);
    // Systems without "~MHz" in the registry get the busy loop's rating.
    const bool rated = i % std::size(kSystems) == 0 || i % std::size(kSystems) == 3;
    summary.RegMHz = rated ? 0 : static_cast<std::int32_t>(800 + i % 23 * 100);
    summary.clock.SetText(std::to_string(rated ? 90 + i % 400 : summary.RegMHz));
    summary.memory.SetText(collect::MemoryMegabytes(kMemoryBytes[(i + round) % std::size(kMemoryBytes)]));
    platform::fake::FakeDrives drives;
    drives.capacities = {{3, kDiskBytes[i % std::size(kDiskBytes)]}};
    platform::fake::FakeLocale locale;
    collect::ProbeDisks(drives, locale.DecimalSeparator(), summary);
    platform::LocalTime when{static_cast<std::uint16_t>(2026 - round % 400),
                             static_cast<std::uint16_t>(1 + i % 12),
                             1,
                             static_cast<std::uint16_t>(1 + i % 28),
                             static_cast<std::uint16_t>(8 + i % 10),
                             static_cast<std::uint16_t>(i % 60),
                             7,
                             0};
    return report::BuildReport(summary, when, locale);
}

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteSampleReports(const std::filesystem::path& folder, std::size_t count) {
    for (std::size_t i = 1; i <= count; ++i) WriteFile(folder / SampleFileName(i), SampleReport(i));
}

void WriteSampleHistory(const std::filesystem::path& folder, std::size_t count, std::size_t computers) {
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t round = n / computers;
        const std::size_t computer = n % computers + 1;
        char name[32];
        std::snprintf(name, sizeof name, "round-%04zu", round + 1);
        if (computer == 1) std::filesystem::create_directories(folder / name);
        WriteFile(folder / name / SampleFileName(computer), SampleReport(computer, round));
    }
}

}  // namespace inventory::samples
