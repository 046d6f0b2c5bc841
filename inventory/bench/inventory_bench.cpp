// Times velmora-inventory over a share of generated reports against cat, a
// read loop on one thread and a read loop on as many threads as the tool
// uses, over the same files; prints the tool's peak memory too. Prints
// figures; passes or fails nothing.
//   velmora-inventory-bench [REPORTS [COMPUTERS]]   (default 100000 100000)
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "inventory/samples/sample_reports.h"

#ifndef VELMORA_INVENTORY_PROGRAM
#error "VELMORA_INVENTORY_PROGRAM comes from the build"
#endif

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

// Every report's path, listed once before the loops are timed.
std::vector<std::string> ReportPaths(const fs::path& root) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".txt") paths.push_back(entry.path().string());
    }
    return paths;
}

// Listing each folder and reading each file whole: what any reader must do.
std::size_t ReadLoop(const std::vector<std::string>& paths, unsigned threads) {
    std::atomic<std::size_t> next{0}, bytes{0};
    auto work = [&] {
        char buffer[64 * 1024];
        std::size_t mine = 0;
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            const int fd = ::open(paths[i].c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) mine += static_cast<std::size_t>(got);
            ::close(fd);
        }
        bytes += mine;
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& thread : pool) thread.join();
    return bytes;
}

struct ChildRun {
    int status = -1;
    long peakKiB = 0;
};

ChildRun Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ChildRun run;
    struct rusage usage {};
    int status = 0;
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakKiB = usage.ru_maxrss;
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::stoul(argv[1]) : 100000;
    const std::size_t computers = argc > 2 ? std::stoul(argv[2]) : count;
    std::string pattern = (fs::temp_directory_path() / "velmora-inventory-bench-XXXXXX").string();
    if (mkdtemp(&pattern[0]) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;
    const fs::path reports = root / "reports";
    fs::create_directory(reports);

    auto start = Clock::now();
    inventory::samples::WriteSampleHistory(reports, count, computers);
    std::printf("generated %zu reports of %zu computers in %.2f s\n", count, computers,
                std::chrono::duration<double>(Clock::now() - start).count());

    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const std::vector<std::string> paths = ReportPaths(reports);
    const std::string cat = "find '" + reports.string() + "' -name '*.txt' -print0 | xargs -0 cat > /dev/null";
    const double catSeconds = BestSeconds([&] {
        if (std::system(cat.c_str()) != 0) std::fprintf(stderr, "cat failed\n");
    });
    const double oneSeconds = BestSeconds([&] { ReadLoop(paths, 1); });
    const double manySeconds = BestSeconds([&] { ReadLoop(paths, threads); });

    const std::vector<std::string> arguments = {VELMORA_INVENTORY_PROGRAM,
                                                "-r",
                                                "--as-of",
                                                "2027-01-01",
                                                "--csv",
                                                (root / "inventory.csv").string(),
                                                "--html",
                                                (root / "inventory.html").string(),
                                                reports.string()};
    ChildRun run;
    long peakKiB = 0;
    const double toolSeconds = BestSeconds([&] {
        run = Run(arguments);
        peakKiB = std::max(peakKiB, run.peakKiB);
    });

    std::printf("best of %d rounds, warm cache, %u threads:\n", kRounds, threads);
    std::printf("  cat over the files               %8.3f s  %5.2fx\n", catSeconds, catSeconds / manySeconds);
    std::printf("  read loop, 1 thread              %8.3f s  %5.2fx\n", oneSeconds, oneSeconds / manySeconds);
    std::printf("  read loop, %2u threads (baseline) %8.3f s  %5.2fx\n", threads, manySeconds, 1.0);
    std::printf("  velmora-inventory -r, both files %8.3f s  %5.2fx (exit status %d)\n", toolSeconds,
                toolSeconds / manySeconds, run.status);
    std::printf("  peak memory of velmora-inventory %8.1f MB\n", peakKiB / 1024.0);
    std::printf("  CSV %.1f MB, HTML %.1f MB\n", fs::file_size(root / "inventory.csv") / 1e6,
                fs::file_size(root / "inventory.html") / 1e6);

    fs::remove_all(root);
    return 0;
}
