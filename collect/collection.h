#pragma once
#include <functional>

#include "collect/local_address.h"
#include "collect/summary.h"
#include "platform/error.h"
#include "platform/services.h"

namespace collect {

// The data steps of the first collection phase, in order: the address,
// the registry, memory and disks. A failure ends it where it happens; the
// fields keep what was written.
platform::Status CollectPhase1(platform::Services& os, TPowersock& powersock, Summary& summary);

// The second phase: RegMHz from the registry, then the clock field, unless
// the run has no use for it (its report is already there).
void CollectPhase2(platform::Services& os, const std::function<void()>& busyLoop, bool fillClockField,
                   Summary& summary);

}  // namespace collect
