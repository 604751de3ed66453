#include "framework/renderers/opengl/metagl/GlTable.h"

#include <exception>

namespace metagl::detail {

constinit thread_local GlTable g_gl{};

void terminate_on_missing_entry_point() noexcept
{
    std::terminate();
}

}  // namespace metagl::detail
