// Times velmora-inventory over shares as varied as a real fleet's beside
// the floor of reading the same files, on all the processors this process
// may use and on two. Prints figures; passes or fails nothing.
//   velmora-inventory-bench [--rounds N] [--cold] [--big] [--cpus all|two|both]
//       [--shares DIR | --share FOLDER] [--rows LIST] [--make] [REPORTS:COMPUTERS[:FOLDERS] ...]
// Without sets: 100000:100000 and 100000:1000:100 (100 monthly folders);
// --big adds 1000000:1000000. Shares are made under DIR (default
// /tmp/velmora-inventory-bench) and kept for the next run; --share measures
// a folder as it is (a mounted network share, say). Every row runs as a child
// process; the rows take turns, round after round, and each figure is the
// median of N rounds (default 5). --cold drops the page cache before each
// run (root only). --rows picks rows: list,stat,shared,own,uring,csv,page,changes,cached.
// Exit 3 on a loop's row: it read fewer files than the listing holds.
// --make only makes (or finds) the shares and prints their folders.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "child_run.h"
#include "fleet_shares.h"
#include "read_loops.h"
#include "rounds_table.h"
#ifdef VELMORA_BENCH_IO_URING
#include "uring_loop.h"
#endif

#ifndef VELMORA_INVENTORY_PROGRAM
#error "VELMORA_INVENTORY_PROGRAM comes from the build"
#endif

namespace {

namespace fs = std::filesystem;
using bench::Row;

struct Options {
    int rounds = 5;
    bool cold = false;
    bool makeOnly = false;
    bool all = true;
    bool two = true;
    std::string shares = "/tmp/velmora-inventory-bench";
    std::string share;
    // Only membership counts here: MakeRows keeps the order of its own table, so "csv,list" still
    // measures list first.
    std::vector<std::string> rows = {"list", "stat", "shared", "own", "uring", "csv", "page", "changes", "cached"};
    std::vector<bench::ShareSize> sets;
};

// A file that can't be opened gives an empty line.
std::string FirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Counted in a child, so that this process, whose memory every child
// starts with, holds no listing of a million names.
std::size_t CountReports(const std::string& root) {
    // The count comes back through a pipe because an exit status keeps only eight bits.
    int ends[2];
    if (::pipe(ends) != 0) return 0;
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof all, &all);
    bench::RunChild(all, [&] {
        ::close(ends[0]);
        bench::PathQueue queue;
        bench::ListTree(root, queue);
        std::size_t count = 0;
        std::vector<std::string> paths;
        while (queue.Take(paths)) count += paths.size();
        // These few bytes fit in the pipe's buffer, so the child can end while the parent is still
        // waiting for it and has read nothing yet.
        return ::write(ends[1], &count, sizeof count) == sizeof count ? 0 : 1;
    });
    ::close(ends[1]);
    std::size_t count = 0;
    // With the parent's write end closed, a child that ended without writing gives end of file
    // here instead of an endless wait, and the count becomes 0.
    if (::read(ends[0], &count, sizeof count) != sizeof count) count = 0;
    ::close(ends[0]);
    return count;
}

// Gives each row a closure that runs it on the processors it is handed, then keeps the rows asked
// for. The reports are counted once, so the loop rows are all checked against the same number.
std::vector<Row> MakeRows(const Options& options, const std::string& reports, const fs::path& work) {
    const std::size_t count = CountReports(reports);
    auto loop = [reports, count](bench::Loop kind) {
        // Captured by value because the closures outlive this call. The inner lambda can hold
        // references, since RunChild waits for its child before it returns.
        return [reports, count, kind](const cpu_set_t& cpus) {
            return bench::RunChild(cpus, [&] { return bench::RunLoop(kind, reports) == count ? 0 : 3; });
        };
    };
    auto tool = [reports, work](std::vector<std::string> outputs) {
        // The outputs go between the common options and the folder, so the csv row runs the
        // program with -r --as-of 2030-12-31 --csv FILE and then the reports folder. The fixed
        // date keeps the arguments the same on any day.
        std::vector<std::string> arguments = {VELMORA_INVENTORY_PROGRAM, "-r", "--as-of", "2030-12-31"};
        arguments.insert(arguments.end(), outputs.begin(), outputs.end());
        arguments.push_back(reports);
        return [arguments, work](const cpu_set_t& cpus) {
            return bench::RunProgram(cpus, arguments, (work / "tool.out").string(), (work / "tool.err").string());
        };
    };
    const std::string csv = (work / "inventory.csv").string();
    const std::string html = (work / "inventory.html").string();
    const std::string changes = (work / "changes.csv").string();
    const std::string cache = (work / "reports.cache").string();
    // The work folder serves one share after another, so the previous share's cache has to go.
    // This happens once per share: the cache then lasts through the processor choices and the cold
    // rounds.
    fs::remove(cache);
    std::vector<Row> all = {
        {"list", "list the tree only", loop(bench::Loop::List)},
        {"stat", "list, stat every report", loop(bench::Loop::ListStat)},
        {"shared", "read loop, one table of files", loop(bench::Loop::SharedTable)},
        {"own", "read loop, own tables (floor)", loop(bench::Loop::OwnTables)},
#ifdef VELMORA_BENCH_IO_URING
        {"uring", "read loop, io_uring",
         [reports, count](const cpu_set_t& cpus) {
             return bench::RunChild(cpus, [&] { return bench::RunUringLoop(reports) == count ? 0 : 3; });
         }},
#endif
        {"csv", "tool, CSV only", tool({"--csv", csv})},
        {"page", "tool, CSV + page (default)", tool({"--csv", csv, "--html", html})},
        {"changes", "tool, CSV + page + changes", tool({"--csv", csv, "--html", html, "--changes", changes})},
        // The first round makes the cache; the rounds after read through it.
        {"cached", "tool, CSV + page, --cache", tool({"--csv", csv, "--html", html, "--cache", cache})},
    };
    std::vector<Row> chosen;
    for (Row& row : all) {
        // A key that names no row simply matches nothing, as "uring" does in a build without
        // io_uring.
        if (std::find(options.rows.begin(), options.rows.end(), row.key) != options.rows.end()) {
            chosen.push_back(std::move(row));
        }
    }
    return chosen;
}

