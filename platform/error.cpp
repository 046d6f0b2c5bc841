#include "platform/error.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

// The same end as any other impossible failure of the program (the Windows
// program has no exceptions), with what the failed step said.
void EndOnValueOfError(const Error& error) {
    std::fputs(("Expected::value() called on an error: " + error.message + "\n").c_str(), stderr);
    std::abort();
}

}  // namespace platform
