// Times velmora-inventory over a folder of generated reports against cat
// over the same files. Prints figures; passes or fails nothing.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "inventory/inventory_reader.h"
#include "inventory/samples/sample_reports.h"
#include "inventory/std_file_system.h"
#include "inventory/tool.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;

template <typename Work>
double BestSeconds(Work work) {
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 100000;
    std::string pattern = (fs::temp_directory_path() / "velmora-inventory-bench-XXXXXX").string();
    if (mkdtemp(&pattern[0]) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;
    const fs::path reports = root / "reports";
    fs::create_directory(reports);

    auto start = Clock::now();
    inventory::samples::WriteSampleReports(reports, count);
    std::printf("generated %zu reports in %.2f s\n", count,
                std::chrono::duration<double>(Clock::now() - start).count());

    const std::string cat = "find '" + reports.string() + "' -name '*.txt' -print0 | xargs -0 cat > /dev/null";
    const double catSeconds = BestSeconds([&] {
        if (std::system(cat.c_str()) != 0) std::fprintf(stderr, "cat failed\n");
    });

    inventory::StdFileSystem files;
    std::size_t read = 0;
    const double readSeconds = BestSeconds([&] {
        read = inventory::ReadInventory(files, {reports}, {}).records.size();
    });
    const std::vector<std::string> arguments = {"--csv", (root / "inventory.csv").string(), "--html",
                                                (root / "inventory.html").string(), reports.string()};
    int status = 0;
    const double runSeconds = BestSeconds([&] {
        std::ostringstream out, err;
        status = inventory::RunInventory(arguments, files, inventory::Console{out, err, false});
    });

    std::printf("best of %d rounds, warm cache:\n", kRounds);
    std::printf("  cat over the files           %7.3f s\n", catSeconds);
    std::printf("  read and parse (%zu rows) %7.3f s  %.2fx cat\n", read, readSeconds, readSeconds / catSeconds);
    std::printf("  whole run, CSV and HTML      %7.3f s  %.2fx cat (exit status %d)\n", runSeconds,
                runSeconds / catSeconds, status);
    std::printf("  CSV %.1f MB, HTML %.1f MB\n", fs::file_size(root / "inventory.csv") / 1e6,
                fs::file_size(root / "inventory.html") / 1e6);

    fs::remove_all(root);
    return 0;
}
