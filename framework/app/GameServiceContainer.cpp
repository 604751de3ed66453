#include "framework/app/GameServiceContainer.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"

namespace Microsoft::Xna::Framework {

void GameServiceContainer::AddService(const std::type_info& type, void* provider)
{
    if (provider == nullptr) {
        throw System::ArgumentNullException("provider");
    }
    if (!services_.emplace(std::type_index(type), provider).second) {
        throw System::ArgumentException("A service with this type is already registered.");
    }
}

void* GameServiceContainer::GetService(const std::type_info& type)
{
    const auto found = services_.find(std::type_index(type));
    return found == services_.end() ? nullptr : found->second;
}

void GameServiceContainer::RemoveService(const std::type_info& type)
{
    services_.erase(std::type_index(type));
}

}  // namespace Microsoft::Xna::Framework
