#include "framework/renderers/opengl/GlStockShaders.h"

#include "framework/renderers/opengl/GlStockPbrShaders.h"
#include "framework/renderers/opengl/GlStockShaderPieces.h"

#include <array>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace VRA::Internal::Renderers::GlStockShaders {

namespace {

std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

// The unlit programs' fragment main up to the shared end: the colour.
constexpr std::string_view kColouredFragment = R"(in vec4 vColor;
void main() {
    vec4 c = vColor;
)";

StockShaderSource MakeColored3D()
{
    return {Joined({Pieces::VertexPrelude(), R"(layout(location = 0) in vec3 aPos;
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
)"}),
        Joined({Pieces::FragmentPrelude(), kColouredFragment, Pieces::FragmentEnd()})};
}

StockShaderSource MakeTextured3D()
{
    return {Joined({Pieces::VertexPrelude(), R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
uniform vec4 uDiffuseColor;
out vec4 vDiffuse;
out vec2 vUV;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vDiffuse = clamp(uDiffuseColor, 0.0, 1.0);
    vUV = aUV;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), R"(uniform sampler2D uTexture;
in vec4 vDiffuse;
in vec2 vUV;
void main() {
    vec4 c = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x)) * vDiffuse;
)", Pieces::FragmentEnd()})};
}

StockShaderSource MakeColoredTextured3D()
{
    return {Joined({Pieces::VertexPrelude(), R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
out vec4 vColor;
out vec2 vUV;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vec4 vc = uVertexColorEnabled > 0.5 ? aColor : vec4(1.0);
    vColor = clamp(vc * uDiffuseColor, 0.0, 1.0);
    vUV = aUV;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), R"(uniform sampler2D uTexture;
in vec4 vColor;
in vec2 vUV;
void main() {
    vec4 c = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x)) * vColor;
)", Pieces::FragmentEnd()})};
}

// The per-pixel programs' vertex stage hands world position and normal on.
constexpr std::string_view kLitVertex = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorldPos;
out vec4 vColor;
out vec2 vUV;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vNormal = uNormalMatrix * vraInstanceDirection(aNormal);
    vWorldPos = (uWorld * p).xyz;
    vColor = aColor;
    vUV = aUV;
    vFogFactor = vraFogFactor(p);
}
)";

StockShaderSource MakeLit3D()
{
    return {Joined({Pieces::VertexPrelude(), kLitVertex}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), Pieces::DirectionalLights(),
            Pieces::SpecularLights(), Pieces::Shadows(), Pieces::PunctualLight(), R"(uniform sampler2D uTexture;
uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
uniform float uLightingEnabled;
uniform vec3 uAmbientColor;
uniform vec3 uEmissiveColor;
uniform vec3 uEyePosition;
in vec3 vNormal;
in vec3 vWorldPos;
in vec4 vColor;
in vec2 vUV;
void main() {
    vec3 N = normalize(vNormal);
    vec3 E = normalize(uEyePosition - vWorldPos);
    vec3 litRGB = uDiffuseColor.rgb;
    vec3 specularRGB = vec3(0.0);
    if (uLightingEnabled > 0.5) {
        float s = vraShadowFactor(vWorldPos);
        vec3 lightSum = uAmbientColor + vraDiffuseSum(N) * s + vraPunctualLight(vWorldPos, N);
        litRGB = lightSum * uDiffuseColor.rgb + uEmissiveColor;
        specularRGB = vraSpecularSum(N, E) * s;
    }
    vec4 vc = uVertexColorEnabled > 0.5 ? vColor : vec4(1.0);
    vec4 c = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x)) * vec4(litRGB, uDiffuseColor.a) * vc;
    c.rgb *= vraCascadeDebugTint(vWorldPos);
    c.rgb += specularRGB * c.a;
)", Pieces::FragmentEnd()})};
}

StockShaderSource MakeLit3DVertexLit()
{
    return {Joined({Pieces::VertexPrelude(), Pieces::DirectionalLights(), Pieces::SpecularLights(),
                R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
uniform vec3 uAmbientColor;
uniform vec3 uEmissiveColor;
uniform vec3 uEyePosition;
out vec3 vLitRGB;
out float vVertexAlpha;
out vec3 vSpecularRGB;
out vec2 vUV;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vec3 N = normalize(uNormalMatrix * vraInstanceDirection(aNormal));
    vec3 E = normalize(uEyePosition - (uWorld * p).xyz);
    vec4 vc = uVertexColorEnabled > 0.5 ? aColor : vec4(1.0);
    vLitRGB = clamp(((uAmbientColor + vraDiffuseSum(N)) * uDiffuseColor.rgb + uEmissiveColor) * vc.rgb, 0.0, 1.0);
    vVertexAlpha = vc.a;
    vSpecularRGB = clamp(vraSpecularSum(N, E), 0.0, 1.0);
    vUV = aUV;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), R"(uniform sampler2D uTexture;
uniform vec4 uDiffuseColor;
in vec3 vLitRGB;
in float vVertexAlpha;
in vec3 vSpecularRGB;
in vec2 vUV;
void main() {
    vec4 c = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x)) * vec4(vLitRGB, uDiffuseColor.a * vVertexAlpha);
    c.rgb += vSpecularRGB * c.a;
)", Pieces::FragmentEnd()})};
}

