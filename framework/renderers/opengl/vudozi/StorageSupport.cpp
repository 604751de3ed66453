#include "framework/renderers/opengl/vudozi/StorageSupport.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"

#include <string_view>

namespace vudozi {
namespace {

bool context_at_least(const metagl::ContextInfo& info, int major, int minor) noexcept
{
    return info.major > major || (info.major == major && info.minor >= minor);
}

bool offered_since_desktop_42(std::string_view entryPoint, std::string_view extension)
{
    if (!metagl::IsFunctionAvailable(entryPoint)) {
        return false;
    }
    const metagl::ContextInfo info = metagl::GetContextInfo();
    switch (info.api) {
    case metagl::ContextApi::DesktopOpenGL:
        return context_at_least(info, 4, 2) || metagl::HasExtension(extension);
    case metagl::ContextApi::OpenGLES:
    case metagl::ContextApi::WebGL:
        return context_at_least(info, 3, 0);
    case metagl::ContextApi::None:
        break;
    }
    return false;
}

}  // namespace

bool supports_texture_storage()
{
    return offered_since_desktop_42("glTexStorage2D", "GL_ARB_texture_storage");
}

bool supports_internalformat_query()
{
    return offered_since_desktop_42("glGetInternalformativ", "GL_ARB_internalformat_query");
}

}  // namespace vudozi
