#include "framework/shader_translator/GlState.h"

#include <cstring>
#include <new>

namespace VRA::Shader::Gl {

namespace {

struct GlslRequirement {
    const char* profile;
    int major;
    int minor;
    const char* refusal;
};

constexpr GlslRequirement glslRequirements[] = {
    {"glsles3", 3, 0, "VRASHADER_PROFILE_GLSLES3 profile needs missing GLSL support"},
    {"glsles", 1, 0, "VRASHADER_PROFILE_GLSLES profile needs missing GLSL support"},
    {"glsl120", 1, 20, "VRASHADER_PROFILE_GLSL120 profile needs missing GLSL support"},
    {"glsl", 1, 10, "VRASHADER_PROFILE_GLSL profile needs missing GLSL support"},
};

int glslAtLeast(const VRASHADER_glContext* context, int major, int minor)
{
    return context->glslversion_major > major ||
        (context->glslversion_major == major && context->glslversion_minor >= minor);
}

void releaseProbe(VRASHADER_glContext* probe)
{
    if (probe->extensions != nullptr) {
        stringcache_destroy(probe->extensions);
    }
}

// The profiles the loader's context can run, counted in order of preference;
// at most size of them are stored in names.
int listProfiles(VRASHADER_glContext* probe, const char** names, int size)
{
    static const char* const esThree[] = {"glsles3"};
    static const char* const es[] = {"glsles"};
    // SPIR-V through GL is not built yet, so it is never offered.
    static const char* const desktop[] = {"glsl120", "glsl"};
    const char* const* candidates = desktop;
    int candidateCount = 2;
    if (probe->caps.openGLES3) {
        candidates = esThree;
        candidateCount = 1;
    } else if (probe->caps.openGLES) {
        candidates = es;
        candidateCount = 1;
    }
    int count = 0;
    for (int i = 0; i < candidateCount; ++i) {
        if (!profileIsValid(probe, candidates[i])) {
            continue;
        }
        if (count < size && names != nullptr) {
            names[count] = candidates[i];
        }
        ++count;
    }
    return count;
}

}  // namespace

int profileIsValid(const VRASHADER_glContext* context, const char* profile)
{
    if (!context->caps.baseOpenGL) {
        return 0;
    }
    if (profile == nullptr) {
        setError("NULL profile");
        return 0;
    }
    if (std::strcmp(profile, "glspirv") == 0) {
        setError("VRASHADER_PROFILE_GLSPIRV profile is not supported by this build");
        return 0;
    }
    for (const GlslRequirement& requirement : glslRequirements) {
        if (std::strcmp(profile, requirement.profile) != 0) {
            continue;
        }
        if (!glslAtLeast(context, requirement.major, requirement.minor)) {
            setError(requirement.refusal);
            return 0;
        }
        return 1;
    }
    setError("unknown or unsupported profile");
    return 0;
}

}  // namespace VRA::Shader::Gl

using namespace VRA::Shader::Gl;

extern "C" int VRASHADER_glAvailableProfiles(VRASHADER_glGetProcAddress lookup, void* lookup_data, const char** profs,
                                             const int size, VRASHADER_malloc m, VRASHADER_free f, void* malloc_d)
{
    if (m == nullptr || f == nullptr) {
        m = VRASHADER_internal_malloc;
        f = VRASHADER_internal_free;
    }
    const VRA::Shader::AllocatorPair allocator{m, f, malloc_d};
    void* memory = allocator.bytes(sizeof(VRASHADER_glContext));
    if (memory == nullptr) {
        setOutOfMemory();
        return 0;
    }
    auto* probe = new (memory) VRASHADER_glContext();
    probe->allocator = allocator;
    int count = 0;
    {
        const CurrentContextScope scope(probe);
        if (probeCapabilities(probe, lookup, lookup_data)) {
            count = listProfiles(probe, profs, size);
        }
    }
    releaseProbe(probe);
    allocator.free(probe);
    return count;
}

extern "C" const char* VRASHADER_glBestProfile(VRASHADER_glGetProcAddress lookup, void* lookup_data,
                                               VRASHADER_malloc m, VRASHADER_free f, void* malloc_d)
{
    const char* best = nullptr;
    if (VRASHADER_glAvailableProfiles(lookup, lookup_data, &best, 1, m, f, malloc_d) <= 0) {
        setError("no profiles available");
        return nullptr;
    }
    return best;
}
