#include "framework/shader_translator/GlState.h"
#include "framework/shader_translator/ParseRecords.h"

#include <cstring>
#include <new>

using namespace VRA::Shader::Gl;

namespace {

constexpr GLint maxVertexTextureOffset = 16;

void readVertexTextureOffset(VRASHADER_glContext* context)
{
    GLint units = 0;
    context->gl.GetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    context->vertex_texture_offset = units > maxVertexTextureOffset ? maxVertexTextureOffset : units;
}

void freeContext(VRASHADER_glContext* context)
{
    if (context->extensions != nullptr) {
        VRA::Shader::stringcache_destroy(context->extensions);
    }
    const VRA::Shader::AllocatorPair allocator = context->allocator;
    allocator.free(context);
}

}  // namespace

extern "C" VRASHADER_glContext* VRASHADER_glCreateContext(const char* profile, VRASHADER_glGetProcAddress lookup,
                                                          void* lookup_data, VRASHADER_malloc m, VRASHADER_free f,
                                                          void* malloc_d)
{
    if (m == nullptr || f == nullptr) {
        m = VRASHADER_internal_malloc;
        f = VRASHADER_internal_free;
    }
    const VRA::Shader::AllocatorPair allocator{m, f, malloc_d};
    void* memory = allocator.bytes(sizeof(VRASHADER_glContext));
    if (memory == nullptr) {
        setOutOfMemory();
        return nullptr;
    }
    auto* context = new (memory) VRASHADER_glContext();
    context->allocator = allocator;
    const CurrentContextScope scope(context);
    if (profile != nullptr) {
        std::strncpy(context->profile, profile, sizeof(context->profile) - 1);
    }
    if (!probeCapabilities(context, lookup, lookup_data) || !profileIsValid(context, profile)) {
        freeContext(context);
        return nullptr;
    }
    readVertexTextureOffset(context);
    VRASHADER_glBindProgram(nullptr);
    return context;
}

extern "C" void VRASHADER_glMakeContextCurrent(VRASHADER_glContext* ctx)
{
    currentContext() = ctx;
}

extern "C" void VRASHADER_glDestroyContext(VRASHADER_glContext* ctx)
{
    if (ctx == nullptr) {
        return;
    }
    CurrentContextScope scope(ctx);
    if (scope.previous() == ctx) {
        scope.keep(nullptr);
    }
    VRASHADER_glBindProgram(nullptr);
    if (ctx->linker_cache != nullptr) {
        VRA::Shader::hash_destroy(ctx->linker_cache, ctx);
        ctx->linker_cache = nullptr;
    }
    std::memset(&ctx->gl, 0, sizeof(ctx->gl));
    freeContext(ctx);
}

extern "C" int VRASHADER_glMaxUniforms(int shader_type)
{
    VRASHADER_glContext* context = currentContext();
    GLenum limit = 0;
    if (shader_type == VRA::Shader::SHADER_TYPE_VERTEX) {
        limit = GL_MAX_VERTEX_UNIFORM_COMPONENTS;
    } else if (shader_type == VRA::Shader::SHADER_TYPE_PIXEL) {
        limit = GL_MAX_FRAGMENT_UNIFORM_COMPONENTS;
    }
    if (context == nullptr || limit == 0) {
        return -1;
    }
    GLint value = -1;
    context->gl.GetIntegerv(limit, &value);
    return value;
}
