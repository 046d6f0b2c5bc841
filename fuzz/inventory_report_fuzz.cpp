#include <cstddef>
#include <cstdint>
#include <string_view>

#include "inventory/parse/report_parser.h"

// Any bytes from a share: the parser answers with a record or a problem.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = inventory::ParseReport(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)parsed;
    return 0;
}
