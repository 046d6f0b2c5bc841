#include "inventory/text/error.h"

#include <cstdio>
#include <cstdlib>

#include "inventory/text/path_text.h"
#include "inventory/text/visible_text.h"

namespace inventory {

void EndOnValueOfError(const Error& error) {
    // The path and reason may come from a share: shown, not sent raw.
    std::fputs(("Expected::value() called on an error: " +
                VisibleText(PathText(error.path) + ": " + MessageText(Language::English, error.reason)) + "\n")
                   .c_str(),
               stderr);
    std::abort();
}

}  // namespace inventory
