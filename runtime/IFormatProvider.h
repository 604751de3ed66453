#pragma once

#include <typeinfo>

namespace System {

// Hands out the format object of a requested type, or null when it has none.
class IFormatProvider {
public:
    virtual ~IFormatProvider() = default;
    virtual const void* GetFormat(const std::type_info& type) const = 0;
};

}  // namespace System
