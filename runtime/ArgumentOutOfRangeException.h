#pragma once

#include "runtime/ArgumentException.h"

#include <string>

namespace System {

// The parameter name comes first in the two- and three-text constructors.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    static constexpr int HResult = static_cast<int>(0x80131502);

    ArgumentOutOfRangeException();
    explicit ArgumentOutOfRangeException(const char* paramName);
    explicit ArgumentOutOfRangeException(const std::string& paramName);
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message);
    ArgumentOutOfRangeException(const std::string& message, std::exception_ptr inner);
    ArgumentOutOfRangeException(
        const std::string& paramName, const std::string& actualValue, const std::string& message);

    virtual std::string getActualValueProperty() const;

    template <typename T>
    static void ThrowIfNegative(T value, const std::string& paramName)
    {
        if (value < 0) {
            throw ArgumentOutOfRangeException(
                paramName, std::to_string(value), "'" + paramName + "' must be a non-negative value.");
        }
    }

    template <typename T>
    static void ThrowIfGreaterThanOrEqual(T value, T other, const std::string& paramName)
    {
        if (value >= other) {
            throw ArgumentOutOfRangeException(paramName, std::to_string(value),
                "'" + paramName + "' must be less than " + std::to_string(other) + ".");
        }
    }

private:
    std::string actualValue_;
};

}  // namespace System
