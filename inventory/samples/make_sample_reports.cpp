// Fills a folder with sample reports: velmora-inventory-samples FOLDER COUNT
#include <exception>
#include <iostream>
#include <string>

#include "inventory/samples/sample_reports.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora-inventory-samples FOLDER COUNT\n";
        return 2;
    }
    try {
        inventory::samples::WriteSampleReports(argv[1], std::stoul(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "velmora-inventory-samples: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
