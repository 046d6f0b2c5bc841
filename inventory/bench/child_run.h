#pragma once
// Runs each measured thing in a child process of its own, held to chosen
// processors as `taskset -c` would, and takes its wall time, its processor
// time (user and system, all its threads) and its peak memory from wait4.
#include <sched.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Figures {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds, user and system
    long peakKiB = 0;
    int status = 0;  // the exit status, or -1 where the child died of a signal
};

// Runs body in a forked child on the processors of cpus; body's result is
// the child's exit status.
Figures RunChild(const cpu_set_t& cpus, const std::function<int()>& body);

// Runs the program with arguments, standard output and error into files.
Figures RunProgram(const cpu_set_t& cpus, const std::vector<std::string>& arguments, const std::string& out,
                   const std::string& err);

}  // namespace bench
