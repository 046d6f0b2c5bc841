/*
 * Forks a child, holds it to the given processors and takes its cost from wait4. RunProgram is
 * RunChild with a body that redirects the output and then becomes the program. Status 126 means
 * the processors could not be set, 125 that an output file could not be opened, 127 that execv
 * failed.
 */
#include "child_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace bench {

Figures RunChild(const cpu_set_t& cpus, const std::function<int()>& body) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::sched_setaffinity(0, sizeof cpus, &cpus) != 0) _exit(126);
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise be written twice.
        _exit(body());
    }
    Figures figures;
    struct rusage usage {};
    int status = 0;
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) {
        figures.status = -1;
        return figures;
    }
    figures.wall = std::chrono::duration<double>(Clock::now() - start).count();
    figures.cpu =
        usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    figures.peakKiB = usage.ru_maxrss;
    figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return figures;
}

Figures RunProgram(const cpu_set_t& cpus, const std::vector<std::string>& arguments, const std::string& out,
                   const std::string& err) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return RunChild(cpus, [&] {
        // O_CLOEXEC closes these two on exec, while the copies made by dup2 stay open.
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (outFile < 0 || errFile < 0) return 125;
        ::dup2(outFile, 1);
        ::dup2(errFile, 2);
        ::execv(argv[0], argv.data());
        return 127;
    });
}

}  // namespace bench
