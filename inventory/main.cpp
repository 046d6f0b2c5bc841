// velmora-inventory: turns a folder of Velmora reports into one table.
#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "inventory/std_file_system.h"
#include "inventory/tool.h"

int main(int argc, char** argv) {
    // Paths arrive in the ANSI code page on Windows; only the character type
    // follows the user's setting, so numbers keep their "." everywhere.
    std::setlocale(LC_CTYPE, "");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    inventory::StdFileSystem files;
    return inventory::RunInventory(arguments, files, inventory::Console{std::cout, std::cerr, isatty(2) != 0});
}
