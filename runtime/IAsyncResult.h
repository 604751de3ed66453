#pragma once

#include <any>

namespace System {

namespace Threading {
class EventWaitHandle;
}

// The handle of an operation that completes later.
class IAsyncResult {
public:
    virtual ~IAsyncResult() = default;
    virtual std::any getAsyncStateProperty() const = 0;
    virtual bool getIsCompletedProperty() const = 0;
    virtual bool getCompletedSynchronouslyProperty() const = 0;
    // Signalled once the operation has completed.
    virtual Threading::EventWaitHandle& getAsyncWaitHandleProperty() const = 0;
};

}  // namespace System
