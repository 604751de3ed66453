#pragma once

#include "framework/renderers/opengl/metagl/ContextListener.h"
#include "framework/renderers/opengl/vudozi/ProgramInUse.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"

#include <mutex>
#include <thread>
#include <vector>

namespace vudozi {

// The objects that hold GL names of one context, told in insertion order when
// the context is lost and when it is back. Resources are not owned; each
// removes itself before it is destroyed. Resources of one context are made
// and destroyed on whichever thread holds it, so the list is locked: a
// notification holds the lock, and its callbacks must not add or remove.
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

    // Listens on the calling thread: losses announced there reach the resources.
    void register_with_meta_gl();
    void unregister_from_meta_gl();
    [[nodiscard]] bool is_registered() const noexcept;
    // Whether a loss announced on the calling thread reaches this registry.
    [[nodiscard]] bool listens_on_calling_thread() const noexcept;

    // The context's current program, shared by everything that makes one current.
    [[nodiscard]] ProgramInUse& program_in_use() noexcept { return programInUse_; }

private:
    mutable std::mutex resourcesMutex_;
    std::vector<RecoverableResource*> resources_;
    // Guards the registration only: unregistering calls into metagl, whose
    // notifications call into the list under its own lock.
    mutable std::mutex registrationMutex_;
    bool registered_ = false;
    std::thread::id listeningThread_;
    ProgramInUse programInUse_;
};

}  // namespace vudozi
