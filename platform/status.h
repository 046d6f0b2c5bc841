#pragma once
// Errors as values, for both programs: a step that fails hands its error
// back up to the one place that shows it; whatever follows the failing step
// does not run. Each program has its own error type and its own way to end
// when a fault of the code asks a failed step for its value
// (`EndOnValueOfError`, found by argument-dependent lookup).
#include <optional>
#include <utility>

namespace platform {

// Success, or the error that ended the step.
template <typename E>
class [[nodiscard]] BasicStatus {
public:
    BasicStatus() = default;
    BasicStatus(E error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    const E& error() const { return *error_; }

private:
    std::optional<E> error_;
};

// A value, or the error that kept the step from making it.
template <typename T, typename E>
class [[nodiscard]] BasicExpected {
public:
    BasicExpected(T value) : value_(std::move(value)) {}
    BasicExpected(E error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    const T& value() const& {
        if (error_) EndOnValueOfError(*error_);
        return value_;
    }
    T& value() & {
        if (error_) EndOnValueOfError(*error_);
        return value_;
    }
    const E& error() const { return *error_; }

private:
    T value_{};
    std::optional<E> error_;
};

}  // namespace platform
