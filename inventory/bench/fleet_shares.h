#pragma once
// The shares the benchmark measures, made by fleet_share.py (a generator
// that shares no code with the tool) and kept between runs: a share is made
// again only when the file beside it that names the generator's arguments
// differs, or the generator is newer.
#include <cstddef>
#include <string>

namespace bench {

struct ShareSize {
    std::size_t reports = 0;
    std::size_t computers = 0;
    std::size_t folders = 1;  // monthly folders, each computer reporting once in each
};

struct PreparedShare {
    std::string reports;  // the folder to read; empty when it could not be made
    std::string error;
    bool made = false;   // made in this run rather than found
    double seconds = 0;  // the making
};

PreparedShare PrepareShare(const std::string& root, const ShareSize& size);

}  // namespace bench
