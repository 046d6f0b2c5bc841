/*
 * Hands back a folder of generated reports, reusing an earlier one while it still matches. Each
 * size has its own folder under root, which holds the reports and a marker with the generator's
 * full command line. The marker is removed before the old reports and written only after the
 * generator succeeds, so a run that breaks off in between leaves no marker and the next one starts
 * again.
 */
#include "fleet_shares.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "child_run.h"

#ifndef VELMORA_FLEET_SHARE
#error "VELMORA_FLEET_SHARE comes from the build"
#endif

namespace bench {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> GeneratorCommand(const std::string& folder, const ShareSize& size) {
    return {"python3",
            VELMORA_FLEET_SHARE,
            folder,
            std::to_string(size.reports),
            std::to_string(size.computers),
            "--folders",
            std::to_string(size.folders),
            "--seed",
            "1"};
}

std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    return line + "\n";
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool StillCurrent(const fs::path& marker, const std::string& arguments) {
    std::error_code error;
    const auto made = fs::last_write_time(marker, error);
    if (error || FileText(marker) != arguments) return false;
    // When the generator's time can't be read, last_write_time returns the earliest time, which
    // would pass the comparison, so error is looked at after it.
    return fs::last_write_time(VELMORA_FLEET_SHARE, error) <= made && !error;
}

}  // namespace

PreparedShare PrepareShare(const std::string& root, const ShareSize& size) {
    // 100000 reports of 1000 computers in 100 folders go under "100000-1000-100".
    const fs::path home = fs::path(root) / (std::to_string(size.reports) + "-" + std::to_string(size.computers) + "-" +
                                            std::to_string(size.folders));
    const fs::path reports = home / "reports";
    const fs::path marker = home / "made-with";
    const std::vector<std::string> command = GeneratorCommand(reports.string(), size);
    const std::string arguments = Joined(command);
    PreparedShare share;
    if (StillCurrent(marker, arguments)) {
        share.reports = reports.string();
        return share;
    }
    std::error_code error;
    fs::remove(marker, error);
    fs::remove_all(reports, error);
    fs::create_directories(home, error);
    if (error) {
        share.error = home.string() + ": " + error.message();
        return share;
    }
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // The generator may use the same processors as this process; it is not held to a measured set.
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof all, &all);
    const Figures run = RunChild(all, [&] {
        ::execvp(argv[0], argv.data());
        // Reached only when execvp fails, for example without python3 on the PATH.
        return 127;
    });
    if (run.status != 0) {
        share.error = "fleet_share.py ended with status " + std::to_string(run.status);
        return share;
    }
    ::sync();  // not timed later as the disk writes it back
    std::ofstream(marker) << arguments;
    share.reports = reports.string();
    share.made = true;
    share.seconds = run.wall;
    return share;
}

}  // namespace bench
