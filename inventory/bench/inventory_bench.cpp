// Times velmora-inventory over shares of generated reports against a read
// loop (list the tree, open, read and close every file) on one thread and
// on as many threads as the tool uses, over the same files; prints the
// tool's peak memory too; the many-thread loop also with a table of open
// files for each thread, as the tool's threads have. Prints figures; passes
// or fails nothing.
//   velmora-inventory-bench [--cold] [REPORTS:COMPUTERS ...]
// Without sets: 100000:100000, 100000:1000 (100 folders), 1000000:1000000.
// --cold also times the many-thread loop and the tool with the page cache
// dropped before each round (root only).
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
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

constexpr int kRounds = 5;
constexpr int kColdRounds = 3;  // each reads every file from the disk

double Median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

bool DropCaches() {
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return static_cast<bool>(drop);
}

// Paths handed from the thread that lists to the threads that read, a few
// hundred at a time, as the tool does.
class PathQueue {
public:
    void Put(std::vector<std::string> paths) {
        const std::lock_guard<std::mutex> hold(lock_);
        batches_.push_back(std::move(paths));
        ready_.notify_one();
    }
    void Close() {
        const std::lock_guard<std::mutex> hold(lock_);
        closed_ = true;
        ready_.notify_all();
    }
    bool Take(std::vector<std::string>& paths) {
        std::unique_lock<std::mutex> hold(lock_);
        ready_.wait(hold, [&] { return closed_ || !batches_.empty(); });
        if (batches_.empty()) return false;
        paths = std::move(batches_.front());
        batches_.pop_front();
        return true;
    }

private:
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<std::vector<std::string>> batches_;
    bool closed_ = false;
};

void List(const std::string& folder, std::vector<std::string>& batch, PathQueue& queue) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (entry->d_type == DT_DIR) {
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) subfolders.push_back(folder + "/" + name);
            continue;
        }
        const std::size_t length = std::strlen(name);
        if (length <= 4 || std::strcmp(name + length - 4, ".txt") != 0) continue;
        batch.push_back(folder + "/" + name);
        if (batch.size() == 512) {
            queue.Put(std::move(batch));
            batch.clear();
        }
    }
    ::closedir(dir);
    for (const std::string& subfolder : subfolders) List(subfolder, batch, queue);
}

// Linux keeps one table of open files for all threads of a process, and
// every open and close takes its lock; a thread may take a table of its own.
enum class FileTables { Shared, OwnPerThread };

// What any reader must do: list the tree and read each file whole.
void ReadLoop(const fs::path& root, unsigned threads, FileTables tables) {
    PathQueue queue;
    auto read = [&] {
        if (tables == FileTables::OwnPerThread) ::unshare(CLONE_FILES);
        char buffer[64 * 1024];
        std::vector<std::string> paths;
        while (queue.Take(paths)) {
            for (const std::string& path : paths) {
                const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) continue;
                while (::read(fd, buffer, sizeof buffer) > 0) {}
                ::close(fd);
            }
        }
    };
    std::vector<std::thread> readers;
    for (unsigned t = 1; t < threads; ++t) readers.emplace_back(read);
    std::vector<std::string> batch;
    List(root.string(), batch, queue);
    queue.Put(std::move(batch));
    queue.Close();
    read();
    for (std::thread& reader : readers) reader.join();
}

struct ChildRun {
    int status = -1;
    double seconds = 0;
    long peakKiB = 0;
};

ChildRun Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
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
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

struct Timed {
    double seconds = 0;
    long peakKiB = 0;
    int status = 0;
};

template <typename Work>
Timed Rounds(bool cold, Work work) {
    std::vector<double> seconds;
    Timed timed;
    for (int round = 0; round < (cold ? kColdRounds : kRounds); ++round) {
        // Nothing of the last round's writing is left for this one to wait for.
        if (cold) {
            DropCaches();
        } else {
            ::sync();
        }
        const Timed one = work();
        seconds.push_back(one.seconds);
        timed.peakKiB = std::max(timed.peakKiB, one.peakKiB);
        timed.status = std::max(timed.status, one.status);
    }
    timed.seconds = Median(seconds);
    return timed;
}

Timed LoopTimed(const fs::path& root, unsigned threads, FileTables tables = FileTables::Shared) {
    const auto start = Clock::now();
    ReadLoop(root, threads, tables);
    return Timed{std::chrono::duration<double>(Clock::now() - start).count(), 0, 0};
}