// Reads what the latest tool runs left in the work folder. An output that no chosen row writes is
// passed over, and with no outputs nothing is printed. Sizes are in decimal megabytes: 12345678
// bytes print as 12.3 MB.
void PrintOutputs(const fs::path& work) {
    std::string sizes;
    for (const char* name : {"inventory.csv", "inventory.html", "changes.csv"}) {
        std::error_code error;
        const auto size = fs::file_size(work / name, error);
        if (error) continue;
        char figure[64];
        std::snprintf(figure, sizeof figure, "%s%s %.1f MB", sizes.empty() ? "" : ", ", name, size / 1e6);
        sizes += figure;
    }
    if (!sizes.empty())
        std::printf("  outputs: %s; the tool said: %s\n", sizes.c_str(), FirstLine(work / "tool.out").c_str());
}

struct CpuChoice {
    std::string what;
    cpu_set_t cpus;
};

std::vector<CpuChoice> CpuChoices(const Options& options) {
    cpu_set_t own;
    CPU_ZERO(&own);
    sched_getaffinity(0, sizeof own, &own);
    std::vector<CpuChoice> choices;
    const int count = CPU_COUNT(&own);
    if (options.all) choices.push_back({"all " + std::to_string(count) + " CPUs", own});
    // With two processors or fewer this set would be no different from the full one.
    if (options.two && count > 2) {
        CpuChoice two{"", {}};
        CPU_ZERO(&two.cpus);
        std::string listed;
        // Takes the two lowest processors this process may use: from 4, 5 and 8 it picks 4 and 5
        // and lists them as "4,5".
        for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two.cpus) < 2; ++cpu) {
            if (!CPU_ISSET(cpu, &own)) continue;
            CPU_SET(cpu, &two.cpus);
            listed += (listed.empty() ? "" : ",") + std::to_string(cpu);
        }
        two.what = "2 CPUs (" + listed + ", as taskset -c " + listed + ")";
        choices.push_back(two);
    }
    return choices;
}

// For each processor choice the warm rounds come first, because the cold ones empty the page
// cache. The next choice fills the cache again before it measures.
void MeasureShare(const Options& options, const std::string& reports, const fs::path& work) {
    const std::vector<Row> rows = MakeRows(options, reports, work);
    for (const CpuChoice& choice : CpuChoices(options)) {
        // The files in the page cache, as after any earlier reading.
        bench::RunChild(choice.cpus,
                        [&] { return static_cast<int>(bench::RunLoop(bench::Loop::OwnTables, reports) > 0); });
        bench::MeasureRows(rows, choice.cpus, {options.rounds, false}, "own", choice.what);
        PrintOutputs(work);
        if (!options.cold) continue;
        bench::MeasureRows(rows, choice.cpus, {options.rounds, true}, "own", choice.what);
        PrintOutputs(work);
    }
}

// Reads "100000:1000:100" as reports, computers and folders; "100000:1000" leaves folders at 1. A
// zero count of computers or folders, a missing number or anything left over, as in "5:5:5x", is
// refused. size may be partly filled when this returns false.
bool ParseSet(const std::string& text, bench::ShareSize& size) {
    std::istringstream in(text);
    char colon = 0;
    if (!(in >> size.reports >> colon >> size.computers) || colon != ':' || size.computers == 0) return false;
    if (in >> colon) {
        if (colon != ':' || !(in >> size.folders) || size.folders == 0) return false;
    }
    return in.eof() || (in >> std::ws).eof();
}

// "csv,,page" gives an empty word in the middle, which matches no row; an empty list gives no
// words.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> words;
    std::istringstream in(list);
    std::string word;
    while (std::getline(in, word, ',')) words.push_back(word);
    return words;
}

