#include "framework/renderers/opengl/AdaptCustomGlslForContext.h"

#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/GlslEsVersionLine.h"
#include "framework/renderers/opengl/RewriteGlslEsVersionToDesktop.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <cstdio>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

struct LaterEsVersion {
    std::string_view token;
    bool DesktopGlslSupport::*accepted;
    int highestDesktopVersion;
};

constexpr LaterEsVersion kLaterEsVersions[] = {
    {"310", &DesktopGlslSupport::es31Compatibility, 430},
    {"320", &DesktopGlslSupport::es32Compatibility, 450},
};

}  // namespace

std::string AdaptEsGlslForDesktop(const std::string& source, const DesktopGlslSupport& support)
{
    if (FindGlslEsVersionLine(source, "300")) {
        if (support.es30Compatibility) {
            return source;
        }
        return RewriteGlslEsVersionToDesktop(source, "300", "#version 330 core");
    }
    for (const LaterEsVersion& row : kLaterEsVersions) {
        if (!FindGlslEsVersionLine(source, row.token)) {
            continue;
        }
        if (support.*row.accepted) {
            return source;
        }
        const int version = std::min(row.highestDesktopVersion, support.glslVersion);
        return RewriteGlslEsVersionToDesktop(source, row.token, "#version " + std::to_string(version) + " core");
    }
    return source;
}

int GlslVersionNumber(const char* shadingLanguageVersion)
{
    int major = 0;
    int minor = 0;
    if (shadingLanguageVersion == nullptr || std::sscanf(shadingLanguageVersion, "%d.%d", &major, &minor) != 2
        || major <= 0) {
        return 330;
    }
    return major * 100 + (minor > 9 ? minor : minor * 10);
}

std::string AdaptCustomGlslForContext(const std::string& source)
{
    if (ActiveGlProfile() != GlProfile::OpenGL33Core) {
        return source;
    }
    DesktopGlslSupport support;
    support.es30Compatibility = metagl::HasExtension("GL_ARB_ES3_compatibility");
    support.es31Compatibility = metagl::HasExtension("GL_ARB_ES3_1_compatibility");
    support.es32Compatibility = metagl::HasExtension("GL_ARB_ES3_2_compatibility");
    if (!FindGlslEsVersionLine(source, "300")) {
        support.glslVersion = GlslVersionNumber(metagl::glGetString(metagl::StringName::SHADING_LANGUAGE_VERSION));
    }
    return AdaptEsGlslForDesktop(source, support);
}

}  // namespace VRA::Internal::Renderers::VudoZI
