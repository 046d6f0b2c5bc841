#pragma once
// As in the Windows program: a step that fails hands its error back up, as a
// value, to the one place that shows it and sets the exit status.
#include <filesystem>
#include <string>

#include "platform/status.h"

#include "inventory/text/tool_texts.h"

namespace inventory {

struct Error {
    std::filesystem::path path;  // empty when the error is of no one file
    Message reason;              // said in the run's language
};

// Ends the program, saying so on standard error: only a fault of the code asks
// a step that failed for its value.
[[noreturn]] void EndOnValueOfError(const Error& error);

using Status = platform::BasicStatus<Error>;
template <typename T>
using Expected = platform::BasicExpected<T, Error>;

}  // namespace inventory
