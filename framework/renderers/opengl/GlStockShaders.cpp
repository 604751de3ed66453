#include "framework/renderers/opengl/GlStockShaders.h"

namespace VRA::Internal::Renderers::GlStockShaders {

namespace {

// Pieces shared by every stock program, so that the programs agree on
// instancing, fog and the alpha test.
constexpr const char* kVertexHeader = R"(#version 300 es
precision highp float;
layout(location = 12) in vec4 vraInstanceCol0;
layout(location = 13) in vec4 vraInstanceCol1;
layout(location = 14) in vec4 vraInstanceCol2;
layout(location = 15) in vec4 vraInstanceCol3;
uniform float uVraInstanced;
uniform mat4 uWVP;
uniform vec4 uFogVector;
out float vFogFactor;
mat4 vraInstanceMatrix() {
    return mat4(vraInstanceCol0, vraInstanceCol1, vraInstanceCol2, vraInstanceCol3);
}
vec4 vraInstancePosition(vec4 p) {
    return uVraInstanced > 0.5 ? vraInstanceMatrix() * p : p;
}
vec3 vraInstanceDirection(vec3 d) {
    return uVraInstanced > 0.5 ? mat3(vraInstanceMatrix()) * d : d;
}
float vraFogFactor(vec4 p) {
    return 1.0 - clamp(dot(p, uFogVector), 0.0, 1.0);
}
)";

constexpr const char* kFragmentHeader = R"(#version 300 es
precision highp float;
uniform vec4 uAlphaTest;
uniform vec3 uFogColor;
in float vFogFactor;
out vec4 FragColor;
void vraAlphaTest(float a) {
    float t = uAlphaTest.y > 0.0
        ? (abs(a - uAlphaTest.x) < uAlphaTest.y ? uAlphaTest.z : uAlphaTest.w)
        : (a < uAlphaTest.x ? uAlphaTest.z : uAlphaTest.w);
    if (t < 0.0) {
        discard;
    }
}
vec4 vraFog(vec4 c) {
    return vec4(mix(uFogColor * c.a, c.rgb, vFogFactor), c.a);
}
)";

StockShaderSource MakeColored3D()
{
    return {std::string(kVertexHeader) + R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
out vec4 vColor;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vec4 vc = uVertexColorEnabled > 0.5 ? aColor : vec4(1.0);
    vColor = clamp(vc * uDiffuseColor, 0.0, 1.0);
    vFogFactor = vraFogFactor(p);
}
)",
        std::string(kFragmentHeader) + R"(in vec4 vColor;
void main() {
    vec4 c = vColor;
    vraAlphaTest(c.a);
    FragColor = vraFog(c);
}
)"};
}

}  // namespace

const StockShaderSource& Colored3DSource()
{
    static const StockShaderSource source = MakeColored3D();
    return source;
}

}  // namespace VRA::Internal::Renderers::GlStockShaders
