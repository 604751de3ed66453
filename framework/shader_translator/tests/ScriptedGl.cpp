#include "framework/shader_translator/tests/ScriptedGl.h"

#include <cstring>
#include <stdexcept>

namespace VraShaderTest {

namespace {

ScriptedGl* g_liveScriptedGl = nullptr;

constexpr unsigned kScriptedVersion = 0x1F02;
constexpr unsigned kScriptedExtensions = 0x1F03;
constexpr unsigned kScriptedGlslVersion = 0x8B8C;
constexpr unsigned kScriptedNumExtensions = 0x821D;
constexpr unsigned kScriptedCompileStatus = 0x8B81;
constexpr unsigned kScriptedLinkStatus = 0x8B82;

std::string g_scriptedExtensionText;

void record(const char* name, std::vector<double> args = {})
{
    ScriptedGl::live().calls.push_back(ScriptedGlCall{name, std::move(args)});
}

const unsigned char* scriptedGetString(unsigned name)
{
    ScriptedGl& gl = ScriptedGl::live();
    const std::string* text = nullptr;
    if (name == kScriptedVersion) {
        text = &gl.version;
    } else if (name == kScriptedGlslVersion) {
        text = &gl.glslVersion;
    } else if (name == kScriptedExtensions) {
        g_scriptedExtensionText.clear();
        for (const std::string& extension : gl.extensions) {
            g_scriptedExtensionText += extension + " ";
        }
        text = &g_scriptedExtensionText;
    }
    return text != nullptr ? reinterpret_cast<const unsigned char*>(text->c_str()) : nullptr;
}

const unsigned char* scriptedGetStringi(unsigned, unsigned index)
{
    const std::vector<std::string>& extensions = ScriptedGl::live().extensions;
    return index < extensions.size() ? reinterpret_cast<const unsigned char*>(extensions[index].c_str()) : nullptr;
}

unsigned scriptedGetError()
{
    return 0;
}

void scriptedGetIntegerv(unsigned name, int* value)
{
    ScriptedGl& gl = ScriptedGl::live();
    if (name == kScriptedNumExtensions) {
        *value = static_cast<int>(gl.extensions.size());
        return;
    }
    const auto found = gl.integers.find(name);
    if (found != gl.integers.end()) {
        *value = found->second;
    }
}

void scriptedEnable(unsigned cap)
{
    record("glEnable", {double(cap)});
}

void scriptedDisable(unsigned cap)
{
    record("glDisable", {double(cap)});
}

unsigned scriptedCreateShader(unsigned type)
{
    ScriptedGl& gl = ScriptedGl::live();
    const unsigned name = gl.nextName++;
    gl.liveShaders.insert(name);
    record("glCreateShader", {double(type)});
    return name;
}

unsigned scriptedCreateProgram()
{
    ScriptedGl& gl = ScriptedGl::live();
    const unsigned name = gl.nextName++;
    gl.livePrograms.insert(name);
    record("glCreateProgram", {double(name)});
    return name;
}

void scriptedDeleteShader(unsigned shader)
{
    ScriptedGl::live().liveShaders.erase(shader);
    record("glDeleteShader", {double(shader)});
}

void scriptedDeleteProgram(unsigned program)
{
    ScriptedGl::live().livePrograms.erase(program);
    record("glDeleteProgram", {double(program)});
}

void scriptedShaderSource(unsigned shader, int count, const char* const* texts, const int* lengths)
{
    std::string source;
    for (int i = 0; i < count; ++i) {
        source.append(texts[i], lengths != nullptr && lengths[i] >= 0 ? size_t(lengths[i]) : std::strlen(texts[i]));
    }
    ScriptedGl::live().sources[shader] = source;
    record("glShaderSource", {double(shader)});
}

const std::string* failureOf(unsigned shader)
{
    ScriptedGl& gl = ScriptedGl::live();
    for (const std::string& failing : gl.failingSources) {
        if (gl.sources[shader].find(failing) != std::string::npos) {
            return &failing;
        }
    }
    return nullptr;
}

void scriptedCompileShader(unsigned shader)
{
    record("glCompileShader", {double(shader)});
}

void scriptedGetShaderiv(unsigned shader, unsigned name, int* value)
{
    if (name == kScriptedCompileStatus) {
        *value = failureOf(shader) == nullptr ? 1 : 0;
    }
}

void scriptedGetShaderInfoLog(unsigned shader, int size, int* length, char* log)
{
    const std::string* failure = failureOf(shader);
    const std::string text = failure != nullptr ? *failure : "";
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(log, text.data(), n);
    log[n] = '\0';
    if (length != nullptr) {
        *length = int(n);
    }
}

void scriptedAttachShader(unsigned program, unsigned shader)
{
    record("glAttachShader", {double(program), double(shader)});
}

void scriptedLinkProgram(unsigned program)
{
    record("glLinkProgram", {double(program)});
}

void scriptedGetProgramiv(unsigned, unsigned name, int* value)
{
    if (name == kScriptedLinkStatus) {
        *value = 1;
    }
}

void scriptedGetProgramInfoLog(unsigned, int, int* length, char* log)
{
    log[0] = '\0';
    if (length != nullptr) {
        *length = 0;
    }
}

int scriptedGetUniformLocation(unsigned, const char* name)
{
    const auto& locations = ScriptedGl::live().uniformLocations;
    const auto found = locations.find(name);
    return found != locations.end() ? found->second : -1;
}

int scriptedGetAttribLocation(unsigned, const char* name)
{
    const auto& locations = ScriptedGl::live().attributeLocations;
    const auto found = locations.find(name);
    return found != locations.end() ? found->second : -1;
}

void scriptedUseProgram(unsigned program)
{
    record("glUseProgram", {double(program)});
}

void scriptedUniform1i(int location, int value)
{
    record("glUniform1i", {double(location), double(value)});
}

void scriptedUniform1iv(int location, int count, const int* values)
{
    std::vector<double> args{double(location), double(count)};
    for (int i = 0; i < count; ++i) {
        args.push_back(values[i]);
    }
    record("glUniform1iv", args);
}

void scriptedUniform4iv(int location, int count, const int* values)
{
    std::vector<double> args{double(location), double(count)};
    for (int i = 0; i < count * 4; ++i) {
        args.push_back(values[i]);
    }
    record("glUniform4iv", args);
}

void scriptedUniform4fv(int location, int count, const float* values)
{
    std::vector<double> args{double(location), double(count)};
    for (int i = 0; i < count * 4; ++i) {
        args.push_back(values[i]);
    }
    record("glUniform4fv", args);
}

void scriptedUniform1f(int location, float x)
{
    record("glUniform1f", {double(location), x});
}

void scriptedUniform2f(int location, float x, float y)
{
    record("glUniform2f", {double(location), x, y});
}

void scriptedEnableVertexAttribArray(unsigned index)
{
    record("glEnableVertexAttribArray", {double(index)});
}

void scriptedDisableVertexAttribArray(unsigned index)
{
    record("glDisableVertexAttribArray", {double(index)});
}

void scriptedVertexAttribPointer(unsigned index, int size, unsigned type, unsigned char normalized, int stride,
                                 const void*)
{
    record("glVertexAttribPointer", {double(index), double(size), double(type), double(normalized), double(stride)});
}

void scriptedVertexAttribDivisor(unsigned index, unsigned divisor)
{
    record("glVertexAttribDivisorARB", {double(index), double(divisor)});
}

template <typename Function>
void* asAddress(Function* function)
{
    return reinterpret_cast<void*>(function);
}

const std::map<std::string, void*>& scriptedEntryPoints()
{
    static const std::map<std::string, void*> entries{
        {"glGetString", asAddress(scriptedGetString)},
        {"glGetStringi", asAddress(scriptedGetStringi)},
        {"glGetError", asAddress(scriptedGetError)},
        {"glGetIntegerv", asAddress(scriptedGetIntegerv)},
        {"glEnable", asAddress(scriptedEnable)},
        {"glDisable", asAddress(scriptedDisable)},
        {"glDeleteShader", asAddress(scriptedDeleteShader)},
        {"glDeleteProgram", asAddress(scriptedDeleteProgram)},
        {"glAttachShader", asAddress(scriptedAttachShader)},
        {"glCompileShader", asAddress(scriptedCompileShader)},
        {"glCreateShader", asAddress(scriptedCreateShader)},
        {"glCreateProgram", asAddress(scriptedCreateProgram)},
        {"glDisableVertexAttribArray", asAddress(scriptedDisableVertexAttribArray)},
        {"glEnableVertexAttribArray", asAddress(scriptedEnableVertexAttribArray)},
        {"glGetAttribLocation", asAddress(scriptedGetAttribLocation)},
        {"glGetProgramInfoLog", asAddress(scriptedGetProgramInfoLog)},
        {"glGetShaderInfoLog", asAddress(scriptedGetShaderInfoLog)},
        {"glGetShaderiv", asAddress(scriptedGetShaderiv)},
        {"glGetProgramiv", asAddress(scriptedGetProgramiv)},
        {"glGetUniformLocation", asAddress(scriptedGetUniformLocation)},
        {"glLinkProgram", asAddress(scriptedLinkProgram)},
        {"glShaderSource", asAddress(scriptedShaderSource)},
        {"glUniform1i", asAddress(scriptedUniform1i)},
        {"glUniform1iv", asAddress(scriptedUniform1iv)},
        {"glUniform2f", asAddress(scriptedUniform2f)},
        {"glUniform1f", asAddress(scriptedUniform1f)},
        {"glUniform4fv", asAddress(scriptedUniform4fv)},
        {"glUniform4iv", asAddress(scriptedUniform4iv)},
        {"glUseProgram", asAddress(scriptedUseProgram)},
        {"glVertexAttribPointer", asAddress(scriptedVertexAttribPointer)},
        {"glVertexAttribDivisorARB", asAddress(scriptedVertexAttribDivisor)},
    };
    return entries;
}

}  // namespace

ScriptedGl::ScriptedGl()
{
    if (g_liveScriptedGl != nullptr) {
        throw std::logic_error("one ScriptedGl at a time");
    }
    g_liveScriptedGl = this;
}

ScriptedGl::~ScriptedGl()
{
    g_liveScriptedGl = nullptr;
}

ScriptedGl& ScriptedGl::live()
{
    return *g_liveScriptedGl;
}

void* ScriptedGl::lookup(const char* name, void* data)
{
    const auto* gl = static_cast<const ScriptedGl*>(data);
    if (gl->withheld.count(name) != 0) {
        return nullptr;
    }
    const auto& entries = scriptedEntryPoints();
    const auto found = entries.find(name);
    return found != entries.end() ? found->second : nullptr;
}

std::vector<ScriptedGlCall> ScriptedGl::callsNamed(const std::string& name) const
{
    std::vector<ScriptedGlCall> named;
    for (const ScriptedGlCall& call : calls) {
        if (call.name == name) {
            named.push_back(call);
        }
    }
    return named;
}

}  // namespace VraShaderTest
