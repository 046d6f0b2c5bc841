// The tool itself, run as a process of its own, over what a hostile user can
// make of a share: a folder swapped for a link to somewhere else while the
// walk goes on, again and again, and a chain of folders as deep as a path
// can name.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "report_lines.h"
#include "temp_folder.h"
#include "texts/literals.h"

#ifndef VELMORA_INVENTORY_PROGRAM
#error "VELMORA_INVENTORY_PROGRAM comes from the build"
#endif

namespace {

namespace fs = std::filesystem;
using inventory::testing::TempFolder;

std::string ReportOf(const std::string& computer) {
    std::vector<std::string> lines = inventory::testing::TypicalLines();
    lines[2] = texts::kReportComputer + computer;
    return inventory::testing::Joined(lines);
}

struct ToolRun {
    bool ended = false;  // else killed when its time was up
    int status = -1;
    std::string out;
    std::string err;
    long peakKilobytes = 0;
};

// The tool with the arguments, its output and errors in files of the folder
// given, with at most that many descriptors open if any limit is given.
ToolRun RunTool(const fs::path& work, const std::vector<std::string>& arguments, int seconds, rlim_t descriptors = 0) {
    const fs::path out = work / "run.out", err = work / "run.err";
    const pid_t child = fork();
    if (child == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(126);
        const rlimit limit{descriptors, descriptors};
        if (descriptors > 0 && setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(126);
        // Built with AddressSanitizer, the tool would keep what it frees for a
        // while, which its peak memory would count as the run's.
        const char* asan = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":quarantine_size_mb=0").c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(VELMORA_INVENTORY_PROGRAM)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ToolRun run;
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    const timespec pause{0, 5'000'000};
    for (int waited = 0; waited < seconds * 200; ++waited) {
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            run.ended = true;
            break;
        }
        nanosleep(&pause, nullptr);
    }
    if (!run.ended) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKilobytes = usage.ru_maxrss;
    std::ifstream outIn(out, std::ios::binary), errIn(err, std::ios::binary);
    run.out.assign(std::istreambuf_iterator<char>(outIn), {});
    run.err.assign(std::istreambuf_iterator<char>(errIn), {});
    return run;
}

// A process that swaps two names of a folder for as long as it lives, as a
// user other than the one who runs the tool: nobody, when the tests run as
// root; else the user the tests run as, who then is the hostile one.
class Swapper {
public:
    Swapper(int folder, const char* first, const char* second) {
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
        const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
        const bool root = geteuid() == 0;
        pid_ = fork();
        if (pid_ != 0) return;
        if (root && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || getuid() == 0)) _exit(1);
        while (true) renameat2(folder, first, folder, second, RENAME_EXCHANGE);
    }
    ~Swapper() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// share/sub, a folder of reports, and share/link, a link to a folder
// outside the share that only root may read, with reports of the same names
// but of other computers, trade names all the time while the tool walks the
// share again and again. It reads only what the share holds: no report from
// outside, not even a look into that folder.
TEST(InventoryWalk, AFolderSwappedForALinkWhileTheToolWalksLeadsNowhereOutside) {
    constexpr int kRuns = 200;
    constexpr int kReports = 20;
    TempFolder temp;
    const fs::path share = temp.path() / "share", outside = temp.path() / "outside";
    for (int i = 0; i < kReports; ++i) {
        const std::string name = "PC" + std::to_string(i) + ".txt";
        temp.Write("share/sub/" + name, ReportOf("INSIDE" + std::to_string(i)));
        temp.Write("outside/" + name, ReportOf("OUTSIDE" + std::to_string(i)));
        ASSERT_EQ(chmod((outside / name).c_str(), 0600), 0);
    }
    ASSERT_EQ(chmod(outside.c_str(), 0700), 0);
    fs::create_directory_symlink(outside, share / "link");
    fs::create_directory(temp.path() / "out");
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
        for (const fs::path& owned : {share, share / "sub"}) ASSERT_EQ(chown(owned.c_str(), uid, uid), 0);
    }
    const Descriptor folder(open(share.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_GE(folder.get(), 0);
    if (renameat2(folder.get(), "sub", folder.get(), "link", RENAME_EXCHANGE) != 0) {
        GTEST_SKIP() << "this file system can't exchange two names: " << std::strerror(errno);
    }
    const Descriptor opened(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    ASSERT_GE(opened.get(), 0);
    ASSERT_GE(inotify_add_watch(opened.get(), outside.c_str(), IN_OPEN | IN_ACCESS), 0);

    const Swapper swapper(folder.get(), "sub", "link");
    ASSERT_TRUE(swapper.started());
    const std::string csv = (temp.path() / "out" / "t.csv").string();
    int swappedSeen = 0;
    for (int run = 0; run < kRuns; ++run) {
        fs::remove(csv);
        const ToolRun tool = RunTool(temp.path() / "out", {"--csv", csv, "-r", share.string()}, 30);
        ASSERT_TRUE(tool.ended) << "run " << run << " hung";
        // 4: the swaps hid every report from this run, which then writes nothing.
        ASSERT_TRUE(tool.status == 0 || tool.status == 1 || tool.status == 4) << tool.status << "\n" << tool.err;
        std::ifstream in(csv, std::ios::binary);
        const std::string table((std::istreambuf_iterator<char>(in)), {});
        ASSERT_EQ(table.find("OUTSIDE"), std::string::npos) << "run " << run << ":\n" << table;
        if (tool.err.find("not followed") != std::string::npos) ++swappedSeen;
    }
    char events[4096];
    EXPECT_LT(read(opened.get(), events, sizeof events), 0) << "something was opened in the folder outside the share";
    RecordProperty("runs_that_met_the_link", swappedSeen);
}

// A chain of 2,000 folders "d/d/.../d" with one report at the bottom: the
// tool reads it with fewer descriptors than the chain has folders, in about
// the memory it takes for that report alone in a folder.
TEST(InventoryWalk, AChainOfFoldersAsDeepAsAPathCanNameCostsNoMoreThanItsFolders) {
    constexpr int kDepth = 2000;
    constexpr rlim_t kDescriptors = 256;
    constexpr long kMoreKilobytes = 4096;
    TempFolder temp;
    temp.Write("flat/PC1.txt", ReportOf("PC1"));
    fs::create_directory(temp.path() / "chain");
    int fd = open((temp.path() / "chain").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; fd >= 0 && level < kDepth; ++level) {
        const int next = mkdirat(fd, "d", 0700) == 0 ? openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        close(fd);
        fd = next;
    }
    ASSERT_GE(fd, 0);
    const std::string report = ReportOf("PC1");
    const int file = openat(fd, "PC1.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    close(fd);
    ASSERT_GE(file, 0);
    ASSERT_EQ(write(file, report.data(), report.size()), static_cast<ssize_t>(report.size()));
    close(file);
    const fs::path out = temp.path() / "out";
    fs::create_directory(out);

    const ToolRun flat =
        RunTool(out, {"--csv", (out / "flat.csv").string(), "-r", (temp.path() / "flat").string()}, 60);
    const ToolRun deep =
        RunTool(out, {"--csv", (out / "deep.csv").string(), "-r", (temp.path() / "chain").string()}, 60, kDescriptors);
    ASSERT_TRUE(flat.ended && deep.ended);
    EXPECT_EQ(flat.status, 0) << flat.err;
    EXPECT_EQ(deep.status, 0) << deep.err;
    EXPECT_EQ(deep.out, "1 report read, 0 skipped\n") << deep.err;
    EXPECT_LE(deep.peakKilobytes, flat.peakKilobytes + kMoreKilobytes);
    RecordProperty("peak_kilobytes_flat", static_cast<int>(flat.peakKilobytes));
    RecordProperty("peak_kilobytes_chain", static_cast<int>(deep.peakKilobytes));
}

}  // namespace
