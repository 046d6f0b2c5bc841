#pragma once
#include "collect/summary.h"
#include "platform/registry.h"

namespace collect {

// Fills the computer name, the system text and the processor text from the
// registry, reading the Windows 9x/ME layout first and the NT layout where
// that gives nothing. Throws on a text value stored with a non-text type.
void ProbeRegistry(platform::Registry& registry, Summary& summary);

}  // namespace collect
