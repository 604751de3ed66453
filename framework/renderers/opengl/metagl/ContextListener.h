#pragma once

namespace metagl {

// Told when the calling thread's context is lost and when it is back. A
// listener must remove itself before it is destroyed.
class ContextListener {
public:
    virtual ~ContextListener() = default;

    virtual void OnContextLost() {}
    virtual void OnContextRestored() {}
};

}  // namespace metagl