Timed ToolTimed(const std::vector<std::string>& arguments) {
    const ChildRun run = Run(arguments);
    return Timed{run.seconds, run.peakKiB, run.status};
}

void Line(const char* what, const Timed& timed, double baseline) {
    std::printf("  %-34s %7.3f s  %5.2fx", what, timed.seconds, timed.seconds / baseline);
    if (timed.peakKiB > 0) std::printf("  peak %6.1f MB  exit %d", timed.peakKiB / 1024.0, timed.status);
    std::printf("\n");
}

void Measure(const fs::path& work, std::size_t count, std::size_t computers, bool cold) {
    const fs::path reports = work / "reports";
    fs::remove_all(reports);
    fs::create_directory(reports);
    const auto start = Clock::now();
    inventory::samples::WriteSampleHistory(reports, count, computers);
    ::sync();  // so that the disk is not busy writing the reports while they are timed
    const std::size_t folders = (count + computers - 1) / computers;
    std::printf("\n%zu reports of %zu computers in %zu folder(s) (made in %.1f s)\n", count, computers, folders,
                std::chrono::duration<double>(Clock::now() - start).count());

    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const std::string csv = (work / "inventory.csv").string();
    const std::string html = (work / "inventory.html").string();
    const std::vector<std::string> both = {
        VELMORA_INVENTORY_PROGRAM, "-r", "--as-of", "2027-01-01", "--csv", csv, "--html", html, reports.string()};
    const std::vector<std::string> csvOnly = {VELMORA_INVENTORY_PROGRAM, "-r", "--as-of", "2027-01-01", "--csv", csv,
                                              reports.string()};

    LoopTimed(reports, threads);  // the files in the page cache
    const Timed one = Rounds(false, [&] { return LoopTimed(reports, 1); });
    const Timed many = Rounds(false, [&] { return LoopTimed(reports, threads); });
    const Timed own = Rounds(false, [&] { return LoopTimed(reports, threads, FileTables::OwnPerThread); });
    const Timed toolCsv = Rounds(false, [&] { return ToolTimed(csvOnly); });
    const Timed toolBoth = Rounds(false, [&] { return ToolTimed(both); });
    std::printf(" warm cache, %u threads, median of %d rounds:\n", threads, kRounds);
    Line("read loop, 1 thread", one, many.seconds);
    Line("read loop, many threads (baseline)", many, many.seconds);
    Line("read loop, own file table a thread", own, many.seconds);
    Line("velmora-inventory --csv", toolCsv, many.seconds);
    Line("velmora-inventory --csv --html", toolBoth, many.seconds);
    std::printf("  CSV %.1f MB, page %.1f MB\n", fs::file_size(csv) / 1e6, fs::file_size(html) / 1e6);
    if (!cold) return;
    if (!DropCaches()) {
        std::printf(" cold cache: not measured, the page cache could not be dropped (root only)\n");
        return;
    }
    const Timed coldMany = Rounds(true, [&] { return LoopTimed(reports, threads); });
    const Timed coldOwn = Rounds(true, [&] { return LoopTimed(reports, threads, FileTables::OwnPerThread); });
    const Timed coldCsv = Rounds(true, [&] { return ToolTimed(csvOnly); });
    const Timed coldBoth = Rounds(true, [&] { return ToolTimed(both); });
    std::printf(" cold cache (dropped before each round), median of %d rounds:\n", kColdRounds);
    Line("read loop, many threads (baseline)", coldMany, coldMany.seconds);
    Line("read loop, own file table a thread", coldOwn, coldMany.seconds);
    Line("velmora-inventory --csv", coldCsv, coldMany.seconds);
    Line("velmora-inventory --csv --html", coldBoth, coldMany.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each set's figures as they come
    bool cold = false;
    std::vector<std::pair<std::size_t, std::size_t>> sets;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--cold") {
            cold = true;
            continue;
        }
        const std::size_t colon = argument.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "usage: velmora-inventory-bench [--cold] [REPORTS:COMPUTERS ...]\n");
            return 2;
        }
        sets.emplace_back(std::stoul(argument.substr(0, colon)), std::stoul(argument.substr(colon + 1)));
    }
    if (sets.empty()) sets = {{100000, 100000}, {100000, 1000}, {1000000, 1000000}};

    std::string pattern = (fs::temp_directory_path() / "velmora-inventory-bench-XXXXXX").string();
    if (mkdtemp(&pattern[0]) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path work = pattern;
    for (const auto& [count, computers] : sets) Measure(work, count, computers, cold);
    fs::remove_all(work);
    return 0;
}
