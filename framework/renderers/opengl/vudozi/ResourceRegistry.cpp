#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"

#include <algorithm>

namespace vudozi {

ResourceRegistry::~ResourceRegistry()
{
    unregister_from_meta_gl();
}

void ResourceRegistry::add(RecoverableResource* resource)
{
    if (resource != nullptr) {
        const std::lock_guard lock(resourcesMutex_);
        resources_.push_back(resource);
    }
}

void ResourceRegistry::remove(RecoverableResource* resource)
{
    const std::lock_guard lock(resourcesMutex_);
    std::erase(resources_, resource);
}

std::size_t ResourceRegistry::size() const noexcept
{
    const std::lock_guard lock(resourcesMutex_);
    return resources_.size();
}

void ResourceRegistry::OnContextLost()
{
    programInUse_.forget();
    const std::lock_guard lock(resourcesMutex_);
    for (RecoverableResource* resource : resources_) {
        resource->release_gl_handle_only();
    }
}

void ResourceRegistry::OnContextRestored()
{
    programInUse_.forget();
    const std::lock_guard lock(resourcesMutex_);
    for (RecoverableResource* resource : resources_) {
        resource->recreate_gl_resource();
    }
}

void ResourceRegistry::register_with_meta_gl()
{
    const std::lock_guard lock(registrationMutex_);
    if (!registered_) {
        metagl::AddContextListener(this);
        registered_ = true;
        listeningThread_ = std::this_thread::get_id();
    }
}

void ResourceRegistry::unregister_from_meta_gl()
{
    const std::lock_guard lock(registrationMutex_);
    if (registered_) {
        metagl::RemoveContextListener(this);
        registered_ = false;
        listeningThread_ = std::thread::id{};
    }
}

bool ResourceRegistry::is_registered() const noexcept
{
    const std::lock_guard lock(registrationMutex_);
    return registered_;
}

bool ResourceRegistry::listens_on_calling_thread() const noexcept
{
    const std::lock_guard lock(registrationMutex_);
    return registered_ && listeningThread_ == std::this_thread::get_id();
}

}  // namespace vudozi
