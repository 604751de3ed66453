#include "framework/renderers/opengl/GlStockPbrShaders.h"

#include "framework/renderers/opengl/GlStockShaderPieces.h"

#include <string_view>

namespace VRA::Internal::Renderers::GlStockShaders {

namespace {

constexpr std::string_view kPbrVertexInputs = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUV;
)";

constexpr std::string_view kPbrSkinInputs = R"(layout(location = 4) in vec4 aBoneWeights;
layout(location = 5) in vec4 aBoneIndices;
)";

constexpr std::string_view kPbrDualUvInputs = R"(layout(location = 4) in vec2 aUV1;
layout(location = 5) in vec4 aColor;
)";

constexpr std::string_view kPbrSkinnedDualUvInputs = R"(layout(location = 6) in vec2 aUV1;
layout(location = 7) in vec4 aColor;
)";

constexpr std::string_view kPbrVertexOutputs = R"(uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vTangent;
out float vBitangentSign;
out vec2 vUV;
)";

constexpr std::string_view kPbrDualUvVertexOutputs = R"(out vec2 vUV1;
out vec4 vColor;
)";

// A mirroring transform flips the bitangent, so the tangent frame keeps its handedness.
constexpr std::string_view kPbrHandedness = R"(out vec3 vWorldPos;
float vraDirectionHandedness(mat3 m) {
    return dot(m[0], cross(m[1], m[2])) < 0.0 ? -1.0 : 1.0;
}
float vraInstanceHandedness() {
    return uVraInstanced > 0.5 ? vraDirectionHandedness(mat3(vraInstanceMatrix())) : 1.0;
}
)";

// The cofactor matrix keeps normals perpendicular under non-uniform bone scale.
constexpr std::string_view kPbrSkinNormal = R"(vec3 vraSkinNormal(mat3 Sd, vec3 normal) {
    vec3 co0 = cross(Sd[1], Sd[2]);
    vec3 co1 = cross(Sd[2], Sd[0]);
    vec3 co2 = cross(Sd[0], Sd[1]);
    float det = dot(Sd[0], co0);
    vec3 n = abs(det) > 1e-6 ? mat3(co0, co1, co2) * normal * sign(det) : Sd * normal;
    float len = length(n);
    return len > 1e-6 ? n / len : normal;
}
)";

constexpr std::string_view kPbrVertexMain = R"(void main() {
    vec4 p = vraInstancePosition(vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    vNormal = uNormalMatrix * vraInstanceDirection(aNormal);
    mat3 Wd = mat3(uWorld);
    vTangent = Wd * vraInstanceDirection(aTangent.xyz);
    vBitangentSign = aTangent.w * vraDirectionHandedness(Wd) * vraInstanceHandedness();
    vUV = aUV;
)";

constexpr std::string_view kPbrSkinnedVertexMain = R"(void main() {
    mat4 S = vraSkinMatrix(aBoneIndices, aBoneWeights);
    vec4 p = vraInstancePosition(S * vec4(aPos, 1.0));
    gl_Position = uWVP * p;
    mat3 Sd = mat3(S);
    vec3 w = uNormalMatrix * vraInstanceDirection(vraSkinNormal(Sd, aNormal));
    float m = max(abs(w.x), max(abs(w.y), abs(w.z)));
    vNormal = m > 0.0 ? normalize(w / m) : vec3(0.0);
    mat3 Wd = mat3(uWorld);
    vTangent = Wd * vraInstanceDirection(Sd * aTangent.xyz);
    vBitangentSign = aTangent.w * vraDirectionHandedness(Wd) * vraInstanceHandedness() * vraDirectionHandedness(Sd);
    vUV = aUV;
)";

constexpr std::string_view kPbrDualUvVertexCopy = R"(    vUV1 = aUV1;
    vColor = aColor;
)";

constexpr std::string_view kPbrVertexEnd = R"(    vWorldPos = (uWorld * p).xyz;
    vFogFactor = vraFogFactor(p);
}
)";

