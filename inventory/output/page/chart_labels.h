#pragma once
// The charts' titles and bar names in the page's language. The charts are
// counted under their English names; the page shows them in its own.
#include <string>

#include "inventory/text/language.h"

namespace inventory {

// "Memory" -> "Память", ...; any other text as it is.
std::string ChartTitleIn(const std::string& title, Language language);

// The tool's own bar names and units: "unknown", "other (3 kinds)",
// "Intel, other", "256 MB", "0.1–0.2 GB", "under 0.1 GB", "100 TB or more",
// "fresh", ...; a name from the reports (a system, a processor family) as
// it is.
std::string BarNameIn(const std::string& bar, Language language);

}  // namespace inventory
