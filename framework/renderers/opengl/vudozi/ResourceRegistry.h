#pragma once

#include "framework/renderers/opengl/metagl/ContextListener.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"

#include <vector>

namespace vudozi {

// The objects that hold GL names of one context, told in insertion order when
// the context is lost and when it is back. Resources are not owned; each
// removes itself before it is destroyed. The list must not change while a
// notification runs.
class ResourceRegistry final : public metagl::ContextListener {
public:
    ResourceRegistry() = default;
    ~ResourceRegistry() override;
    ResourceRegistry(const ResourceRegistry&) = delete;
    ResourceRegistry& operator=(const ResourceRegistry&) = delete;

    void add(RecoverableResource* resource);
    void remove(RecoverableResource* resource);
    [[nodiscard]] std::size_t size() const noexcept;

    void OnContextLost() override;
    void OnContextRestored() override;

    void register_with_meta_gl();
    void unregister_from_meta_gl();
    [[nodiscard]] bool is_registered() const noexcept;

private:
    std::vector<RecoverableResource*> resources_;
    bool registered_ = false;
};

}  // namespace vudozi
