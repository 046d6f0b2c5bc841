#pragma once
// As in the Windows program: a step that fails hands its error back up, as a
// value, to the one place that shows it and sets the exit status.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace inventory {

struct Error {
    std::filesystem::path path;  // empty when the error is of no one file
    std::string reason;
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

// Ends the program, saying so on standard error: only a fault of the code asks
// a step that failed for its value.
[[noreturn]] void EndOnValueOfError(const Error& error);

// A value, or the error that kept the step from making it.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : value_(std::move(value)) {}
    Expected(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    const T& value() const& {
        if (error_) EndOnValueOfError(*error_);
        return value_;
    }
    T& value() & {
        if (error_) EndOnValueOfError(*error_);
        return value_;
    }
    const Error& error() const { return *error_; }

private:
    T value_{};
    std::optional<Error> error_;
};

}  // namespace inventory
