#include "framework/renderers/opengl/GlStockShaderPieces.h"

namespace VRA::Internal::Renderers::GlStockShaders::Pieces {

namespace {

constexpr std::string_view kVertexPrelude = R"(#version 300 es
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

constexpr std::string_view kFragmentPrelude = R"(#version 300 es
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

constexpr std::string_view kFragmentEnd = R"(    vraAlphaTest(c.a);
    FragColor = vraFog(c);
}
)";

constexpr std::string_view kRenderTargetOrientation = R"(uniform vec4 uRtFlipV;
vec2 vraSampleUV(vec2 uv, float flip) {
    return vec2(uv.x, mix(uv.y, 1.0 - uv.y, flip));
}
)";

constexpr std::string_view kDirectionalLights = R"(uniform vec3 uLight0Dir;
uniform vec3 uLight0Diffuse;
uniform vec3 uLight1Dir;
uniform vec3 uLight1Diffuse;
uniform vec3 uLight2Dir;
uniform vec3 uLight2Diffuse;
vec3 vraDiffuseSum(vec3 N) {
    return uLight0Diffuse * max(dot(N, -uLight0Dir), 0.0)
        + uLight1Diffuse * max(dot(N, -uLight1Dir), 0.0)
        + uLight2Diffuse * max(dot(N, -uLight2Dir), 0.0);
}
)";

constexpr std::string_view kSpecularLights = R"(uniform vec3 uLight0Specular;
uniform vec3 uLight1Specular;
uniform vec3 uLight2Specular;
uniform vec3 uSpecularColor;
uniform float uSpecularPower;
float vraSpecularTerm(vec3 N, vec3 E, vec3 L) {
    float facing = dot(N, -L) >= 0.0 ? 1.0 : 0.0;
    vec3 H = normalize(E - L);
    return pow(max(dot(H, N), 0.0) * facing, uSpecularPower);
}
vec3 vraSpecularSum(vec3 N, vec3 E) {
    return (vraSpecularTerm(N, E, uLight0Dir) * uLight0Specular
        + vraSpecularTerm(N, E, uLight1Dir) * uLight1Specular
        + vraSpecularTerm(N, E, uLight2Dir) * uLight2Specular) * uSpecularColor;
}
)";

