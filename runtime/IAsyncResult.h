#pragma once

#include <any>

namespace System {

// The handle of an operation that completes later.
class IAsyncResult {
public:
    virtual ~IAsyncResult() = default;
    virtual std::any getAsyncStateProperty() const = 0;
    virtual bool getIsCompletedProperty() const = 0;
    virtual bool getCompletedSynchronouslyProperty() const = 0;
};

}  // namespace System