constexpr std::string_view kPbrFragmentInputs = R"(in vec3 vNormal;
in vec3 vTangent;
in float vBitangentSign;
in vec2 vUV;
in vec3 vWorldPos;
uniform sampler2D uTexture;
uniform sampler2D uNormalMap;
uniform sampler2D uMetallicRoughnessMap;
uniform sampler2D uEmissiveMap;
uniform sampler2D uOcclusionMap;
uniform sampler2D uSpecularMap;
uniform sampler2D uSpecularColorMap;
uniform vec4 uDiffuseColor;
uniform vec3 uAmbientColor;
uniform vec3 uEmissiveColor;
uniform vec3 uEyePosition;
uniform float uMetallicFactor;
uniform float uRoughnessFactor;
uniform vec4 uSpecularFresnelInputs;
uniform vec4 uSrgb;
uniform float uNormalScale;
uniform float uDoubleSided;
uniform float uOcclusionStrength;
uniform vec4 uTextureTransformRows[10];
uniform vec4 uSpecularTextureTransformRows[4];
uniform vec4 uRtFlipVHi;
uniform samplerCube uIblIrradiance;
uniform samplerCube uIblSpecular;
uniform sampler2D uIblBrdfLut;
uniform vec2 uIblCubeFlip;
uniform float uIblEnabled;
uniform float uIblMipCount;
uniform float uIblIntensity;
)";

// Every map reads the one set, and the vertex colour is opaque white.
constexpr std::string_view kPbrSingleUvSets = R"(vec2 vraPbrUV(float set) {
    return vUV;
}
vec4 vraTextureSets() {
    return vec4(0.0);
}
float vraOcclusionSet() {
    return 0.0;
}
vec2 vraSpecularSets() {
    return vec2(0.0);
}
vec4 vraVertexColor() {
    return vec4(1.0);
}
)";

constexpr std::string_view kPbrDualUvSets = R"(in vec2 vUV1;
in vec4 vColor;
uniform float uVertexColorEnabled;
uniform vec4 uTextureCoordinateSets;
uniform float uOcclusionTextureCoordinateSet;
uniform vec2 uSpecularTextureCoordinateSets;
vec2 vraPbrUV(float set) {
    return set < 0.5 ? vUV : vUV1;
}
vec4 vraTextureSets() {
    return uTextureCoordinateSets;
}
float vraOcclusionSet() {
    return uOcclusionTextureCoordinateSet;
}
vec2 vraSpecularSets() {
    return uSpecularTextureCoordinateSets;
}
vec4 vraVertexColor() {
    return uVertexColorEnabled > 0.5 ? vColor : vec4(1.0);
}
)";

// Branches are selected per component rather than blended, so that the
// unused branch's pow of a negative base cannot leak a NaN.
constexpr std::string_view kPbrFunctions = R"(const float kVraPi = 3.14159265;
vec3 vraSrgbToLinear(vec3 c) {
    vec3 high = pow(max((c + 0.055) / 1.055, vec3(0.0)), vec3(2.4));
    return mix(high, c / 12.92, lessThan(c, vec3(0.04045)));
}
vec3 vraLinearToSrgb(vec3 c) {
    vec3 high = 1.055 * pow(max(c, vec3(0.0)), vec3(1.0 / 2.4)) - 0.055;
    return mix(high, 12.92 * c, lessThan(c, vec3(0.0031308)));
}
vec4 vraSampleMap(sampler2D map, vec2 uv, vec4 rowU, vec4 rowV, float flip) {
    vec3 h = vec3(uv, 1.0);
    return texture(map, vraSampleUV(vec2(dot(h, rowU.xyz), dot(h, rowV.xyz)), flip));
}
// A zero light direction belongs to an unused light; it must not turn the sum into NaN.
vec3 vraTowardsLight(vec3 direction) {
    return dot(direction, direction) > 0.0 ? normalize(-direction) : vec3(0.0);
}
vec3 vraPbrLight(vec3 N, vec3 V, vec3 L, vec3 lightColour, vec3 albedo, vec3 F0, vec3 F90, float roughness,
    float metallic) {
    vec3 H = normalize(V + L);
    float NdotL = max(dot(N, L), 0.0);
    float NdotV = max(dot(N, V), 1e-4);
    float NdotH = max(dot(N, H), 0.0);
    float VdotH = max(dot(V, H), 0.0);
    float r2 = roughness * roughness;
    float a2 = r2 * r2;
    float q = NdotH * NdotH * (a2 - 1.0) + 1.0;
    float D = a2 / (kVraPi * q * q + 1e-7);
    float k = (roughness + 1.0) * (roughness + 1.0) / 8.0;
    float G = NdotV / (NdotV * (1.0 - k) + k) * (NdotL / (NdotL * (1.0 - k) + k));
    vec3 F = F0 + (F90 - F0) * pow(clamp(1.0 - VdotH, 0.0, 1.0), 5.0);
    vec3 specular = D * G * F / max(4.0 * NdotV * NdotL, 1e-4);
    return ((1.0 - F) * albedo * (1.0 - metallic) / kVraPi + specular) * lightColour * NdotL;
}
vec3 vraIblAmbient(vec3 N, vec3 V, vec3 albedo, vec3 F0, float roughness, float metallic, float occlusion) {
    if (uIblEnabled < 0.5) {
        return vec3(0.0);
    }
    float NdotV = clamp(dot(N, V), 1e-4, 1.0);
    vec3 kS = F0 + (max(vec3(1.0 - roughness), F0) - F0) * pow(1.0 - NdotV, 5.0);
    vec3 kD = (1.0 - kS) * (1.0 - metallic);
    float irradianceEdge = float(textureSize(uIblIrradiance, 0).x);
    vec3 diffuse = texture(uIblIrradiance, vraCubeDir(N, uIblCubeFlip.x, irradianceEdge)).rgb * albedo * kD;
    vec3 R = reflect(-V, N);
    float top = max(uIblMipCount - 1.0, 0.0);
    float lod = roughness * top;
    float specularEdge = float(textureSize(uIblSpecular, int(min(ceil(lod), top))).x);
    vec3 prefiltered = textureLod(uIblSpecular, vraCubeDir(R, uIblCubeFlip.y, specularEdge), lod).rgb;
    vec2 ab = texture(uIblBrdfLut, vec2(NdotV, roughness)).rg;
    return (diffuse + prefiltered * (kS * ab.x + ab.y)) * uIblIntensity * occlusion;
}
)";