// Taps read level 0 explicitly: they sit in branches, where derivatives are undefined.
constexpr std::string_view kShadows = R"(uniform sampler2D uShadowMap;
uniform mat4 uLightViewProj;
uniform float uShadowsEnabled;
uniform float uShadowBias;
uniform vec2 uShadowTexel;
uniform float uShadowPcfRadius;
uniform float uCascadeCount;
uniform mat4 uCascadeMatrices[4];
uniform vec4 uCascadeSplits;
uniform vec4 uCascadeViewZ;
uniform float uCascadeBlend;
uniform float uCascadeDebug;
float vraShadowTap(vec3 uv, vec2 lowerBound, vec2 upperBound) {
    if (uv.z > 1.0) {
        return 1.0;
    }
    float lit = 0.0;
    float taps = 0.0;
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            if (float(max(abs(x), abs(y))) > uShadowPcfRadius + 0.5) {
                continue;
            }
            vec2 at = clamp(uv.xy + vec2(float(x), float(y)) * uShadowTexel, lowerBound, upperBound);
            float occluder = textureLod(uShadowMap, at, 0.0).r;
            lit += uv.z - uShadowBias <= occluder ? 1.0 : 0.0;
            taps += 1.0;
        }
    }
    return lit / max(taps, 1.0);
}
int vraCascadeTotal() {
    return clamp(int(uCascadeCount), 1, 4);
}
float vraCascadeDepth(vec3 W) {
    return -dot(vec4(W, 1.0), uCascadeViewZ);
}
int vraCascadeIndex(float depth) {
    int count = vraCascadeTotal();
    for (int i = 0; i < 4; ++i) {
        if (i < count && depth <= uCascadeSplits[i]) {
            return i;
        }
    }
    return count - 1;
}
float vraCascadeLookup(int i, vec3 W) {
    vec4 A = uCascadeMatrices[i] * vec4(W, 1.0);
    vec3 uv = A.xyz / A.w;
    float slice = 1.0 / float(vraCascadeTotal());
    float x0 = float(i) * slice;
    if (uv.x < x0 || uv.x > x0 + slice || uv.y < 0.0 || uv.y > 1.0) {
        return 1.0;
    }
    return vraShadowTap(uv, vec2(x0 + uShadowTexel.x, uShadowTexel.y),
        vec2(x0 + slice - uShadowTexel.x, 1.0 - uShadowTexel.y));
}
float vraShadowFactor(vec3 W) {
    if (uShadowsEnabled < 0.5) {
        return 1.0;
    }
    if (uCascadeCount < 0.5) {
        vec4 L = uLightViewProj * vec4(W, 1.0);
        vec3 uv = L.xyz / L.w * 0.5 + 0.5;
        if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) {
            return 1.0;
        }
        return vraShadowTap(uv, vec2(0.0), vec2(1.0));
    }
    float depth = vraCascadeDepth(W);
    int index = vraCascadeIndex(depth);
    float factor = vraCascadeLookup(index, W);
    float split = uCascadeSplits[index];
    if (uCascadeBlend > 0.0 && index + 1 < vraCascadeTotal() && depth > split - uCascadeBlend) {
        float t = clamp((depth - (split - uCascadeBlend)) / uCascadeBlend, 0.0, 1.0);
        factor = mix(factor, vraCascadeLookup(index + 1, W), t);
    }
    return factor;
}
vec3 vraCascadeDebugTint(vec3 W) {
    if (uCascadeDebug < 0.5 || uShadowsEnabled < 0.5 || uCascadeCount < 0.5) {
        return vec3(1.0);
    }
    int index = vraCascadeIndex(vraCascadeDepth(W));
    if (index == 0) {
        return vec3(1.0, 0.6, 0.6);
    }
    if (index == 1) {
        return vec3(0.6, 1.0, 0.6);
    }
    if (index == 2) {
        return vec3(0.6, 0.6, 1.0);
    }
    return vec3(1.0, 1.0, 0.6);
}
)";

// The punctual maps hold distance over range, not projected depth.
constexpr std::string_view kPunctualLight = R"(uniform float uPunctualKind;
uniform vec3 uPunctualPosition;
uniform vec3 uPunctualDirection;
uniform vec3 uPunctualDiffuse;
uniform float uPunctualRange;
uniform float uPunctualCosInner;
uniform float uPunctualCosOuter;
uniform float uPunctualBias;
uniform float uPunctualHasShadow;
uniform vec2 uPunctualTexel;
uniform samplerCube uPunctualCube;
uniform sampler2D uPunctualMap;
uniform mat4 uPunctualViewProj;
float vraPunctualShadow(vec3 W, vec3 toLight, float dist) {
    if (uPunctualHasShadow < 0.5) {
        return 1.0;
    }
    float here = clamp(dist / uPunctualRange, 0.0, 1.0);
    if (uPunctualKind < 1.5) {
        float occluder = textureLod(uPunctualCube, -toLight, 0.0).r;
        return here - uPunctualBias <= occluder ? 1.0 : 0.0;
    }
    vec4 C = uPunctualViewProj * vec4(W, 1.0);
    if (C.w <= 0.0) {
        return 1.0;
    }
    vec3 uv = C.xyz / C.w * 0.5 + 0.5;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) {
        return 1.0;
    }
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec2 at = clamp(uv.xy + vec2(float(x), float(y)) * uPunctualTexel, 0.0, 1.0);
            lit += here - uPunctualBias <= textureLod(uPunctualMap, at, 0.0).r ? 1.0 : 0.0;
        }
    }
    return lit / 9.0;
}
vec3 vraPunctualLight(vec3 W, vec3 N) {
    if (uPunctualKind < 0.5) {
        return vec3(0.0);
    }
    vec3 offset = uPunctualPosition - W;
    float dist = length(offset);
    if (dist > uPunctualRange || dist < 1e-5) {
        return vec3(0.0);
    }
    vec3 toLight = offset / dist;
    float t = dist / uPunctualRange;
    float window = clamp(1.0 - t * t * t * t, 0.0, 1.0);
    float attenuation = window * window / (1.0 + dist * dist);
    if (uPunctualKind > 1.5) {
        float cosAngle = dot(normalize(uPunctualDirection), -toLight);
        float cone = clamp((cosAngle - uPunctualCosOuter) / max(uPunctualCosInner - uPunctualCosOuter, 1e-4), 0.0, 1.0);
        attenuation *= cone * cone;
    }
    return uPunctualDiffuse * max(dot(N, toLight), 0.0) * attenuation * vraPunctualShadow(W, toLight, dist);
}
)";

