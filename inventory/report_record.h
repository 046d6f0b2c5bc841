#pragma once
// One computer's row of the table, as read from its report. Texts are UTF-8.
#include <cstdint>
#include <optional>
#include <string>

#include "inventory/decimal_number.h"

namespace inventory {

struct ReportRecord {
    std::string computer;
    std::string dateTime;  // as the report writes it, in the writer's locale
    std::string system;
    std::string ipAddress;  // dotted, "нет TCP/IP", or empty
    std::string processor;
    std::optional<std::int64_t> clockMHz;  // none when the report gives no figure
    bool clockIsRating = false;            // a busy-loop estimate, not the registry's frequency
    std::optional<std::uint64_t> memoryMB;
    std::optional<DecimalNumber> diskGB;
    std::string fileName;  // relative to the folder it was found in
};

}  // namespace inventory
