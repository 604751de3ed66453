#pragma once

namespace vudozi {

// An object holding GL names that survives a context loss.
class RecoverableResource {
public:
    virtual ~RecoverableResource() = default;

    // Forgets every GL name without a GL call: the context that knew them is gone.
    virtual void release_gl_handle_only() = 0;
    // Runs with the new context current; rebuilds the GL objects from kept CPU data.
    virtual void recreate_gl_resource() = 0;

protected:
    RecoverableResource() = default;
    RecoverableResource(const RecoverableResource&) = default;
    RecoverableResource& operator=(const RecoverableResource&) = default;
};

}  // namespace vudozi
