#pragma once

#include "runtime/ArithmeticException.h"

#include <string>

namespace System {

class NotFiniteNumberException : public ArithmeticException {
public:
    static constexpr int HResult = static_cast<int>(0x80131528);

    explicit NotFiniteNumberException(const std::string& message);

    double getOffendingNumberProperty() const { return offendingNumber_; }

private:
    double offendingNumber_ = 0.0;
};

}  // namespace System
