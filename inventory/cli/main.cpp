// velmora-inventory: turns a folder of Velmora reports into one table.
#include "inventory/cli/host.h"
#include "inventory/cli/tool.h"
#include "inventory/system/real_file_system.h"

int main(int argc, char** argv) {
    inventory::PrepareMemory();
    inventory::RealFileSystem files;
    inventory::StandardStreams streams;
    return inventory::RunInventory(inventory::CommandLineArguments(argc, argv), files, streams.console(),
                                   inventory::ThisHost());
}