constexpr std::string_view kPbrFragmentMain = R"(void main() {
    vec4 sets = vraTextureSets();
    vec2 specularSets = vraSpecularSets();
    vec4 t = vraSampleMap(uTexture, vraPbrUV(sets.x), uTextureTransformRows[0], uTextureTransformRows[1], uRtFlipV.x);
    vec3 base = mix(t.rgb, vraSrgbToLinear(t.rgb), uSrgb.x);
    vec4 vc = vraVertexColor();
    vec3 albedo = base * uDiffuseColor.rgb * vc.rgb;
    float alpha = t.a * uDiffuseColor.a * vc.a;

    float m = max(abs(vNormal.x), max(abs(vNormal.y), abs(vNormal.z)));
    vec3 N = m > 0.0 ? normalize(vNormal / m) : vec3(0.0, 0.0, 1.0);
    vec3 T = vTangent - N * dot(N, vTangent);
    if (dot(T, T) > 1e-8 * dot(vTangent, vTangent)) {
        T = normalize(T);
    } else {
        T = normalize(cross(N, abs(N.x) < 0.9 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0)));
    }
    vec3 B = cross(N, T) * vBitangentSign;
    if (uDoubleSided != 0.0 && gl_FrontFacing == (uDoubleSided < 0.0)) {
        N = -N;
        T = -T;
        B = -B;
    }

    vec3 n = vraSampleMap(uNormalMap, vraPbrUV(sets.y), uTextureTransformRows[2], uTextureTransformRows[3],
        uRtFlipV.y).rgb * 2.0 - 1.0;
    n.xy *= uNormalScale;
    vec3 Nf = normalize(mat3(T, B, N) * n);

    vec4 mr = vraSampleMap(uMetallicRoughnessMap, vraPbrUV(sets.z), uTextureTransformRows[4],
        uTextureTransformRows[5], uRtFlipV.z);
    float roughness = clamp(mr.g * uRoughnessFactor, 0.045, 1.0);
    float metallic = clamp(mr.b * uMetallicFactor, 0.0, 1.0);
    vec3 V = normalize(uEyePosition - vWorldPos);

    float weight = uSpecularFresnelInputs.w
        * vraSampleMap(uSpecularMap, vraPbrUV(specularSets.x), uSpecularTextureTransformRows[0],
            uSpecularTextureTransformRows[1], uRtFlipVHi.y).a;
    vec3 sc = vraSampleMap(uSpecularColorMap, vraPbrUV(specularSets.y), uSpecularTextureTransformRows[2],
        uSpecularTextureTransformRows[3], uRtFlipVHi.z).rgb;
    sc = mix(sc, vraSrgbToLinear(sc), uSrgb.w);
    vec3 dielectricF0 = min(uSpecularFresnelInputs.xyz * sc, vec3(1.0)) * weight;
    vec3 F0 = mix(dielectricF0, albedo, metallic);
    vec3 F90 = mix(vec3(weight), vec3(1.0), metallic);

    vec3 Lo = vraPbrLight(Nf, V, vraTowardsLight(uLight0Dir), uLight0Diffuse, albedo, F0, F90, roughness, metallic)
        + vraPbrLight(Nf, V, vraTowardsLight(uLight1Dir), uLight1Diffuse, albedo, F0, F90, roughness, metallic)
        + vraPbrLight(Nf, V, vraTowardsLight(uLight2Dir), uLight2Diffuse, albedo, F0, F90, roughness, metallic);
    Lo *= vraShadowFactor(vWorldPos);
    Lo += vraPunctualLight(vWorldPos, Nf) * albedo;

    float occlusion = vraSampleMap(uOcclusionMap, vraPbrUV(vraOcclusionSet()), uTextureTransformRows[8],
        uTextureTransformRows[9], uRtFlipVHi.x).r;
    occlusion = 1.0 + uOcclusionStrength * (occlusion - 1.0);
    vec3 ambient = uAmbientColor * albedo * occlusion
        + vraIblAmbient(Nf, V, albedo, F0, roughness, metallic, occlusion);
    vec3 e = vraSampleMap(uEmissiveMap, vraPbrUV(sets.w), uTextureTransformRows[6], uTextureTransformRows[7],
        uRtFlipV.w).rgb;
    vec3 emissive = uEmissiveColor * mix(e, vraSrgbToLinear(e), uSrgb.y);

    vec4 colour = vec4(ambient + Lo + emissive, alpha);
    colour.rgb *= vraCascadeDebugTint(vWorldPos);
    vraAlphaTest(colour.a);
    vec3 fogColour = mix(uFogColor, vraSrgbToLinear(uFogColor), uSrgb.z);
    colour.rgb = mix(fogColour, colour.rgb, vFogFactor);
    colour.rgb = mix(colour.rgb, vraLinearToSrgb(colour.rgb), uSrgb.z);
    FragColor = colour;
}
)";

