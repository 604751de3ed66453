#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/platform/Logger.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/AnisotropyLimits.h"
#include "framework/renderers/opengl/ContextHasS3tcEXT.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"

#include <algorithm>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kNoStatement = 0;
constexpr int kSupported = 1;
constexpr int kUnsupported = 2;

int NonNegativeGlInteger(metagl::GetParameter parameter)
{
    metagl::GLint value = 0;
    metagl::glGetIntegerv(parameter, &value);
    return std::max(value, 0);
}

bool HasNorm16Textures()
{
    return ActiveGlProfile() == GlProfile::OpenGL33Core || metagl::HasExtension("GL_EXT_texture_norm16");
}

int Norm16Code()
{
    return HasNorm16Textures() ? kSupported : kUnsupported;
}

int SupportedWhen(bool supported)
{
    return supported ? kSupported : kUnsupported;
}

int LoggedMsaaCount(int maxSamples)
{
    const int limit = maxSamples <= 0 ? 4 : std::min(4, maxSamples);
    if (limit >= 4) {
        return 4;
    }
    return limit >= 2 ? 2 : 1;
}

}  // namespace

int VudoZIRenderer::GetMaxSampledTexturesPerShaderStageEXT()
{
    return NonNegativeGlInteger(metagl::GetParameter::MAX_TEXTURE_IMAGE_UNITS);
}

int VudoZIRenderer::GetMaxVertexInputAttributesEXT()
{
    return NonNegativeGlInteger(metagl::GetParameter::MAX_VERTEX_ATTRIBS);
}

int VudoZIRenderer::GetMaxVertexInputBindingsEXT()
{
    return GetMaxVertexInputAttributesEXT();
}

int VudoZIRenderer::GetMaxColorAttachmentsEXT()
{
    return std::min(NonNegativeGlInteger(metagl::GetParameter::MAX_COLOR_ATTACHMENTS),
        NonNegativeGlInteger(metagl::GetParameter::MAX_DRAW_BUFFERS));
}

std::int64_t VudoZIRenderer::GetMaxUniformBufferBytesEXT()
{
    const vudozi::Capabilities& caps = device_.capabilities();
    const bool hasUniformBuffers = caps.is_webgl() || (caps.is_opengles() && caps.is_at_least(3, 0))
        || (caps.is_opengl() && caps.is_at_least(3, 1));
    if (!hasUniformBuffers) {
        return 0;
    }
    metagl::GLint64 value = 0;
    metagl::glGetInteger64v(metagl::GetParameter::MAX_UNIFORM_BLOCK_SIZE, &value);
    return std::max<std::int64_t>(value, 0);
}

int VudoZIRenderer::GetMinUniformBufferOffsetAlignmentEXT()
{
    if (GetMaxUniformBufferBytesEXT() == 0) {
        return 0;
    }
    return NonNegativeGlInteger(metagl::GetParameter::UNIFORM_BUFFER_OFFSET_ALIGNMENT);
}

bool VudoZIRenderer::SupportsCapability(VRA::GraphicsCapability capability)
{
    const auto code = static_cast<unsigned>(capability);
    switch (code) {
    case 2:
        return NonNegativeGlInteger(metagl::GetParameter::MAX_SAMPLES) > 1;
    case 4:
        return metagl::HasExtension("GL_EXT_texture_filter_anisotropic");
    case 5:
        return nativeWireframeApi_ != 0;
    default:
        return code <= 16;
    }
}

int VudoZIRenderer::GetShaderDialectEXT()
{
    return profile_ == GlProfile::OpenGL33Core ? 1 : 2;
}

bool VudoZIRenderer::SupportsShaderLanguageEXT(int language, int stage)
{
    return language == GetShaderDialectEXT() && (stage == 1 || stage == 2);
}

bool VudoZIRenderer::SupportsHalfFloatTextureLinearFilteringEXT()
{
    return true;
}

bool VudoZIRenderer::AppliesSamplerLevelOfDetailBiasEXT()
{
    return ActiveGlProfile() == GlProfile::OpenGL33Core;
}

