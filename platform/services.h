#pragma once
// Everything the program asks of the operating system, in one bundle.
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/memory.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/sockets.h"

namespace platform {

struct Services {
    Registry& registry;
    Memory& memory;
    Drives& drives;
    Sockets& sockets;
    Clock& clock;
    Locale& locale;
    Files& files;
    CommandLine& commandLine;
    MessageBoxes& messageBoxes;
};

}  // namespace platform
