#include "framework/shader_translator/GlState.h"

#include <cstdio>
#include <cstring>

namespace VRA::Shader::Gl {

namespace {

struct EntryPointLookup {
    VRASHADER_glGetProcAddress lookup;
    void* data;

    // Stores the entry point in slot; a missing one clears flag.
    template <typename Function>
    void find(Function*& slot, const char* name, int& flag) const
    {
        void* address = lookup != nullptr ? lookup(name, data) : nullptr;
        slot = reinterpret_cast<Function*>(address);
        if (address == nullptr) {
            flag = 0;
        }
    }
};

// Entry points looked up for the ARB shader-object path.
struct ArbFunctions {
    Functions gl{};
};

void findBaseEntryPoints(const EntryPointLookup& find, Functions& gl, Capabilities& caps)
{
    find.find(gl.GetString, "glGetString", caps.baseOpenGL);
    find.find(gl.GetError, "glGetError", caps.baseOpenGL);
    find.find(gl.GetIntegerv, "glGetIntegerv", caps.baseOpenGL);
    find.find(gl.Enable, "glEnable", caps.baseOpenGL);
    find.find(gl.Disable, "glDisable", caps.baseOpenGL);
    find.find(gl.GetStringi, "glGetStringi", caps.getStringi);
}

void findCoreEntryPoints(const EntryPointLookup& find, Functions& gl, int& flag)
{
    find.find(gl.DeleteShader, "glDeleteShader", flag);
    find.find(gl.DeleteProgram, "glDeleteProgram", flag);
    find.find(gl.AttachShader, "glAttachShader", flag);
    find.find(gl.CompileShader, "glCompileShader", flag);
    find.find(gl.CreateShader, "glCreateShader", flag);
    find.find(gl.CreateProgram, "glCreateProgram", flag);
    find.find(gl.DisableVertexAttribArray, "glDisableVertexAttribArray", flag);
    find.find(gl.EnableVertexAttribArray, "glEnableVertexAttribArray", flag);
    find.find(gl.GetAttribLocation, "glGetAttribLocation", flag);
    find.find(gl.GetProgramInfoLog, "glGetProgramInfoLog", flag);
    find.find(gl.GetShaderInfoLog, "glGetShaderInfoLog", flag);
    find.find(gl.GetShaderiv, "glGetShaderiv", flag);
    find.find(gl.GetProgramiv, "glGetProgramiv", flag);
    find.find(gl.GetUniformLocation, "glGetUniformLocation", flag);
    find.find(gl.LinkProgram, "glLinkProgram", flag);
    find.find(gl.ShaderSource, "glShaderSource", flag);
    find.find(gl.Uniform1i, "glUniform1i", flag);
    find.find(gl.Uniform1iv, "glUniform1iv", flag);
    find.find(gl.Uniform2f, "glUniform2f", flag);
    find.find(gl.Uniform1f, "glUniform1f", flag);
    find.find(gl.Uniform4fv, "glUniform4fv", flag);
    find.find(gl.Uniform4iv, "glUniform4iv", flag);
    find.find(gl.UseProgram, "glUseProgram", flag);
    find.find(gl.VertexAttribPointer, "glVertexAttribPointer", flag);
}

// The ARB object functions take one handle for shaders and programs alike, so
// each fills both core slots that it stands for.
void findArbEntryPoints(const EntryPointLookup& find, Functions& gl, Capabilities& caps)
{
    int& objects = caps.arbShaderObjects;
    find.find(gl.DeleteShader, "glDeleteObjectARB", objects);
    gl.DeleteProgram = gl.DeleteShader;
    find.find(gl.AttachShader, "glAttachObjectARB", objects);
    find.find(gl.CompileShader, "glCompileShaderARB", objects);
    find.find(gl.CreateProgram, "glCreateProgramObjectARB", objects);
    find.find(gl.CreateShader, "glCreateShaderObjectARB", objects);
    find.find(gl.GetShaderInfoLog, "glGetInfoLogARB", objects);
    gl.GetProgramInfoLog = gl.GetShaderInfoLog;
    find.find(gl.GetShaderiv, "glGetObjectParameterivARB", objects);
    gl.GetProgramiv = gl.GetShaderiv;
    find.find(gl.GetUniformLocation, "glGetUniformLocationARB", objects);
    find.find(gl.LinkProgram, "glLinkProgramARB", objects);
    find.find(gl.ShaderSource, "glShaderSourceARB", objects);
    find.find(gl.Uniform1i, "glUniform1iARB", objects);
    find.find(gl.Uniform1iv, "glUniform1ivARB", objects);
    find.find(gl.Uniform4fv, "glUniform4fvARB", objects);
    find.find(gl.Uniform4iv, "glUniform4ivARB", objects);
    find.find(gl.UseProgram, "glUseProgramObjectARB", objects);

    int& vertexShader = caps.arbVertexShader;
    find.find(gl.DisableVertexAttribArray, "glDisableVertexAttribArrayARB", vertexShader);
    find.find(gl.EnableVertexAttribArray, "glEnableVertexAttribArrayARB", vertexShader);
    find.find(gl.GetAttribLocation, "glGetAttribLocationARB", vertexShader);
    find.find(gl.VertexAttribPointer, "glVertexAttribPointerARB", vertexShader);
}

// Replaces the core slots that have an ARB form; glUniform1f and glUniform2f
// keep whatever the core lookup found.
void useArbEntryPoints(Functions& gl, const Functions& arb)
{
    const Functions core = gl;
    gl = arb;
    gl.GetString = core.GetString;
    gl.GetStringi = core.GetStringi;
    gl.GetError = core.GetError;
    gl.GetIntegerv = core.GetIntegerv;
    gl.Enable = core.Enable;
    gl.Disable = core.Disable;
    gl.Uniform1f = core.Uniform1f;
    gl.Uniform2f = core.Uniform2f;
    gl.VertexAttribDivisor = core.VertexAttribDivisor;
}

const char* versionText(const char* text)
{
    const char* es = std::strstr(text, "OpenGL ES ");
    return es != nullptr ? text + 10 : text;
}

void readGlVersion(VRASHADER_glContext* context)
{
    const char* text = reinterpret_cast<const char*>(context->gl.GetString(GL_VERSION));
    if (text == nullptr) {
        context->glversion_major = 0;
        context->glversion_minor = 0;
        return;
    }
    context->caps.openGLES = std::strstr(text, "OpenGL ES ") != nullptr ? 1 : 0;
    int major = 0;
    int minor = 0;
    if (std::sscanf(versionText(text), "%d.%d", &major, &minor) != 2) {
        major = 0;
        minor = 0;
    }
    context->glversion_major = major;
    context->glversion_minor = minor;
}

int cacheExtension(VRASHADER_glContext* context, const char* name, size_t length)
{
    if (length == 0) {
        return 1;
    }
    return stringcache_len(context->extensions, name, length) != nullptr;
}

int readIndexedExtensions(VRASHADER_glContext* context)
{
    GLint count = 0;
    context->gl.GetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* name = reinterpret_cast<const char*>(context->gl.GetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name != nullptr && !cacheExtension(context, name, std::strlen(name))) {
            return 0;
        }
    }
    return 1;
}

int readExtensionString(VRASHADER_glContext* context)
{
    const char* text = reinterpret_cast<const char*>(context->gl.GetString(GL_EXTENSIONS));
    if (text == nullptr) {
        return 1;
    }
    const char* separators = " \t\r\n";
    while (*text != '\0') {
        const size_t length = std::strcspn(text, separators);
        if (!cacheExtension(context, text, length)) {
            return 0;
        }
        text += length;
        text += std::strspn(text, separators);
    }
    return 1;
}

int hasExtension(VRASHADER_glContext* context, const char* name)
{
    return context->caps.baseOpenGL && stringcache_len_internal(context->extensions, name, std::strlen(name), 0) != nullptr;
}

void readExtensionFlags(VRASHADER_glContext* context)
{
    Capabilities& caps = context->caps;
    caps.arbShaderObjects = caps.arbShaderObjects && hasExtension(context, "GL_ARB_shader_objects");
    caps.arbVertexShader = caps.arbVertexShader && hasExtension(context, "GL_ARB_vertex_shader");
    caps.arbFragmentShader = hasExtension(context, "GL_ARB_fragment_shader");
    caps.arbShadingLanguage100 = hasExtension(context, "GL_ARB_shading_language_100");
    caps.nvHalfFloat = hasExtension(context, "GL_NV_half_float");
    caps.oesVertexHalfFloat = hasExtension(context, "GL_OES_vertex_half_float");
    caps.arbGlSpirv = caps.arbGlSpirv && hasExtension(context, "GL_ARB_gl_spirv");
    const int major = context->glversion_major;
    const int minor = context->glversion_minor;
    caps.arbHalfFloatVertex = hasExtension(context, "GL_ARB_half_float_vertex") || (caps.baseOpenGL && major >= 3);
    caps.arbES2Compatibility = caps.arbES2Compatibility &&
        (hasExtension(context, "GL_ARB_ES2_compatibility") ||
         (caps.baseOpenGL && (major > 4 || (major == 4 && minor >= 1))));
}

const char* skipGlslPrefix(const char* text)
{
    if (std::strncmp(text, "OpenGL ES GLSL ", 15) == 0) {
        text += 15;
    }
    if (std::strncmp(text, "ES ", 3) == 0) {
        text += 3;
    }
    return text;
}

void readGlslVersion(VRASHADER_glContext* context)
{
    context->glslversion_major = 0;
    context->glslversion_minor = 0;
    const Capabilities& caps = context->caps;
    const int arbGlsl =
        caps.arbShaderObjects && caps.arbVertexShader && caps.arbFragmentShader && caps.arbShadingLanguage100;
    if (!caps.baseOpenGL || !(caps.coreShaderObjects || arbGlsl)) {
        return;
    }
    context->gl.GetError();
    const char* text = reinterpret_cast<const char*>(context->gl.GetString(GL_SHADING_LANGUAGE_VERSION));
    if (context->gl.GetError() == GL_INVALID_ENUM || text == nullptr) {
        return;
    }
    int major = 0;
    int minor = 0;
    if (std::sscanf(skipGlslPrefix(text), "%d.%d", &major, &minor) == 2) {
        context->glslversion_major = major;
        context->glslversion_minor = minor;
    }
}

void clearCapabilities(Capabilities& caps)
{
    caps = Capabilities{};
}

}  // namespace

