#pragma once

#include "framework/renderers/opengl/GlProfile.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/Program.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"
#include "framework/renderers/opengl/vudozi/Sampler.h"
#include "framework/renderers/opengl/vudozi/VertexArray.h"

#include <array>

namespace VraTest {

// Reads what a shader sees when it samples the texture bound on unit 0: one
// textureLod into a 1 x 1 float target, through a nearest-texel sampler so
// that the level asked for is the one read. Leaves the draw framebuffer and the
// viewport as it found them.
class TexelProbe {
public:
    explicit TexelProbe(VRA::Internal::Renderers::VudoZI::GlProfile profile);

    [[nodiscard]] std::array<float, 4> Sample2D(float u, float v, float level = 0.0f) const;
    [[nodiscard]] std::array<float, 4> SampleCube(float x, float y, float z, float level = 0.0f) const;
    [[nodiscard]] std::array<float, 4> Sample3D(float u, float v, float w, float level = 0.0f) const;

private:
    [[nodiscard]] std::array<float, 4> Run(const vudozi::Program& program, std::array<float, 4> at) const;

    vudozi::Program sample2D_;
    vudozi::Program sampleCube_;
    vudozi::Program sample3D_;
    vudozi::Renderbuffer target_;
    vudozi::Framebuffer framebuffer_;
    vudozi::VertexArray emptyVertices_;
    vudozi::Sampler nearestMipmapped_;
};

}  // namespace VraTest
