#include "framework/platform/CompletedAsyncResult.h"

namespace Microsoft::Xna::Framework::Storage {

CompletedAsyncResult::CompletedAsyncResult(void* state)
    : state_(state)
    , waitHandle_(true, System::Threading::EventWaitHandle::ResetMode::Manual)
{
}

std::any CompletedAsyncResult::getAsyncStateProperty() const
{
    return state_;
}

bool CompletedAsyncResult::getIsCompletedProperty() const
{
    return waitHandle_.WaitOne(0);
}

bool CompletedAsyncResult::getCompletedSynchronouslyProperty() const
{
    return true;
}

System::Threading::EventWaitHandle& CompletedAsyncResult::getAsyncWaitHandleProperty() const
{
    return waitHandle_;
}

}  // namespace Microsoft::Xna::Framework::Storage
