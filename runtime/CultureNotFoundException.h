#pragma once

#include "runtime/ArgumentException.h"

#include <string>

namespace System::Globalization {

// A culture name that is not well formed.
class CultureNotFoundException : public ArgumentException {
public:
    CultureNotFoundException(
        const std::string& paramName, const std::string& invalidCultureName, const std::string& message);

    const std::string& getInvalidCultureNameProperty() const { return invalidCultureName_; }
    int getInvalidCultureIdProperty() const { return invalidCultureId_; }

private:
    std::string invalidCultureName_;
    int invalidCultureId_ = -1;
};

}  // namespace System::Globalization