constexpr std::string_view kDualTexturedFragment = R"(uniform sampler2D uTexture;
uniform sampler2D uTexture2;
in vec4 vColor;
in vec2 vUV;
in vec2 vUV1;
void main() {
    vec4 base = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x));
    base.rgb = base.rgb * 2.0;
    vec4 c = base * texture(uTexture2, vraSampleUV(vUV1, uRtFlipV.y)) * vColor;
)";

StockShaderSource MakeDualTextured3D()
{
    return {Joined({Pieces::VertexPrelude(), R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec2 aUV1;
uniform vec4 uDiffuseColor;
out vec4 vColor;
out vec2 vUV;
out vec2 vUV1;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vColor = clamp(uDiffuseColor, 0.0, 1.0);
    vUV = aUV;
    vUV1 = aUV1;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), kDualTexturedFragment,
            Pieces::FragmentEnd()})};
}

StockShaderSource MakeDualTexturedColored3D()
{
    return {Joined({Pieces::VertexPrelude(), R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec2 aUV1;
uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
out vec4 vColor;
out vec2 vUV;
out vec2 vUV1;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vec4 vc = uVertexColorEnabled > 0.5 ? aColor : vec4(1.0);
    vColor = clamp(vc * uDiffuseColor, 0.0, 1.0);
    vUV = aUV;
    vUV1 = aUV1;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), kDualTexturedFragment,
            Pieces::FragmentEnd()})};
}

StockShaderSource MakeEnvMapped3D()
{
    return {Joined({Pieces::VertexPrelude(), R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform vec3 uEyePosition;
uniform float uEnvMapAmount;
uniform float uFresnelEnabled;
uniform float uFresnelFactor;
out vec3 vNormal;
out vec3 vEye;
out vec2 vUV;
out float vFresnel;
void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vec3 W = (uWorld * p).xyz;
    vec3 N = normalize(uNormalMatrix * vraInstanceDirection(aNormal));
    vec3 E = normalize(uEyePosition - W);
    float fresnel = uFresnelEnabled > 0.5
        ? pow(max(1.0 - abs(dot(E, N)), 0.0), uFresnelFactor) * uEnvMapAmount
        : uEnvMapAmount;
    vFresnel = clamp(fresnel, 0.0, 1.0);
    vNormal = N;
    vEye = E;
    vUV = aUV;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), Pieces::DirectionalLights(),
            Pieces::CubeDirection(), R"(uniform sampler2D uTexture;
uniform samplerCube uEnvMap;
uniform float uEnvCubeFlip;
uniform vec4 uDiffuseColor;
uniform vec3 uEmissiveColor;
uniform vec3 uEnvMapSpecular;
in vec3 vNormal;
in vec3 vEye;
in vec2 vUV;
in float vFresnel;
void main() {
    vec3 N = normalize(vNormal);
    vec3 E = normalize(vEye);
    vec3 litRGB = vraDiffuseSum(N) * uDiffuseColor.rgb + uEmissiveColor;
    vec4 tex = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x));
    vec3 R = reflect(-E, N);
    vec4 env = texture(uEnvMap, vraCubeDir(R, uEnvCubeFlip, float(textureSize(uEnvMap, 0).x)));
    float alpha = uDiffuseColor.a * tex.a;
    vec3 rgb = mix(litRGB * tex.rgb, env.rgb * alpha, vFresnel) + uEnvMapSpecular * env.a * alpha;
    vec4 c = vec4(rgb, alpha);
)", Pieces::FragmentEnd()})};
}

constexpr std::string_view kSkinnedVertexInputs = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aBoneWeights;
layout(location = 4) in vec4 aBoneIndices;
layout(location = 5) in vec4 aColor;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
)";

