#include "inventory/cli/device_name.h"

#include <gtest/gtest.h>

namespace {

// Windows opens a device for the last part of a path whose name before any
// extension or stream, trailing dots and blanks dropped, is one of the
// devices, in any case; anything else there is a file.
TEST(WindowsDeviceName, IsFoundInTheLastPartWhateverItsCaseOrExtension) {
    const struct {
        const char* path;
        const char* device;  // none: a file
    } cases[] = {
        {"NUL", "NUL"},
        {"nul", "NUL"},
        {"CON.csv", "CON"},
        {"E:\\NUL.csv", "NUL"},
        {"lpt1.html", "LPT1"},
        {"\\\\server\\share\\Aux.tar.gz", "AUX"},
        {"out/prn.csv", "PRN"},
        {"COM9.x", "COM9"},
        {"E:nul", "NUL"},
        {"NUL.", "NUL"},
        {"CON. . .", "CON"},
        {"PRN   ", "PRN"},
        {"COM1 .csv", "COM1"},
        {"nul:stream", "NUL"},
        {"LPT2:", "LPT2"},
        {"com\xC2\xB9.csv", "COM\xC2\xB9"},   // COM¹
        {"LPT\xC2\xB2", "LPT\xC2\xB2"},       // LPT²
        {"Com\xC2\xB3.html", "COM\xC2\xB3"},  // COM³
        {"inventory.csv", nullptr},
        {"COM0.csv", nullptr},
        {"LPT10", nullptr},
        {"COM", nullptr},
        {"NULL.csv", nullptr},
        {"CONSOLE", nullptr},
        {" NUL.csv", nullptr},
        {"table.NUL", nullptr},
        {"report.csv:NUL", nullptr},
        {"NUL\\table.csv", nullptr},
        {"CON/", nullptr},
        {"COM\xE2\x81\xB4", nullptr},  // COM⁴: no port of that name
        {"COM\xC2\xB9x", nullptr},
        {"E:", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> device = inventory::WindowsDeviceNamed(c.path);
        EXPECT_EQ(device.value_or("(a file)"), c.device != nullptr ? c.device : "(a file)") << c.path;
    }
}

}  // namespace
