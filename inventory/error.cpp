#include "inventory/error.h"

#include <cstdio>
#include <cstdlib>

namespace inventory {

void EndOnValueOfError(const Error& error) {
    std::fputs(("Expected::value() called on an error: " + error.path.u8string() + ": " + error.reason + "\n").c_str(),
               stderr);
    std::abort();
}

}  // namespace inventory
