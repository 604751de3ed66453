#include "framework/renderers/opengl/vudozi/Capabilities.h"

#include <algorithm>
#include <utility>

namespace vudozi {

void Capabilities::set_context_info(ContextInfo info)
{
    info_ = std::move(info);
}

void Capabilities::set_webgl(bool webgl1, bool webgl2) noexcept
{
    webgl1_ = webgl1;
    webgl2_ = webgl2;
}

const ContextInfo& Capabilities::context_info() const noexcept
{
    return info_;
}

bool Capabilities::supports(Feature feature) const
{
    const auto found = features_.find(feature);
    return found != features_.end() && found->second;
}

void Capabilities::set_feature(Feature feature, bool value)
{
    features_[feature] = value;
}

bool Capabilities::supports_extension(const std::string& name) const
{
    return std::find(info_.extensions.begin(), info_.extensions.end(), name) != info_.extensions.end();
}

int Capabilities::get_limit(const std::string& name) const
{
    const auto found = limits_.find(name);
    return found == limits_.end() ? 0 : found->second;
}

void Capabilities::set_limit(const std::string& name, int value)
{
    limits_[name] = value;
}

bool Capabilities::is_opengl() const noexcept
{
    return info_.api == Api::OpenGL;
}

bool Capabilities::is_opengles() const noexcept
{
    return info_.api == Api::OpenGLES;
}

bool Capabilities::is_webgl() const noexcept
{
    return info_.api == Api::WebGL;
}

bool Capabilities::is_webgl1() const noexcept
{
    return webgl1_;
}

bool Capabilities::is_webgl2() const noexcept
{
    return webgl2_;
}

bool Capabilities::is_at_least(int major, int minor) const noexcept
{
    return info_.major_version > major || (info_.major_version == major && info_.minor_version >= minor);
}

bool Capabilities::version_or_extension(int major, int minor, const char* extension) const
{
    return is_at_least(major, minor) || supports_extension(extension);
}

void Capabilities::detect_common_features()
{
    if (is_opengl()) {
        detect_desktop_features();
    } else if (is_opengles() || is_webgl()) {
        detect_embedded_features();
    }
    set_feature(Feature::AnisotropicFiltering, supports_extension("GL_EXT_texture_filter_anisotropic"));
    set_feature(Feature::CompressedTexture, supports_extension("GL_EXT_texture_compression_s3tc")
            || supports_extension("GL_KHR_texture_compression_astc_ldr"));
}

void Capabilities::detect_desktop_features()
{
    set_feature(Feature::VertexArrayObject, version_or_extension(3, 0, "GL_ARB_vertex_array_object"));
    set_feature(Feature::Shader, is_at_least(2, 0));
    set_feature(Feature::Program, is_at_least(2, 0));
    set_feature(Feature::Buffer, is_at_least(1, 5));
    set_feature(Feature::BasicRendering, true);
    set_feature(Feature::FramebufferObject,
        version_or_extension(3, 0, "GL_ARB_framebuffer_object") || supports_extension("GL_EXT_framebuffer_object"));
    set_feature(Feature::UniformBuffer, version_or_extension(3, 1, "GL_ARB_uniform_buffer_object"));
    set_feature(Feature::Texture3D, is_at_least(1, 2));
    set_feature(Feature::FloatTexture, is_at_least(3, 0));
    set_feature(Feature::RgTexture, is_at_least(3, 0));
    set_feature(Feature::Instancing, is_at_least(3, 1));
    set_feature(Feature::SamplerObject, is_at_least(3, 3));
    set_feature(Feature::GeometryShader, is_at_least(3, 2));
    set_feature(Feature::TessellationShader, is_at_least(4, 0));
    set_feature(Feature::ComputeShader, version_or_extension(4, 3, "GL_ARB_compute_shader"));
    set_feature(Feature::DirectStateAccess, is_at_least(4, 5));
    set_feature(Feature::DebugOutput, is_at_least(4, 3));
    set_feature(Feature::PolygonMode, true);
    set_feature(Feature::DepthClamp, true);
    set_feature(Feature::TimerQuery, true);
}

void Capabilities::detect_embedded_features()
{
    set_feature(Feature::VertexArrayObject, version_or_extension(3, 0, "GL_OES_vertex_array_object"));
    set_feature(Feature::Shader, is_at_least(2, 0));
    set_feature(Feature::Program, is_at_least(2, 0));
    set_feature(Feature::Buffer, is_at_least(2, 0));
    set_feature(Feature::BasicRendering, true);
    set_feature(Feature::FramebufferObject, is_at_least(2, 0));
    set_feature(Feature::UniformBuffer, is_at_least(3, 0));
    set_feature(Feature::Texture3D, version_or_extension(3, 0, "GL_OES_texture_3D"));
    set_feature(Feature::FloatTexture, version_or_extension(3, 0, "GL_OES_texture_float"));
    set_feature(Feature::RgTexture, version_or_extension(3, 0, "GL_EXT_texture_rg"));
    set_feature(Feature::Instancing,
        version_or_extension(3, 0, "GL_EXT_draw_instanced") || supports_extension("GL_NV_draw_instanced"));
    set_feature(Feature::SamplerObject, is_at_least(3, 0));
    set_feature(Feature::GeometryShader, is_at_least(3, 2));
    set_feature(Feature::TessellationShader, is_at_least(3, 2));
    set_feature(Feature::ComputeShader, is_at_least(3, 1));
    set_feature(Feature::DebugOutput, is_at_least(3, 2));
    set_feature(Feature::PolygonMode, false);
    set_feature(Feature::DepthClamp, false);
    set_feature(Feature::TimerQuery, false);
}

}  // namespace vudozi
