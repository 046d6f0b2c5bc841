/*
 * Writes the failed step's path and its reason in English to standard error, then aborts, so
 * control never returns to the caller.
 */
#include "inventory/error.h"

#include <cstdio>
#include <cstdlib>

#include "inventory/path_text.h"

namespace inventory {

void EndOnValueOfError(const Error& error) {
    std::fputs(("Expected::value() called on an error: " + PathText(error.path) + ": " +
                Say(Language::English, error.reason) + "\n")
                   .c_str(),
               stderr);
    std::abort();
}

}  // namespace inventory
