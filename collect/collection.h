#pragma once
#include <string>

#include "collect/local_address.h"
#include "collect/summary.h"
#include "platform/error.h"
#include "platform/services.h"

namespace collect {

// The data steps of the first collection phase, in order: the address,
// the registry, memory, disks and the report path from reportTemplate.
// A failure ends it where it happens; the fields keep what was written.
platform::Status CollectPhase1(platform::Services& os, TPowersock& powersock, const std::string& reportTemplate,
                               Summary& summary);

}  // namespace collect
