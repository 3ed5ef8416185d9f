#pragma once

#include <optional>
#include <string>
#include <utility>

namespace ironhold {

/// Why something failed, in words for the log.
struct Failure {
    std::string message;
};

/// Success, or a failure. `return {};` succeeds and `return Failure{"why"};` fails.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : error(std::move(failure.message)) {}

    explicit operator bool() const { return !error; }
    /// Only for a failure.
    const std::string& Error() const { return *error; }

private:
    std::optional<std::string> error;
};

/// A value, or the reason that there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : error(std::move(failure.message)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    const std::string& Error() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

} // namespace ironhold
