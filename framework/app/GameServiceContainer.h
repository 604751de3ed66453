#pragma once

#include "framework/app/IServiceProvider.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Microsoft::Xna::Framework {

// One provider per service type. A provider that serves several interfaces
// is registered under each of them. Providers are not owned.
class GameServiceContainer : public System::IServiceProvider {
public:
    // Throws ArgumentNullException for a null provider and ArgumentException
    // for a type already registered.
    void AddService(const std::type_info& type, void* provider);
    void* GetService(const std::type_info& type) override;
    void RemoveService(const std::type_info& type);

    template <typename TService>
    void AddService(TService* provider)
    {
        AddService(typeid(TService), static_cast<void*>(provider));
    }

    template <typename TService>
    TService* GetService()
    {
        return static_cast<TService*>(GetService(typeid(TService)));
    }

private:
    std::unordered_map<std::type_index, void*> services_;
};

}  // namespace Microsoft::Xna::Framework
