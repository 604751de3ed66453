#include "framework/renderers/opengl/AdaptGlslEs300ForActiveProfile.h"

#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/RewriteGlslEsVersionToDesktop.h"

namespace VRA::Internal::Renderers::VudoZI {

std::string AdaptGlslEs300ForActiveProfile(const std::string& source)
{
    if (ActiveGlProfile() != GlProfile::OpenGL33Core) {
        return source;
    }
    return RewriteGlslEsVersionToDesktop(source, "300", "#version 330 core");
}

}  // namespace VRA::Internal::Renderers::VudoZI
