#include "collect/collection.h"

#include "collect/disk_total.h"
#include "collect/memory_total.h"
#include "collect/registry_probes.h"
#include "report/report_path.h"

namespace collect {

platform::Status CollectPhase1(platform::Services& os, TPowersock& powersock, const std::string& reportTemplate,
                               Summary& summary) {
    ProbeLocalAddress(powersock, summary);
    if (platform::Status status = ProbeRegistry(os.registry, summary); !status.ok()) return status;
    ProbeMemory(os.memory, summary);
    ProbeDisks(os.drives, os.locale.decimalSeparator(), summary);
    summary.ReportPath = report::MakeReportPath(reportTemplate, summary.computerName.Text());
    return {};
}

}  // namespace collect
