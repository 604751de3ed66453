#include "framework/renderers/opengl/ScissorOffForBlit.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

namespace VRA::Internal::Renderers::VudoZI {

ScissorOffForBlit::ScissorOffForBlit() : wasEnabled_(metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST))
{
    if (wasEnabled_) {
        metagl::glDisable(metagl::Capability::SCISSOR_TEST);
    }
}

ScissorOffForBlit::~ScissorOffForBlit()
{
    if (wasEnabled_) {
        metagl::glEnable(metagl::Capability::SCISSOR_TEST);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