// The clamp keeps samples half a texel inside the face.
constexpr std::string_view kCubeDirection = R"(vec3 vraCubeDir(vec3 d, float flip, float edge) {
    if (flip < 0.5) {
        return d;
    }
    vec3 a = abs(d);
    bool yMajor = a.y > a.x && a.y > a.z;
    vec3 r = yMajor ? vec3(d.x, d.y, -d.z) : vec3(d.x, -d.y, d.z);
    float m = max(a.x, max(a.y, a.z));
    float lim = m * max(0.0, 1.0 - 1.0 / max(edge, 1.0));
    if (yMajor) {
        r.xz = clamp(r.xz, -lim, lim);
    } else if (a.x >= a.z) {
        r.yz = clamp(r.yz, -lim, lim);
    } else {
        r.xy = clamp(r.xy, -lim, lim);
    }
    return r;
}
)";

// Bone b is uBones[3b .. 3b+2], the rows of its 3x4 transform; three weights
// per vertex blend like two.
constexpr std::string_view kSkinning = R"(uniform vec4 uBones[216];
uniform int uWeightsPerVertex;
mat4 vraSkinMatrix(vec4 indices, vec4 w) {
    ivec4 b = ivec4(indices);
    vec4 row0 = uBones[3 * b.x] * w.x;
    vec4 row1 = uBones[3 * b.x + 1] * w.x;
    vec4 row2 = uBones[3 * b.x + 2] * w.x;
    if (uWeightsPerVertex >= 2) {
        row0 += uBones[3 * b.y] * w.y;
        row1 += uBones[3 * b.y + 1] * w.y;
        row2 += uBones[3 * b.y + 2] * w.y;
    }
    if (uWeightsPerVertex >= 4) {
        row0 += uBones[3 * b.z] * w.z + uBones[3 * b.w] * w.w;
        row1 += uBones[3 * b.z + 1] * w.z + uBones[3 * b.w + 1] * w.w;
        row2 += uBones[3 * b.z + 2] * w.z + uBones[3 * b.w + 2] * w.w;
    }
    return transpose(mat4(row0, row1, row2, vec4(0.0, 0.0, 0.0, 1.0)));
}
vec3 vraBoneNormal(mat4 S, vec3 normal) {
    vec3 n = mat3(S) * normal;
    float len = length(n);
    return len > 1e-6 ? n / len : normal;
}
)";

}  // namespace

std::string_view VertexPrelude() noexcept
{
    return kVertexPrelude;
}

std::string_view FragmentPrelude() noexcept
{
    return kFragmentPrelude;
}

std::string_view FragmentEnd() noexcept
{
    return kFragmentEnd;
}

std::string_view RenderTargetOrientation() noexcept
{
    return kRenderTargetOrientation;
}

std::string_view DirectionalLights() noexcept
{
    return kDirectionalLights;
}

std::string_view SpecularLights() noexcept
{
    return kSpecularLights;
}

std::string_view Shadows() noexcept
{
    return kShadows;
}

std::string_view PunctualLight() noexcept
{
    return kPunctualLight;
}

std::string_view CubeDirection() noexcept
{
    return kCubeDirection;
}

std::string_view Skinning() noexcept
{
    return kSkinning;
}

}  // namespace VRA::Internal::Renderers::GlStockShaders::Pieces