bool VudoZIRenderer::CanBeginDrawEXT()
{
    return !metagl::IsContextLost();
}

int VudoZIRenderer::ClassifySurfaceFormatEXT(int format)
{
    if (format < 0 || format > 19) {
        return kNoStatement;
    }
    return format == 10 || format == 11 ? Norm16Code() : kSupported;
}

int VudoZIRenderer::ClassifyTextureCubeFormatEXT(int format)
{
    if (format < 0 || format > 19) {
        return kNoStatement;
    }
    if (format == 7 || format == 8) {
        return kUnsupported;
    }
    return format == 10 || format == 11 ? Norm16Code() : kSupported;
}

int VudoZIRenderer::ClassifyTexture3DFormatEXT(int format)
{
    if (format < 0 || format > 19) {
        return kNoStatement;
    }
    if (format >= 4 && format <= 8) {
        return kUnsupported;
    }
    return format == 10 || format == 11 ? Norm16Code() : kSupported;
}

int VudoZIRenderer::ClassifyRenderTargetFormatEXT(int format)
{
    switch (format) {
    case 0:
        return kSupported;
    case 9:
        return SupportedWhen(ProbeNormalizedRenderTargetSupportEXT(9));
    case 10:
    case 11:
        return HasNorm16Textures() ? SupportedWhen(ProbeNormalizedRenderTargetSupportEXT(format)) : kUnsupported;
    case 13:
    case 14:
    case 15:
        return SupportedWhen(ProbeFloatRenderTargetSupportEXT(true));
    case 16:
    case 17:
    case 18:
    case 19:
        return SupportedWhen(ProbeFloatRenderTargetSupportEXT(false));
    default:
        return kNoStatement;
    }
}

int VudoZIRenderer::ClassifyColorTransferFormatEXT(int format)
{
    if (format <= 0 || format > 19) {
        return kNoStatement;
    }
    return kUnsupported;
}

bool VudoZIRenderer::IsCompressedTransferFormatEXT(int format)
{
    return format >= 4 && format <= 6;
}

bool VudoZIRenderer::IsCompressedCubeTransferFormatEXT(int format)
{
    return IsCompressedTransferFormatEXT(format);
}

bool VudoZIRenderer::ProbeFloatRenderTargetSupportEXT(bool fullFloat)
{
    if (fullFloat) {
        return ProbeRenderTarget(VudoZIRenderTargetProbeCache::Float32, 0x8814, 0x1908, 0x1406);
    }
    return ProbeRenderTarget(VudoZIRenderTargetProbeCache::Float16, 0x881A, 0x1908, 0x140B);
}

bool VudoZIRenderer::ProbeNormalizedRenderTargetSupportEXT(int format)
{
    switch (format) {
    case 9:
        return ProbeRenderTarget(VudoZIRenderTargetProbeCache::Rgba1010102, 0x8059, 0x1908, 0x8368);
    case 10:
    case 11: {
        const std::size_t kind
            = format == 10 ? VudoZIRenderTargetProbeCache::Rg32 : VudoZIRenderTargetProbeCache::Rgba64;
        if (!probes_.renderTarget[kind] && !HasNorm16Textures()) {
            probes_.renderTarget[kind] = false;
        }
        return format == 10 ? ProbeRenderTarget(kind, 0x822C, 0x8227, 0x1403)
                            : ProbeRenderTarget(kind, 0x805B, 0x1908, 0x1403);
    }
    default:
        return false;
    }
}

