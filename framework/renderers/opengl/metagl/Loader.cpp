#include "framework/renderers/opengl/metagl/Loader.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/EntryPoints.h"
#include "framework/renderers/opengl/metagl/FunctionAvailability.h"
#include "framework/renderers/opengl/metagl/VersionNumber.h"

#include <algorithm>
#include <optional>
#include <string>

namespace metagl {
namespace detail {

constinit thread_local std::int32_t g_desktop_es_tier = 0;

}  // namespace detail

namespace {

using detail::EntryPoint;

constexpr GLenum kLoaderVersionToken = 0x1F02;
constexpr GLenum kLoaderExtensionsToken = 0x1F03;
constexpr GLenum kLoaderNumExtensionsToken = 0x821D;

using LoaderGetString = const GLubyte*(METAGL_APIENTRY*)(GLenum);
using LoaderGetStringi = const GLubyte*(METAGL_APIENTRY*)(GLenum, GLuint);
using LoaderGetIntegerv = void(METAGL_APIENTRY*)(GLenum, GLint*);

enum class LoadedContextClass { Gles20, Gles30, Gles31, Gles32, WebGL1, WebGL2, Desktop };

constexpr std::array<EntryPoint, 3> kProbeEntryPoints = {
    EntryPoint::glGetString, EntryPoint::glGetIntegerv, EntryPoint::glGetError};

std::string_view entry_point_name(EntryPoint entry)
{
    return detail::entry_point_names[static_cast<std::size_t>(entry)];
}

bool resolve(detail::GlTable& table, GetProcAddressFunction getProcAddress, EntryPoint entry)
{
    // The names are string literals of the generated table, so they end in NUL.
    table[entry] = detail::load<GlProcedure>(getProcAddress, entry_point_name(entry).data());
    return table[entry] != nullptr;
}

std::optional<LoadedContextClass> classify_version(std::string_view version)
{
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (const std::size_t webgl = version.find("WebGL"); webgl != std::string_view::npos) {
        if (!detail::parse_major_minor(version, webgl + 5, major, minor)) {
            return std::nullopt;
        }
        if (major == 1) {
            return LoadedContextClass::WebGL1;
        }
        return major == 2 ? std::optional(LoadedContextClass::WebGL2) : std::nullopt;
    }
    if (const std::size_t es = version.find("OpenGL ES"); es != std::string_view::npos) {
        if (!detail::parse_major_minor(version, es + 9, major, minor)) {
            return std::nullopt;
        }
        if (major == 2 && minor == 0) {
            return LoadedContextClass::Gles20;
        }
        if (major == 3 && minor <= 2) {
            constexpr std::array kEsClasses = {
                LoadedContextClass::Gles30, LoadedContextClass::Gles31, LoadedContextClass::Gles32};
            return kEsClasses[static_cast<std::size_t>(minor)];
        }
        return std::nullopt;
    }
    if (!detail::parse_major_minor(version, 0, major, minor)) {
        return std::nullopt;
    }
    if (major > 3 || (major == 3 && minor > 2)) {
        return LoadedContextClass::Desktop;
    }
    return std::nullopt;
}

// Step 6: everything after the three probes, fallbacks only where their ES form is missing.
void resolve_remaining(detail::GlTable& table, GetProcAddressFunction getProcAddress)
{
    for (std::size_t index = 0; index < detail::kEntryPointCount; ++index) {
        const auto entry = static_cast<EntryPoint>(index);
        if (std::find(kProbeEntryPoints.begin(), kProbeEntryPoints.end(), entry) != kProbeEntryPoints.end()) {
            continue;
        }
        if (entry == EntryPoint::glDepthRange && table[EntryPoint::glDepthRangef] != nullptr) {
            continue;
        }
        if (entry == EntryPoint::glClearDepth && table[EntryPoint::glClearDepthf] != nullptr) {
            continue;
        }
        resolve(table, getProcAddress, entry);
    }
}

// Desktop GL may lack what only OpenGL ES has, where a desktop form stands in.
bool desktop_may_lack(const detail::GlTable& table, EntryPoint entry)
{
    switch (entry) {
    case EntryPoint::glDepthRangef:
        return table[EntryPoint::glDepthRange] != nullptr;
    case EntryPoint::glClearDepthf:
        return table[EntryPoint::glClearDepth] != nullptr;
    case EntryPoint::glShaderBinary:
    case EntryPoint::glReleaseShaderCompiler:
    case EntryPoint::glGetShaderPrecisionFormat:
        return true;
    default:
        return false;
    }
}

bool has_gles20_core(const detail::GlTable& table, bool desktop)
{
    return std::all_of(detail::gles20_core_entry_points.begin(), detail::gles20_core_entry_points.end(),
        [&](EntryPoint entry) { return table[entry] != nullptr || (desktop && desktop_may_lack(table, entry)); });
}

std::int32_t desktop_es_tier(const detail::GlTable& table)
{
    if (!detail::required_names_loaded(detail::gles30_required_names)) {
        return 1;
    }
    const bool es31Compatible = detail::has_extension_via_gl(table, "GL_ARB_ES3_1_compatibility");
    const bool es32Compatible = detail::has_extension_via_gl(table, "GL_ARB_ES3_2_compatibility");
    if (!detail::required_names_loaded(detail::gles31_required_names) && !es31Compatible && !es32Compatible) {
        return 2;
    }
    if (detail::required_names_loaded(detail::gles32_required_names) || es32Compatible) {
        return 4;
    }
    return 3;
}

// Step 8: the class's own entry points; the desktop ES tier, or nothing when they are missing.
std::optional<std::int32_t> class_requirements(LoadedContextClass contextClass, const detail::GlTable& table)
{
    switch (contextClass) {
    case LoadedContextClass::Gles20:
    case LoadedContextClass::WebGL1:
        return 0;
    case LoadedContextClass::WebGL2:
        return table[EntryPoint::glGetStringi] != nullptr ? std::optional(0) : std::nullopt;
    case LoadedContextClass::Gles30:
        return detail::required_names_loaded(detail::gles30_required_names) ? std::optional(0) : std::nullopt;
    case LoadedContextClass::Gles31:
        return detail::required_names_loaded(detail::gles30_required_names)
                && detail::required_names_loaded(detail::gles31_required_names)
            ? std::optional(0)
            : std::nullopt;
    case LoadedContextClass::Gles32:
        return detail::required_names_loaded(detail::gles30_required_names)
                && detail::required_names_loaded(detail::gles31_required_names)
                && detail::required_names_loaded(detail::gles32_required_names)
            ? std::optional(0)
            : std::nullopt;
    case LoadedContextClass::Desktop:
        if (table[EntryPoint::glGetStringi] == nullptr) {
            return std::nullopt;
        }
        return desktop_es_tier(table);
    }
    return std::nullopt;
}

void forget_loaded_functions() noexcept
{
    detail::g_gl.loaded = false;
    detail::g_function_availability.clear();
    detail::g_desktop_es_tier = 0;
}

// Steps 3 to 8 on a table off to the side; the tier on success.
std::optional<std::int32_t> load_table(detail::GlTable& table, GetProcAddressFunction getProcAddress)
{
    for (const EntryPoint probe : kProbeEntryPoints) {
        if (!resolve(table, getProcAddress, probe)) {
            return std::nullopt;
        }
    }
    const auto getString = reinterpret_cast<LoaderGetString>(table[EntryPoint::glGetString]);
    const auto* version = reinterpret_cast<const char*>(getString(kLoaderVersionToken));
    if (version == nullptr || *version == '\0') {
        return std::nullopt;
    }
    const std::optional<LoadedContextClass> contextClass = classify_version(version);
    if (!contextClass) {
        return std::nullopt;
    }
    resolve_remaining(table, getProcAddress);
    if (!has_gles20_core(table, *contextClass == LoadedContextClass::Desktop)) {
        return std::nullopt;
    }
    return class_requirements(*contextClass, table);
}

}  // namespace

bool Initialize(GetProcAddressFunction getProcAddress)
{
    if (getProcAddress == nullptr) {
        return false;
    }
    forget_loaded_functions();
    detail::ResetContextAfterLoadFailure();

    detail::GlTable next{};
    const std::optional<std::int32_t> tier = load_table(next, getProcAddress);
    if (!tier) {
        detail::g_function_availability.clear();
        return false;
    }
    detail::g_desktop_es_tier = *tier;
    next.loaded = true;
    detail::g_gl = next;
    try {
        detail::UpdateContextAfterLoad();
    } catch (...) {
        forget_loaded_functions();
        detail::ResetContextAfterLoadFailure();
        throw;
    }
    return true;
}

bool IsInitialized() noexcept
{
    return detail::g_gl.loaded;
}

bool AllFunctionsLoaded() noexcept
{
    const detail::GlTable& table = detail::g_gl;
    return table.loaded
        && std::all_of(detail::typed_entry_points.begin(), detail::typed_entry_points.end(),
            [&](EntryPoint entry) { return table[entry] != nullptr; });
}

bool IsFunctionAvailable(std::string_view name) noexcept
{
    if (!detail::g_gl.loaded) {
        return false;
    }
    const auto found = detail::g_function_availability.find(name);
    return found != detail::g_function_availability.end() && found->second;
}

bool RestoreCurrentContext(GetProcAddressFunction getProcAddress)
{
    if (!Initialize(getProcAddress)) {
        return false;
    }
    NotifyContextRestored();
    return GetContextStatus() == ContextStatus::Current;
}

namespace detail {

std::int32_t GetDesktopEsTier() noexcept
{
    return g_gl.loaded ? g_desktop_es_tier : 0;
}

void InvalidateFunctionsAfterContextLoss() noexcept
{
    forget_loaded_functions();
}

bool has_extension_via_gl(const GlTable& table, std::string_view name)
{
    const auto getStringi = reinterpret_cast<LoaderGetStringi>(table[EntryPoint::glGetStringi]);
    const auto getIntegerv = reinterpret_cast<LoaderGetIntegerv>(table[EntryPoint::glGetIntegerv]);
    if (getStringi == nullptr || getIntegerv == nullptr) {
        return false;
    }
    GLint count = 0;
    getIntegerv(kLoaderNumExtensionsToken, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* extension = reinterpret_cast<const char*>(getStringi(kLoaderExtensionsToken, static_cast<GLuint>(index)));
        if (extension != nullptr && name == extension) {
            return true;
        }
    }
    return false;
}

}  // namespace detail
}  // namespace metagl
