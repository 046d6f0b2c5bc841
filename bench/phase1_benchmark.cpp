// The cost of one collection's first phase plus building its report, on the
// fake NT machine: the work the program does apart from the busy loop.
#include <benchmark/benchmark.h>

#include "collect/collection.h"
#include "report/report_path.h"
#include "report/report_text.h"
#include "support/fake_machine.h"

namespace {

void BM_Phase1AndReport(benchmark::State& state) {
    testing_support::FakeMachine m;
    m.MakeNt();
    collect::TPowersock powersock(m.sockets);
    for (auto _ : state) {
        collect::Summary summary;
        if (!collect::CollectPhase1(m.os, powersock, summary).ok()) state.SkipWithError("phase 1 failed");
        summary.ReportPath = report::MakeReportPath("\\\\server\\share\\inv.txt", summary.computerName.Text());
        benchmark::DoNotOptimize(report::BuildReport(summary, m.clock.Now(), m.locale));
    }
}
BENCHMARK(BM_Phase1AndReport);

}  // namespace

BENCHMARK_MAIN();