StockShaderSource MakeSkinned()
{
    return {Joined({Pieces::VertexPrelude(), Pieces::Skinning(), kSkinnedVertexInputs, R"(out vec3 vNormal;
out vec3 vWorldPos;
out vec4 vColor;
out vec2 vUV;
void main() {
    mat4 S = vraSkinMatrix(aBoneIndices, aBoneWeights);
    vec4 p = vraInstancePosition(S * vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vNormal = uNormalMatrix * vraInstanceDirection(vraBoneNormal(S, aNormal));
    vWorldPos = (uWorld * p).xyz;
    vColor = aColor;
    vUV = aUV;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), Pieces::DirectionalLights(),
            Pieces::SpecularLights(), Pieces::Shadows(), Pieces::PunctualLight(), R"(uniform sampler2D uTexture;
uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
uniform vec3 uEmissiveColor;
uniform vec3 uEyePosition;
in vec3 vNormal;
in vec3 vWorldPos;
in vec4 vColor;
in vec2 vUV;
void main() {
    vec3 N = normalize(vNormal);
    vec3 E = normalize(uEyePosition - vWorldPos);
    float s = vraShadowFactor(vWorldPos);
    vec3 lightSum = vraDiffuseSum(N) * s + vraPunctualLight(vWorldPos, N);
    vec3 litRGB = lightSum * uDiffuseColor.rgb + uEmissiveColor;
    vec3 specularRGB = vraSpecularSum(N, E) * s;
    vec4 tex = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x));
    vec4 vc = uVertexColorEnabled > 0.5 ? vColor : vec4(1.0);
    vec4 c = vec4(litRGB * tex.rgb * vc.rgb, uDiffuseColor.a * tex.a * vc.a);
    c.rgb *= vraCascadeDebugTint(vWorldPos);
    c.rgb += specularRGB * c.a;
)", Pieces::FragmentEnd()})};
}

StockShaderSource MakeSkinnedVertexLit()
{
    return {Joined({Pieces::VertexPrelude(), Pieces::Skinning(), Pieces::DirectionalLights(),
                Pieces::SpecularLights(), kSkinnedVertexInputs, R"(uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
uniform vec3 uEmissiveColor;
uniform vec3 uEyePosition;
out vec3 vLitRGB;
out vec3 vSpecularRGB;
out vec4 vColor;
out vec2 vUV;
void main() {
    mat4 S = vraSkinMatrix(aBoneIndices, aBoneWeights);
    vec4 p = vraInstancePosition(S * vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vec3 N = normalize(uNormalMatrix * vraInstanceDirection(vraBoneNormal(S, aNormal)));
    vec3 E = normalize(uEyePosition - (uWorld * p).xyz);
    vec3 vertexRGB = uVertexColorEnabled > 0.5 ? aColor.rgb : vec3(1.0);
    vLitRGB = clamp((vraDiffuseSum(N) * uDiffuseColor.rgb + uEmissiveColor) * vertexRGB, 0.0, 1.0);
    vSpecularRGB = clamp(vraSpecularSum(N, E), 0.0, 1.0);
    vColor = aColor;
    vUV = aUV;
    vFogFactor = vraFogFactor(p);
}
)"}),
        Joined({Pieces::FragmentPrelude(), Pieces::RenderTargetOrientation(), R"(uniform sampler2D uTexture;
uniform vec4 uDiffuseColor;
uniform float uVertexColorEnabled;
in vec3 vLitRGB;
in vec3 vSpecularRGB;
in vec4 vColor;
in vec2 vUV;
void main() {
    vec4 tex = texture(uTexture, vraSampleUV(vUV, uRtFlipV.x));
    vec4 vc = uVertexColorEnabled > 0.5 ? vColor : vec4(1.0);
    vec4 c = vec4(vLitRGB * tex.rgb, uDiffuseColor.a * tex.a * vc.a);
    c.rgb += vSpecularRGB * c.a;
)", Pieces::FragmentEnd()})};
}

// By StockProgram; each is assembled on first use only, as most games never
// draw a physically based material.
constexpr std::array<StockShaderSource (*)(), VudoZI::kStockProgramCount> kMakers{MakeColored3D, MakeTextured3D,
    MakeColoredTextured3D, MakeLit3D, MakeLit3DVertexLit, MakeDualTextured3D, MakeDualTexturedColored3D,
    MakeEnvMapped3D, MakeSkinned, MakeSkinnedVertexLit, [] { return PbrSource(false); },
    [] { return PbrSource(true); }, [] { return PbrSkinnedSource(false); }, [] { return PbrSkinnedSource(true); }};

}  // namespace

const StockShaderSource& Source(VudoZI::StockProgram program)
{
    const auto index = static_cast<std::size_t>(program);
    if (index >= kMakers.size()) {
        throw std::invalid_argument("GlStockShaders: no source for this stock program.");
    }
    static std::array<std::once_flag, VudoZI::kStockProgramCount> built;
    static std::array<StockShaderSource, VudoZI::kStockProgramCount> sources;
    std::call_once(built[index], [index] { sources[index] = kMakers[index](); });
    return sources[index];
}

}  // namespace VRA::Internal::Renderers::GlStockShaders
