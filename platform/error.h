#pragma once
// A step that fails hands its error back up to the one place that shows it:
// the error box. Whatever follows the failing step does not run.
#include <optional>
#include <string>
#include <utility>

#include "platform/text_origin.h"

namespace platform {

struct Error {
    std::string message;
    TextOrigin origin = TextOrigin::System;
};

// Success, or the error that ended the step.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

// Ends the program, saying so on standard error (the Windows program in its own
// error box): only a fault of the code asks a step that failed for its value.
[[noreturn]] void EndOnValueOfError(const Error& error);

// A value, or the error that kept the step from making it.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : value_(std::move(value)) {}
    Expected(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    const T& value() const {
        if (error_) EndOnValueOfError(*error_);
        return value_;
    }
    const Error& error() const { return *error_; }

private:
    T value_{};
    std::optional<Error> error_;
};

}  // namespace platform
