#pragma once

#include "runtime/Exception.h"

#include <string>

namespace System {

class TimeZoneNotFoundException : public Exception {
public:
    explicit TimeZoneNotFoundException(const std::string& message);
};

}  // namespace System
