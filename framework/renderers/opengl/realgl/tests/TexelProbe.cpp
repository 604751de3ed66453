#include "framework/renderers/opengl/realgl/tests/TexelProbe.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <string>

namespace VraTest {

namespace {

constexpr int kGlNearest = 0x2600;
constexpr int kGlNearestMipmapNearest = 0x2700;

std::string ProbeHeader(VRA::Internal::Renderers::VudoZI::GlProfile profile)
{
    if (profile == VRA::Internal::Renderers::VudoZI::GlProfile::OpenGL33Core) {
        return "#version 330 core\n";
    }
    return "#version 300 es\nprecision highp float;\nprecision highp sampler3D;\nprecision highp samplerCube;\n";
}

constexpr const char* kProbeVertexBody = R"(
void main()
{
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

std::string ProbeFragment(const std::string& header, const char* sampler, const char* lookup)
{
    return header + "uniform " + sampler + " uTexture;\nuniform vec4 uAt;\nout vec4 outColor;\n"
        + "void main() { outColor = " + lookup + "; }\n";
}

}  // namespace

TexelProbe::TexelProbe(VRA::Internal::Renderers::VudoZI::GlProfile profile)
{
    const std::string header = ProbeHeader(profile);
    const std::string vertex = header + kProbeVertexBody;
    sample2D_ = vudozi::Program::from_sources(
        vertex, ProbeFragment(header, "sampler2D", "textureLod(uTexture, uAt.xy, uAt.w)"));
    sampleCube_ = vudozi::Program::from_sources(
        vertex, ProbeFragment(header, "samplerCube", "textureLod(uTexture, uAt.xyz, uAt.w)"));
    sample3D_ = vudozi::Program::from_sources(
        vertex, ProbeFragment(header, "sampler3D", "textureLod(uTexture, uAt.xyz, uAt.w)"));
    target_.create();
    target_.bind();
    target_.set_storage(metagl::InternalFormat::RGBA32F, 1, 1);
    framebuffer_.create();
    emptyVertices_.create();
    nearestMipmapped_.create();
    nearestMipmapped_.set_parameter(metagl::SamplerParameter::TEXTURE_MIN_FILTER, kGlNearestMipmapNearest);
    nearestMipmapped_.set_parameter(metagl::SamplerParameter::TEXTURE_MAG_FILTER, kGlNearest);
}

std::array<float, 4> TexelProbe::Sample2D(float u, float v, float level) const
{
    return Run(sample2D_, {u, v, 0.0f, level});
}

std::array<float, 4> TexelProbe::SampleCube(float x, float y, float z, float level) const
{
    return Run(sampleCube_, {x, y, z, level});
}

std::array<float, 4> TexelProbe::Sample3D(float u, float v, float w, float level) const
{
    return Run(sample3D_, {u, v, w, level});
}

std::array<float, 4> TexelProbe::Run(const vudozi::Program& program, std::array<float, 4> at) const
{
    metagl::GLint previousDraw = 0;
    metagl::GLint previousRead = 0;
    std::array<metagl::GLint, 4> viewport{};
    metagl::glGetIntegerv(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    metagl::glGetIntegerv(metagl::GetParameter::READ_FRAMEBUFFER_BINDING, &previousRead);
    metagl::glGetIntegerv(metagl::GetParameter::VIEWPORT, viewport.data());

    framebuffer_.bind(metagl::FramebufferTarget::FRAMEBUFFER);
    framebuffer_.attach_renderbuffer(
        metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, target_);
    metagl::glViewport(0, 0, 1, 1);
    program.use();
    program.set_uniform(program.uniform_location("uTexture"), 0);
    program.set_uniform(program.uniform_location("uAt"), at[0], at[1], at[2], at[3]);
    emptyVertices_.bind();
    nearestMipmapped_.bind(0);
    metagl::glDrawArrays(metagl::PrimitiveType::TRIANGLES, 0, 3);
    std::array<float, 4> texel{-9.0f, -9.0f, -9.0f, -9.0f};
    metagl::glReadPixels(0, 0, 1, 1, metagl::PixelFormat::RGBA, metagl::PixelType::FLOAT, texel.data());

    vudozi::Sampler::unbind(0);
    vudozi::VertexArray::unbind();
    metagl::glBindFramebuffer(
        metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{static_cast<unsigned>(previousDraw)});
    metagl::glBindFramebuffer(
        metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{static_cast<unsigned>(previousRead)});
    metagl::glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return texel;
}

}  // namespace VraTest
