#include "collect/collection.h"

#include "collect/disk_total.h"
#include "collect/memory_total.h"
#include "collect/processor_clock.h"
#include "collect/registry_probes.h"

namespace collect {

platform::Status CollectPhase1(platform::Services& os, TPowersock& powersock, Summary& summary) {
    ProbeLocalAddress(powersock, summary);
    if (platform::Status status = ProbeRegistry(os.registry, summary); !status.ok()) return status;
    ProbeMemory(os.memory, summary);
    ProbeDisks(os.drives, os.locale.DecimalSeparator(), summary);
    return {};
}

void CollectPhase2(platform::Services& os, const std::function<void()>& busyLoop, bool fillClockField,
                   Summary& summary) {
    ReadRegistryClock(os.registry, summary);
    if (fillClockField) FillClockField(summary, os.clock, busyLoop);
}

}  // namespace collect
