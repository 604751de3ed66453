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
        resources_.push_back(resource);
    }
}

void ResourceRegistry::remove(RecoverableResource* resource)
{
    std::erase(resources_, resource);
}

std::size_t ResourceRegistry::size() const noexcept
{
    return resources_.size();
}

void ResourceRegistry::OnContextLost()
{
    for (RecoverableResource* resource : resources_) {
        resource->release_gl_handle_only();
    }
}

void ResourceRegistry::OnContextRestored()
{
    for (RecoverableResource* resource : resources_) {
        resource->recreate_gl_resource();
    }
}

void ResourceRegistry::register_with_meta_gl()
{
    if (!registered_) {
        metagl::AddContextListener(this);
        registered_ = true;
    }
}

void ResourceRegistry::unregister_from_meta_gl()
{
    if (registered_) {
        metagl::RemoveContextListener(this);
        registered_ = false;
    }
}

bool ResourceRegistry::is_registered() const noexcept
{
    return registered_;
}

}  // namespace vudozi
