#include "framework/renderers/opengl/metagl/ContextTracking.h"

#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/metagl/VersionNumber.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace metagl {
namespace {

// The capabilities and the listener list are built together on the thread's first use of either.
struct ThreadContextRecords {
    ThreadContextRecords();
    ~ThreadContextRecords();
    ThreadContextRecords(const ThreadContextRecords&) = delete;
    ThreadContextRecords& operator=(const ThreadContextRecords&) = delete;

    Capabilities capabilities;
    std::vector<ContextListener*> listeners;
};

// Every thread's listener list, so that a listener leaving on one thread
// leaves them all: a renderer may be destroyed on a thread other than the one
// its registry listened on. Recursive, since a callback may add or remove
// listeners on its own thread; other threads wait, so no listener is
// destroyed while a notification may still call it.
struct ListenerDirectory {
    std::recursive_mutex mutex;
    std::vector<ThreadContextRecords*> threads;
};

ListenerDirectory& listener_directory()
{
    // Never destroyed: threads may end after static destruction has begun.
    static ListenerDirectory* const directory = new ListenerDirectory;
    return *directory;
}

ThreadContextRecords::ThreadContextRecords()
{
    ListenerDirectory& directory = listener_directory();
    const std::lock_guard lock(directory.mutex);
    directory.threads.push_back(this);
}

ThreadContextRecords::~ThreadContextRecords()
{
    ListenerDirectory& directory = listener_directory();
    const std::lock_guard lock(directory.mutex);
    std::erase(directory.threads, this);
}

constinit thread_local ContextInfo g_context_info{};

ThreadContextRecords& thread_context_records()
{
    thread_local ThreadContextRecords records;
    return records;
}

std::string string_or_empty(StringName name)
{
    const char* text = glGetString(name);
    return text != nullptr ? std::string(text) : std::string();
}

bool mentions_angle(const Capabilities& capabilities)
{
    constexpr std::string_view kAngle = "ANGLE";
    return capabilities.version.find(kAngle) != std::string::npos
        || capabilities.vendor.find(kAngle) != std::string::npos
        || capabilities.renderer.find(kAngle) != std::string::npos;
}

void read_indexed_extensions(std::vector<std::string>& extensions)
{
    GLint count = 0;
    glGetIntegerv(GetParameter::NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        if (const char* name = glGetStringi(StringName::EXTENSIONS, static_cast<GLuint>(index))) {
            extensions.emplace_back(name);
        }
    }
}

void read_extension_string(std::vector<std::string>& extensions)
{
    const char* text = glGetString(StringName::EXTENSIONS);
    if (text == nullptr) {
        return;
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view piece = rest.substr(0, space);
        if (!piece.empty()) {
            extensions.emplace_back(piece);
        }
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
}

void read_es_version(const Capabilities& capabilities, ContextInfo& info)
{
    // "OpenGL ES " takes the first ten characters of the text the standard lays out.
    constexpr std::size_t kEsNumberPosition = 10;
    const std::string& version = capabilities.version;
    const std::size_t position = version.size() > kEsNumberPosition ? kEsNumberPosition : 0;
    detail::read_context_version(version, position, info.major, info.minor);
}

void read_desktop_version(const Capabilities& capabilities, ContextInfo& info)
{
    const bool readable = detail::read_context_version(capabilities.version, 0, info.major, info.minor);
    if (!readable || (info.major < 1 && info.minor == 0)) {
        info.major = 0;
        info.minor = 0;
        glGetIntegerv(GetParameter::MAJOR_VERSION, &info.major);
        glGetIntegerv(GetParameter::MINOR_VERSION, &info.minor);
    }
}

void set_es_flags(Capabilities& capabilities, const ContextInfo& info)
{
    capabilities.supports_gles20 = info.major >= 2;
    capabilities.supports_gles30 = info.major >= 3;
    capabilities.supports_gles31 = info.major == 3 && info.minor >= 1;
    capabilities.supports_gles32 = info.major == 3 && info.minor >= 2;
}

void notify_listeners(void (ContextListener::*callback)())
{
    const std::lock_guard lock(listener_directory().mutex);
    const std::vector<ContextListener*> snapshot = thread_context_records().listeners;
    for (ContextListener* listener : snapshot) {
        const std::vector<ContextListener*>& live = thread_context_records().listeners;
        if (std::find(live.begin(), live.end(), listener) != live.end()) {
            (listener->*callback)();
        }
    }
}

}  // namespace

ContextInfo GetContextInfo() noexcept
{
    return g_context_info;
}

void SetContextInfo(const ContextInfo& info) noexcept
{
    g_context_info = info;
}

std::uint64_t GetContextGeneration() noexcept
{
    return g_context_info.generation;
}

ContextStatus GetContextStatus() noexcept
{
    return g_context_info.status;
}

bool IsContextLost() noexcept
{
    return g_context_info.status == ContextStatus::Lost;
}

void MarkContextLost()
{
    detail::InvalidateFunctionsAfterContextLoss();
    detail::ClearCurrentContextState(ContextStatus::Lost);
}

void MarkContextRestored() noexcept
{
    g_context_info.status = ContextStatus::Restored;
}

const Capabilities& GetCapabilities()
{
    return thread_context_records().capabilities;
}

bool SupportsGLES20()
{
    return GetCapabilities().supports_gles20;
}

bool SupportsGLES30()
{
    return GetCapabilities().supports_gles30;
}

bool SupportsGLES31()
{
    return GetCapabilities().supports_gles31;
}

bool SupportsGLES32()
{
    return GetCapabilities().supports_gles32;
}

bool SupportsWebGL2()
{
    return GetCapabilities().supports_webgl2;
}

bool SupportsDesktopOpenGL()
{
    return GetCapabilities().supports_desktop_gl;
}

bool IsAngle()
{
    return GetCapabilities().is_angle;
}

bool HasExtension(std::string_view name)
{
    const std::vector<std::string>& extensions = GetCapabilities().extensions;
    return std::find(extensions.begin(), extensions.end(), name) != extensions.end();
}

void AddContextListener(ContextListener* listener)
{
    std::vector<ContextListener*>& listeners = thread_context_records().listeners;
    const std::lock_guard lock(listener_directory().mutex);
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void RemoveContextListener(ContextListener* listener)
{
    ListenerDirectory& directory = listener_directory();
    const std::lock_guard lock(directory.mutex);
    for (ThreadContextRecords* thread : directory.threads) {
        std::erase(thread->listeners, listener);
    }
}

void NotifyContextLost()
{
    MarkContextLost();
    notify_listeners(&ContextListener::OnContextLost);
}

void NotifyContextRestored()
{
    if (!IsInitialized()) {
        if (g_context_info.status != ContextStatus::None) {
            MarkContextLost();
        }
        return;
    }
    g_context_info.status = ContextStatus::Restored;
    try {
        notify_listeners(&ContextListener::OnContextRestored);
    } catch (...) {
        g_context_info.status = ContextStatus::Current;
        throw;
    }
    g_context_info.status = ContextStatus::Current;
}

namespace detail {

void UpdateContextAfterLoad()
{
    Capabilities capabilities;
    capabilities.version = string_or_empty(StringName::VERSION);
    capabilities.vendor = string_or_empty(StringName::VENDOR);
    capabilities.renderer = string_or_empty(StringName::RENDERER);
    capabilities.shading_language_version = string_or_empty(StringName::SHADING_LANGUAGE_VERSION);
    capabilities.is_angle = mentions_angle(capabilities);

    ContextInfo info;
    if (capabilities.version.find("OpenGL ES") != std::string::npos) {
        info.api = ContextApi::OpenGLES;
        read_es_version(capabilities, info);
        set_es_flags(capabilities, info);
    } else {
        info.api = ContextApi::DesktopOpenGL;
        capabilities.supports_desktop_gl = true;
        read_desktop_version(capabilities, info);
    }
    if (info.major >= 3) {
        read_indexed_extensions(capabilities.extensions);
    } else {
        read_extension_string(capabilities.extensions);
    }

    info.status = ContextStatus::Current;
    info.generation = g_context_info.generation + 1;
    thread_context_records().capabilities = std::move(capabilities);
    g_context_info = info;
}

void ClearCurrentContextState(ContextStatus status)
{
    thread_context_records().capabilities = Capabilities{};
    g_context_info.api = ContextApi::None;
    g_context_info.major = 0;
    g_context_info.minor = 0;
    g_context_info.status = status;
}

void ResetContextAfterLoadFailure()
{
    ClearCurrentContextState(
        g_context_info.status == ContextStatus::None ? ContextStatus::None : ContextStatus::Lost);
}

}  // namespace detail
}  // namespace metagl
