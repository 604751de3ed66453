#pragma once

#include "runtime/FormatException.h"
#include <exception>
#include <string>

namespace System {

class UriFormatException : public FormatException {
public:
    explicit UriFormatException(const std::string& message);
};

}  // namespace System