// Whether a 1x1 texture of the format can be drawn into; the previous
// framebuffer stays bound and the errors the attempt raised are drained.
bool VudoZIRenderer::ProbeRenderTarget(
    std::size_t kind, unsigned internalFormat, unsigned pixelFormat, unsigned pixelType)
{
    if (probes_.renderTarget[kind]) {
        return *probes_.renderTarget[kind];
    }
    metagl::GLint previous = 0;
    metagl::glGetIntegerv(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING, &previous);
    bool complete = false;
    {
        VudoZITrackedTexture texture(bindingState_);
        texture.create();
        texture.active_bind(metagl::texture_unit(0), metagl::TextureTarget::TEXTURE_2D);
        metagl::glTexImage2D(metagl::TextureTarget::TEXTURE_2D, 0, static_cast<metagl::InternalFormat>(internalFormat),
            1, 1, 0, static_cast<metagl::PixelFormat>(pixelFormat), static_cast<metagl::PixelType>(pixelType),
            nullptr);
        vudozi::Framebuffer framebuffer;
        framebuffer.create();
        framebuffer.bind(metagl::FramebufferTarget::FRAMEBUFFER);
        framebuffer.attach_texture_2d(metagl::FramebufferTarget::FRAMEBUFFER,
            metagl::FramebufferAttachment::COLOR_ATTACHMENT0, metagl::TextureTarget::TEXTURE_2D, texture, 0);
        complete = framebuffer.is_complete(metagl::FramebufferTarget::FRAMEBUFFER);
        metagl::glBindFramebuffer(
            metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferId{static_cast<unsigned>(previous)});
    }
    for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
    }
    probes_.renderTarget[kind] = complete;
    return complete;
}

bool VudoZIRenderer::HasS3tc()
{
    if (!probes_.s3tc) {
        probes_.s3tc = ContextHasS3tcEXT();
    }
    return *probes_.s3tc;
}

void VudoZIRenderer::LogCapabilities()
{
    const AnisotropyLimits anisotropy = QueryAnisotropyLimits();
    const bool norm16 = profile_ == GlProfile::OpenGL33Core || metagl::HasExtension("GL_EXT_texture_norm16");
    std::string line = "VRA: VudoZI capabilities -- MSAA up to " + std::to_string(LoggedMsaaCount(maxSamples_))
        + "x (GL_MAX_SAMPLES=" + std::to_string(maxSamples_) + "); MRT up to "
        + std::to_string(colorAttachmentLimit_) + " targets (GL draw buffers=" + std::to_string(maxDrawBuffers_)
        + ", color attachments=" + std::to_string(maxColorAttachments_) + ", VRA cap=4); indexed color masks: "
        + (indexedColorMasks_ ? "supported" : "not supported") + "; anisotropic filtering: ";
    line += anisotropy.supported
        ? "supported (Task 918, up to " + std::to_string(static_cast<int>(anisotropy.maximum)) + "x)"
        : std::string("NOT supported (falls back to trilinear)");
    line += "; texture SurfaceFormat: Color + NormalizedByte4/2 (RGBA8_SNORM) + Bgr565/Bgra5551/Bgra4444 + "
            "Rgba1010102 + Alpha8 + Single/Vector2/Vector4 + HalfSingle/HalfVector2/HalfVector4/HdrBlendable";
    if (norm16) {
        line += " + Rg32/Rgba64";
    }
    line += HasS3tc() ? " + Dxt1/Dxt3/Dxt5 (S3TC blocks)" : " + Dxt1/Dxt3/Dxt5 (decoded, no S3TC extension)";
    line += "; render-target SurfaceFormat: Color";
    if (ProbeNormalizedRenderTargetSupportEXT(9)) {
        line += " + Rgba1010102 (RGB10_A2)";
    }
    if (norm16 && ProbeNormalizedRenderTargetSupportEXT(10)) {
        line += " + Rg32 (RG16 UNORM)";
    }
    if (norm16 && ProbeNormalizedRenderTargetSupportEXT(11)) {
        line += " + Rgba64 (RGBA16 UNORM)";
    }
    if (ProbeFloatRenderTargetSupportEXT(false)) {
        line += " + half-float (RGBA16F)";
    }
    if (ProbeFloatRenderTargetSupportEXT(true)) {
        line += " + float (RGBA32F)";
    }
    Logger::Info(line, LogCategory::RENDER);
}

}  // namespace VRA::Internal::Renderers::VudoZI
