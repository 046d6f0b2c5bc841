#pragma once
// Errors as values, for both programs: a step that fails hands its error
// back up to the one place that shows it; whatever follows the failing step
// does not run. Each program has its own error type and its own way to end
// when a fault of the code asks a failed step for its value
// (`EndOnValueOfError`, found by argument-dependent lookup).
#include <new>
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

// A value or the error that kept the step from making it, never both: the
// value type needs no default, and nothing is built that a failure drops.
template <typename T, typename E>
class [[nodiscard]] BasicExpected {
public:
    BasicExpected(T value) : ok_(true) { new (&value_) T(std::move(value)); }
    BasicExpected(E error) : ok_(false) { new (&error_) E(std::move(error)); }
    BasicExpected(const BasicExpected& other) : ok_(other.ok_) { CopyFrom(other); }
    BasicExpected(BasicExpected&& other) : ok_(other.ok_) { MoveFrom(std::move(other)); }
    BasicExpected& operator=(const BasicExpected& other) {
        if (this != &other) {
            Destroy();
            ok_ = other.ok_;
            CopyFrom(other);
        }
        return *this;
    }
    BasicExpected& operator=(BasicExpected&& other) {
        if (this != &other) {
            Destroy();
            ok_ = other.ok_;
            MoveFrom(std::move(other));
        }
        return *this;
    }
    ~BasicExpected() { Destroy(); }

    bool ok() const { return ok_; }
    const T& value() const& {
        if (!ok_) EndOnValueOfError(error_);
        return value_;
    }
    T& value() & {
        if (!ok_) EndOnValueOfError(error_);
        return value_;
    }
    // Only after ok() said false.
    const E& error() const { return error_; }

private:
    void CopyFrom(const BasicExpected& other) {
        if (ok_) {
            new (&value_) T(other.value_);
        } else {
            new (&error_) E(other.error_);
        }
    }
    void MoveFrom(BasicExpected&& other) {
        if (ok_) {
            new (&value_) T(std::move(other.value_));
        } else {
            new (&error_) E(std::move(other.error_));
        }
    }
    void Destroy() {
        if (ok_) {
            value_.~T();
        } else {
            error_.~E();
        }
    }

    union {
        T value_;
        E error_;
    };
    bool ok_;
};

}  // namespace platform
