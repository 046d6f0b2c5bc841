#pragma once
// A step that fails hands its error back up to the one place that shows it:
// the error box.
#include <string>

#include "platform/status.h"
#include "platform/text_origin.h"

namespace platform {

struct Error {
    std::string message;
    TextOrigin origin = TextOrigin::System;
};

// Ends the program, saying so on standard error (the Windows program in its own
// error box): only a fault of the code asks a step that failed for its value.
[[noreturn]] void EndOnValueOfError(const Error& error);

using Status = BasicStatus<Error>;
template <typename T>
using Expected = BasicExpected<T, Error>;

}  // namespace platform
