#pragma once
// Interleaved rounds and their table: every row runs once a round, the rows
// taking turns, so that a change in the machine's load falls on all of
// them alike; each figure printed is the median of its row's runs.
#include <sched.h>

#include <functional>
#include <string>
#include <vector>

#include "child_run.h"

namespace bench {

struct Row {
    std::string key;
    std::string label;
    std::function<Figures(const cpu_set_t&)> run;
};

struct Rounds {
    int count = 5;
    bool cold = false;  // the page cache dropped before each run, else only synced
};

// Runs the rows on cpus and prints their medians, each with its ratio to
// the row keyed floorKey where there is one; heading says what is measured.
void MeasureRows(const std::vector<Row>& rows, const cpu_set_t& cpus, const Rounds& rounds, const std::string& floorKey,
                 const std::string& heading);

// False where this process may not drop the page cache (root only).
bool DropCaches();

}  // namespace bench
