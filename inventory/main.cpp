// velmora-inventory: turns a folder of Velmora reports into one table.
#include "inventory/host.h"
#include "inventory/std_file_system.h"
#include "inventory/tool.h"

int main(int argc, char** argv) {
    inventory::StdFileSystem files;
    inventory::StandardStreams streams;
    return inventory::RunInventory(inventory::CommandLineArguments(argc, argv), files, streams.console(),
                                   inventory::ThisHost());
}
