#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"

namespace VraTest {

ScopedMetaglThreadState::ScopedMetaglThreadState()
{
    Reset();
}

ScopedMetaglThreadState::~ScopedMetaglThreadState()
{
    Reset();
}

void ScopedMetaglThreadState::Reset()
{
    metagl::detail::InvalidateFunctionsAfterContextLoss();
    metagl::detail::ClearCurrentContextState(metagl::ContextStatus::None);
    metagl::SetContextInfo(metagl::ContextInfo{});
}

}  // namespace VraTest
