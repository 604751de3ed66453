#pragma once

#include "runtime/EventWaitHandle.h"
#include "runtime/IAsyncResult.h"

#include <any>

namespace Microsoft::Xna::Framework::Storage {

// An operation that finished on the calling thread before Begin returned: its
// wait handle is signalled from the start, and it may be ended once.
class CompletedAsyncResult : public System::IAsyncResult {
public:
    explicit CompletedAsyncResult(void* state);

    std::any getAsyncStateProperty() const override;
    bool getIsCompletedProperty() const override;
    bool getCompletedSynchronouslyProperty() const override;
    System::Threading::EventWaitHandle& getAsyncWaitHandleProperty() const override;

    bool getIsEndedProperty() const { return ended_; }
    void MarkEnded() { ended_ = true; }

private:
    std::any state_;
    bool ended_ = false;
    mutable System::Threading::EventWaitHandle waitHandle_;
};

}  // namespace Microsoft::Xna::Framework::Storage
