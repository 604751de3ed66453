#pragma once

#include <typeinfo>

namespace System {

// Looks up the object that provides a service, by the service's type.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    // Null when no provider is registered for `serviceType`.
    virtual void* GetService(const std::type_info& serviceType) = 0;
};

}  // namespace System
