#pragma once

#include "runtime/Exception.h"

#include <string>

namespace System {

class InvalidTimeZoneException : public Exception {
public:
    explicit InvalidTimeZoneException(const std::string& message);
};

}  // namespace System