std::string PbrVertexSource(bool skinned, bool dualUv)
{
    std::string text(Pieces::VertexPrelude());
    text += kPbrVertexInputs;
    if (skinned) {
        text += kPbrSkinInputs;
    }
    if (dualUv) {
        text += skinned ? kPbrSkinnedDualUvInputs : kPbrDualUvInputs;
    }
    text += kPbrVertexOutputs;
    if (dualUv) {
        text += kPbrDualUvVertexOutputs;
    }
    text += kPbrHandedness;
    if (skinned) {
        text += Pieces::Skinning();
        text += kPbrSkinNormal;
    }
    text += skinned ? kPbrSkinnedVertexMain : kPbrVertexMain;
    if (dualUv) {
        text += kPbrDualUvVertexCopy;
    }
    text += kPbrVertexEnd;
    return text;
}

std::string PbrFragmentSource(bool dualUv)
{
    std::string text(Pieces::FragmentPrelude());
    text += Pieces::RenderTargetOrientation();
    text += Pieces::DirectionalLights();
    text += Pieces::Shadows();
    text += Pieces::PunctualLight();
    text += Pieces::CubeDirection();
    text += kPbrFragmentInputs;
    text += dualUv ? kPbrDualUvSets : kPbrSingleUvSets;
    text += kPbrFunctions;
    text += kPbrFragmentMain;
    return text;
}

}  // namespace

StockShaderSource PbrSource(bool dualUv)
{
    return {PbrVertexSource(false, dualUv), PbrFragmentSource(dualUv)};
}

StockShaderSource PbrSkinnedSource(bool dualUv)
{
    return {PbrVertexSource(true, dualUv), PbrFragmentSource(dualUv)};
}

}  // namespace VRA::Internal::Renderers::GlStockShaders