int probeCapabilities(VRASHADER_glContext* context, VRASHADER_glGetProcAddress lookup, void* lookupData)
{
    context->extensions = stringcache_create(context->allocator.allocate, context->allocator.release,
                                             context->allocator.data);
    if (context->extensions == nullptr) {
        setOutOfMemory();
        return 0;
    }
    Capabilities& caps = context->caps;
    caps = Capabilities{1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    if (lookup == nullptr) {
        clearCapabilities(caps);
        return 0;
    }
    const EntryPointLookup find{lookup, lookupData};
    Functions& gl = context->gl;
    findBaseEntryPoints(find, gl, caps);
    findCoreEntryPoints(find, gl, caps.coreShaderObjects);
    ArbFunctions arb;
    findArbEntryPoints(find, arb.gl, caps);
    find.find(gl.VertexAttribDivisor, "glVertexAttribDivisorARB", caps.attribDivisor);
    if (gl.VertexAttribDivisor == nullptr) {
        caps.attribDivisor = 1;
        find.find(gl.VertexAttribDivisor, "glVertexAttribDivisor", caps.attribDivisor);
    }
    void (*shaderBinary)() = nullptr;
    void (*specializeShader)() = nullptr;
    find.find(shaderBinary, "glShaderBinary", caps.arbES2Compatibility);
    find.find(specializeShader, "glSpecializeShaderARB", caps.arbGlSpirv);

    if (!caps.baseOpenGL) {
        setError("missing basic OpenGL entry points");
        clearCapabilities(caps);
        return 0;
    }
    readGlVersion(context);
    int cached = 1;
    if (context->glversion_major >= 3) {
        caps.openGLES3 = caps.openGLES;
        cached = caps.getStringi ? readIndexedExtensions(context) : readExtensionString(context);
    } else {
        caps.getStringi = 0;
        cached = readExtensionString(context);
    }
    if (!cached) {
        setOutOfMemory();
        return 0;
    }
    if (caps.coreShaderObjects && context->glversion_major < 2) {
        caps.coreShaderObjects = 0;
    }
    readExtensionFlags(context);
    if (!caps.coreShaderObjects) {
        useArbEntryPoints(gl, arb.gl);
    }
    readGlslVersion(context);
    return 1;
}

}  // namespace VRA::Shader::Gl
