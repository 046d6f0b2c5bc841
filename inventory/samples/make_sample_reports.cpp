// Fills a folder with sample reports: velmora-inventory-samples FOLDER COUNT
// [COMPUTERS], the latter for COUNT reports of that many computers, one
// folder per round.
#include <exception>
#include <iostream>
#include <string>

#include "inventory/samples/sample_reports.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: velmora-inventory-samples FOLDER COUNT [COMPUTERS]\n";
        return 2;
    }
    try {
        if (argc == 4) {
            inventory::samples::WriteSampleHistory(argv[1], std::stoul(argv[2]), std::stoul(argv[3]));
        } else {
            inventory::samples::WriteSampleReports(argv[1], std::stoul(argv[2]));
        }
    } catch (const std::exception& error) {
        std::cerr << "velmora-inventory-samples: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
