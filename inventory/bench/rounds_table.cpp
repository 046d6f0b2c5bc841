/*
 * Runs each row once per round on the given processors, then prints one line per row with its
 * median wall time, CPU time and peak memory. MeasureRows gathers the figures by row, MediansOf
 * reduces a row's runs to one set, and PrintTable divides by the set of the floor row. Rows, runs
 * and medians share one index, so their order must stay the same throughout. The number of rounds
 * must be at least 1, since a median needs a run to take.
 */
#include "rounds_table.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace bench {

namespace {

struct Medians {
    double wall = 0;
    double cpu = 0;
    double peakMB = 0;
    int status = 0;  // the last run's that was not 0
};

// Sorts its own copy and takes the element at half the size: the third of 5 values, and also the
// third of 4, the upper of the middle two rather than their mean.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Medians MediansOf(const std::vector<Figures>& runs) {
    std::vector<double> wall, cpu, peak;
    Medians medians;
    for (const Figures& run : runs) {
        wall.push_back(run.wall);
        cpu.push_back(run.cpu);
        peak.push_back(run.peakKiB / 1024.0);
        if (run.status != 0) medians.status = run.status;
    }
    medians.wall = Median(wall);
    medians.cpu = Median(cpu);
    medians.peakMB = Median(peak);
    return medians;
}

std::string Load() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void PrintRatio(double figure, double floor) {
    if (floor > 0) {
        std::printf(" %7.2f", figure / floor);
    } else {
        // Blanks of the same width keep the later columns in line.
        std::printf(" %7s", "");
    }
}

void PrintTable(const std::vector<Row>& rows, const std::vector<Medians>& medians, const std::string& floorKey) {
    // Stays zero when no row has floorKey, which makes PrintRatio leave both ratio columns blank.
    Medians floor;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].key == floorKey) floor = medians[i];
    }
    std::printf("  %-30s %9s %7s %9s %7s %8s %5s\n", "", "wall", "x floor", "CPU", "x floor", "peak MB", "exit");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Medians& m = medians[i];
        std::printf("  %-30s %7.3f s", rows[i].label.c_str(), m.wall);
        PrintRatio(m.wall, floor.wall);
        std::printf(" %7.2f s", m.cpu);
        PrintRatio(m.cpu, floor.cpu);
        std::printf(" %8.1f %5d\n", m.peakMB, m.status);
    }
}

}  // namespace

bool DropCaches() {
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    // Flushed before the state is read, as a refused write may show only once the buffer goes out.
    drop.flush();
    return static_cast<bool>(drop);
}

void MeasureRows(const std::vector<Row>& rows, const cpu_set_t& cpus, const Rounds& rounds, const std::string& floorKey,
                 const std::string& heading) {
    std::printf(" %s, %s, median of %d interleaved rounds; load %s",
                rounds.cold ? "cold cache (dropped before each run)" : "warm cache", heading.c_str(), rounds.count,
                Load().c_str());
    std::vector<std::vector<Figures>> runs(rows.size());
    for (int round = 0; round < rounds.count; ++round) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Nothing of the last run's writing left for this one to wait for.
            if (rounds.cold) {
                DropCaches();
            } else {
                ::sync();
            }
            runs[i].push_back(rows[i].run(cpus));
        }
    }
    // Ends the heading line begun before the first round, so it shows the load before and after.
    std::printf(" to %s\n", Load().c_str());
    std::vector<Medians> medians;
    for (const std::vector<Figures>& row : runs) medians.push_back(MediansOf(row));
    PrintTable(rows, medians, floorKey);
}

}  // namespace bench
