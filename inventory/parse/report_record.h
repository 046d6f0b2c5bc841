#pragma once
// One report as read. Texts are UTF-8 with control characters made visible.
#include <cstdint>
#include <optional>
#include <string>

#include "inventory/parse/decimal_number.h"
#include "inventory/parse/report_date.h"
#include "inventory/text/shared_text.h"

namespace inventory {

struct ReportRecord {
    std::string computer;
    std::optional<ReportDate> date;  // none when line 1 holds no date the tool can read
    SharedText system;
    std::string ipAddress;  // dotted, "нет TCP/IP", or empty
    SharedText processor;
    std::optional<std::int64_t> clockMHz;  // none when the report gives no figure
    bool clockIsRating = false;            // a busy-loop estimate, not the registry's frequency
    std::optional<std::uint64_t> memoryMB;
    std::optional<DecimalNumber> diskGB;
    std::string fileName;  // relative to the folder it was found in
};

}  // namespace inventory
