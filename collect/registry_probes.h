#pragma once
#include "collect/summary.h"
#include "platform/error.h"
#include "platform/registry.h"

namespace collect {

// Fills the computer name, the system text and the processor text from the
// registry, reading the Windows 9x/ME layout first and the NT layout where
// that gives nothing. Fails on a text value stored with a non-text type,
// keeping what it wrote before.
platform::Status ProbeRegistry(platform::Registry& registry, Summary& summary);

}  // namespace collect
