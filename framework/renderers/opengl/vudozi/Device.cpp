#include "framework/renderers/opengl/vudozi/Device.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/Exception.h"
#include "framework/renderers/opengl/vudozi/UnsupportedFeatureException.h"

#include <array>

namespace vudozi {
namespace {

Api device_api_of(metagl::ContextApi api) noexcept
{
    switch (api) {
    case metagl::ContextApi::OpenGLES:
        return Api::OpenGLES;
    case metagl::ContextApi::WebGL:
        return Api::WebGL;
    case metagl::ContextApi::DesktopOpenGL:
        return Api::OpenGL;
    case metagl::ContextApi::None:
        break;
    }
    return Api::Unspecified;
}

struct RequiredFeature {
    Feature feature;
    const char* message;
};

constexpr std::array<RequiredFeature, 5> kRequiredDeviceFeatures{{
    {Feature::VertexArrayObject, "VertexArrayObject support is required."},
    {Feature::Shader, "Shader support is required."},
    {Feature::Program, "Program support is required."},
    {Feature::Buffer, "Buffer support is required."},
    {Feature::BasicRendering, "Basic rendering support is required."},
}};

}  // namespace

Device::Device(Config config) : config_(config) {}

bool Device::is_initialized() const noexcept
{
    return initialized_;
}

const Config& Device::config() const noexcept
{
    return config_;
}

const Capabilities& Device::capabilities() const noexcept
{
    return capabilities_;
}

bool Device::supports(Feature feature) const
{
    return capabilities_.supports(feature);
}

void Device::require(Feature feature) const
{
    if (supports(feature) || !config_.throw_on_unsupported) {
        return;
    }
    throw UnsupportedFeatureException("Requested feature is not supported by the current device.");
}

void Device::initialize(metagl::GetProcAddressFunction loader)
{
    if (initialized_) {
        return;
    }
    if (loader == nullptr) {
        throw Exception("GL loader callback is null.");
    }
    loader_ = loader;
    if (!metagl::Initialize(loader)) {
        throw Exception("Failed to bootstrap GL functions.");
    }
    capture_capabilities();
    check_basic_features();
    capabilities_.set_limit("max_texture_size", get_integer(metagl::GetParameter::MAX_TEXTURE_SIZE));
    initialized_ = true;
}

void Device::capture_capabilities()
{
    const metagl::ContextInfo context = metagl::GetContextInfo();
    const metagl::Capabilities& reported = metagl::GetCapabilities();
    ContextInfo info;
    info.api = device_api_of(context.api);
    info.major_version = context.major;
    info.minor_version = context.minor;
    info.vendor = reported.vendor;
    info.renderer = reported.renderer;
    info.version = reported.version;
    info.shading_language_version = reported.shading_language_version;
    info.extensions = reported.extensions;
    capabilities_.set_context_info(std::move(info));
    capabilities_.set_webgl(reported.supports_webgl1, reported.supports_webgl2);
    capabilities_.detect_common_features();
}

void Device::check_basic_features() const
{
    for (const RequiredFeature& required : kRequiredDeviceFeatures) {
        if (!capabilities_.supports(required.feature)) {
            throw Exception(required.message);
        }
    }
}

void Device::clear(ClearFlags flags) const
{
    metagl::ClearBufferBit mask{};
    if (has_flag(flags, ClearFlags::Color)) {
        mask |= metagl::ClearBufferBit::COLOR_BUFFER_BIT;
    }
    if (has_flag(flags, ClearFlags::Depth)) {
        mask |= metagl::ClearBufferBit::DEPTH_BUFFER_BIT;
    }
    if (has_flag(flags, ClearFlags::Stencil)) {
        mask |= metagl::ClearBufferBit::STENCIL_BUFFER_BIT;
    }
    metagl::glClear(mask);
}

void Device::clear_bufferfv(metagl::FloatClearBuffer buffer, int drawbuffer, const float* value) const
{
    metagl::glClearBufferfv(buffer, drawbuffer, value);
}

void Device::clear_bufferiv(metagl::SignedIntegerClearBuffer buffer, int drawbuffer, const int* value) const
{
    metagl::glClearBufferiv(buffer, drawbuffer, value);
}

void Device::clear_bufferuiv(metagl::UnsignedIntegerClearBuffer buffer, int drawbuffer, const unsigned* value) const
{
    metagl::glClearBufferuiv(buffer, drawbuffer, value);
}

void Device::clear_bufferfi(float depth, int stencil) const
{
    metagl::glClearBufferfi(depth, stencil);
}

void Device::set_clear_color(float r, float g, float b, float a) const
{
    metagl::glClearColor(r, g, b, a);
}

void Device::set_clear_depth(float depth) const
{
    metagl::glClearDepthf(depth);
}

void Device::set_clear_stencil(int stencil) const
{
    metagl::glClearStencil(stencil);
}

std::string Device::get_object_label(metagl::DebugObjectLabel identifier, unsigned name) const
{
    metagl::GLint length = 0;
    metagl::glGetObjectLabel(identifier, name, 0, &length, nullptr);
    if (length < 1) {
        return {};
    }
    std::string label(static_cast<std::size_t>(length), '\0');
    metagl::glGetObjectLabel(identifier, name, length + 1, nullptr, label.data());
    return label;
}

}  // namespace vudozi