// Returns the exit status, so that main can end with it directly; 2 marks a wrong command line, 1
// a failure later on.
int Usage() {
    std::fprintf(stderr,
                 "usage: velmora-inventory-bench [--rounds N] [--cold] [--big] [--cpus all|two|both]\n"
                 "       [--shares DIR | --share FOLDER] [--rows list,stat,shared,own,uring,csv,page,changes,cached]\n"
                 "       [--make] [REPORTS:COMPUTERS[:FOLDERS] ...]\n");
    return 2;
}

}  // namespace

// Reads the options, then either only makes the shares or measures the --share folder followed by
// each set. The checks for io_uring and for dropping the cache come before any measuring, since
// they change the options that MeasureShare works from.
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each table as it comes
    Options options;
    bool big = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--cold") {
            options.cold = true;
        } else if (argument == "--make") {
            options.makeOnly = true;
        } else if (argument == "--big") {
            big = true;
        } else if (argument == "--rounds" && hasValue) {
            // atoi gives 0 for text without a number, which max raises to one round.
            options.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--cpus" && hasValue) {
            const std::string cpus = argv[++i];
            if (cpus != "all" && cpus != "two" && cpus != "both") return Usage();
            // "both" leaves the two flags set.
            options.all = cpus != "two";
            options.two = cpus != "all";
        } else if (argument == "--shares" && hasValue) {
            options.shares = argv[++i];
        } else if (argument == "--share" && hasValue) {
            options.share = argv[++i];
        } else if (argument == "--rows" && hasValue) {
            options.rows = Split(argv[++i]);
        } else {
            // Whatever is no known option must be a set. An unknown option, or one whose value is
            // missing at the end of the line, also lands here, fails to parse and prints the
            // usage.
            bench::ShareSize size;
            if (!ParseSet(argument, size)) return Usage();
            options.sets.push_back(size);
        }
    }
    // The defaults step in only when neither a set nor --share was given. --big is added
    // afterwards, so alone it makes three sets, and together with --share it is the only one.
    if (options.sets.empty() && options.share.empty()) options.sets = {{100000, 100000, 1}, {100000, 1000, 100}};
    if (big) options.sets.push_back({1000000, 1000000, 1});

    // Standard output carries nothing but the folders, one to a line, so a script can read it;
    // problems go to standard error.
    if (options.makeOnly) {
        for (const bench::ShareSize& size : options.sets) {
            const bench::PreparedShare share = bench::PrepareShare(options.shares, size);
            if (share.reports.empty()) {
                std::fprintf(stderr, "velmora-inventory-bench: %s\n", share.error.c_str());
                return 1;
            }
            std::printf("%s\n", share.reports.c_str());
        }
        return 0;
    }
    std::printf("velmora-inventory-bench: %s; %u CPUs here\n", VELMORA_INVENTORY_PROGRAM, bench::UsableThreads());
#ifdef VELMORA_BENCH_IO_URING
    const std::string noRing = bench::UringUnavailable();
    // An empty answer means the ring can be used. Otherwise its row is dropped before MakeRows
    // sees the list, and the other rows are still measured.
    if (!noRing.empty()) {
        std::printf("io_uring: not measured, %s\n", noRing.c_str());
        options.rows.erase(std::remove(options.rows.begin(), options.rows.end(), "uring"), options.rows.end());
    }
#else
    std::printf("io_uring: not measured, the benchmark was built without liburing (liburing-dev)\n");
#endif
    // DropCaches is called only when --cold was asked for. If it fails, the run goes on with the
    // warm rounds alone.
    if (options.cold && !bench::DropCaches()) {
        std::printf(
            "cold: not measured, the page cache can't be dropped here (needs root and a writable "
            "/proc/sys/vm/drop_caches)\n");
        options.cold = false;
    }
    std::string pattern = (fs::temp_directory_path() / "velmora-inventory-bench-out-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so it needs the string's own buffer, and
    // pattern holds the finished path afterwards.
    if (::mkdtemp(&pattern[0]) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path work = pattern;
    // This folder is read as it stands: PrepareShare is not called, so nothing in it is made or
    // removed here.
    if (!options.share.empty()) {
        std::printf("\n%s\n", options.share.c_str());
        MeasureShare(options, options.share, work);
    }
    for (const bench::ShareSize& size : options.sets) {
        const bench::PreparedShare share = bench::PrepareShare(options.shares, size);
        // One share that can't be made ends the whole run. The tables of the shares before it are
        // already printed, and the work folder is removed first because this return skips the
        // removal at the end.
        if (share.reports.empty()) {
            std::fprintf(stderr, "velmora-inventory-bench: %s\n", share.error.c_str());
            fs::remove_all(work);
            return 1;
        }
        const std::string made =
            share.made ? "made in " + std::to_string(static_cast<int>(share.seconds)) + " s" : "made before";
        std::printf("\n%zu reports of %zu computers in %zu folder(s): %s (%s)\n", size.reports, size.computers,
                    size.folders, share.reports.c_str(), made.c_str());
        MeasureShare(options, share.reports, work);
    }
    fs::remove_all(work);
    return 0;
}
