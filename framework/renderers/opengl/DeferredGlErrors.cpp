#include "framework/renderers/opengl/DeferredGlErrors.h"

#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <deque>

namespace VRA::Internal::Renderers::VudoZI {
namespace {

std::deque<unsigned>& KeptGlErrors()
{
    thread_local std::deque<unsigned> kept;
    return kept;
}

}  // namespace

void DeferredGlErrors::Defer()
{
    if (!metagl::IsInitialized()) {
        return;
    }
    std::deque<unsigned>& kept = KeptGlErrors();
    while (kept.size() < kLimit) {
        const unsigned code = metagl::glGetError();
        if (code == 0) {
            break;
        }
        kept.push_back(code);
    }
}

std::vector<unsigned> DeferredGlErrors::Pending()
{
    Defer();
    const std::deque<unsigned>& kept = KeptGlErrors();
    return {kept.begin(), kept.end()};
}

unsigned DeferredGlErrors::Take()
{
    std::deque<unsigned>& kept = KeptGlErrors();
    if (!kept.empty()) {
        const unsigned code = kept.front();
        kept.pop_front();
        return code;
    }
    return metagl::IsInitialized() ? metagl::glGetError() : 0u;
}

void DeferredGlErrors::DiscardFresh() noexcept
{
    if (!metagl::IsInitialized()) {
        return;
    }
    for (std::size_t read = 0; read < kLimit && metagl::glGetError() != 0; ++read) {
    }
}

void DeferredGlErrors::Forget() noexcept
{
    KeptGlErrors().clear();
}

}  // namespace VRA::Internal::Renderers::VudoZI
