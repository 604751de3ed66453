#include "game/render/ScenePieces.h"

namespace OmbrixDravlin::Game::ScenePieces {

std::string Join(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

// Samplers are highp so that ES keeps all four 8-bit channels of a packed depth.
const std::string_view SceneFragmentPrelude = R"(
uniform highp sampler2D uTexture;
uniform highp sampler2D uShadowMap;
uniform highp sampler2D uShadowMapFar;
uniform vec4 uShadow;
uniform vec2 uShadowFar;
uniform float uCascades;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRadius[8];
uniform int uPointCount;
in vec3 vWorld;
in float vDepth;
in vec4 vLightPos;
in vec4 vLightPosFar;
layout(location = 0) out vec4 FragColor;

float UnpackDepth(vec4 c)
{
    return dot(c, vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0));
}

vec2 ReceiverSlope(vec3 p)
{
    vec3 dx = dFdx(p);
    vec3 dy = dFdy(p);
    float det = dx.x * dy.y - dx.y * dy.x;
    if (abs(det) < 1e-10)
        return vec2(0.0);
    return 2.0 * vec2(dy.y * dx.z - dx.y * dy.z, dx.x * dy.z - dy.x * dx.z) / det;
}

// The 4 x 4 taps of a 3 x 3 tent, bilinearly weighted; taps past the count are
// not read, and a count of 0 costs one pass of the loop instead of sixteen.
float Pcf(highp sampler2D map, vec3 p, float texel, float bias, vec2 slope, int taps)
{
    vec2 centre = p.xy * 0.5 + 0.5;
    vec2 coord = centre / texel - 0.5;
    vec2 base = floor(coord);
    vec2 f = coord - base;
    float lit = 0.0;
    for (int i = 0; i < taps; ++i) {
        int x = i & 3;
        int y = i >> 2;
        float wy = y == 0 ? 1.0 - f.y : (y == 3 ? f.y : 1.0);
        float wx = x == 0 ? 1.0 - f.x : (x == 3 ? f.x : 1.0);
        vec2 uv = (base + vec2(float(x) - 1.0, float(y) - 1.0) + 0.5) * texel;
        float stored = UnpackDepth(texture(map, uv));
        float receiver = p.z + dot(slope, uv - centre);
        if (receiver - bias <= stored)
            lit += wx * wy;
    }
    return lit / 9.0;
}

float Inside(vec3 p)
{
    vec2 uv = p.xy * 0.5 + 0.5;
    if (uv.x <= 0.0 || uv.y <= 0.0 || uv.x >= 1.0 || uv.y >= 1.0 || p.z >= 1.0)
        return 0.0;
    return clamp(10.0 * min(min(uv.x, uv.y), min(1.0 - uv.x, 1.0 - uv.y)), 0.0, 1.0);
}

vec3 NearLightPos()
{
    return vLightPos.xyz / vLightPos.w;
}

vec3 FarLightPos()
{
    return vLightPosFar.xyz / vLightPosFar.w;
}

float SunLight()
{
    // Derivatives first, outside every branch, so neighbouring pixels supply them.
    vec3 near = NearLightPos();
    vec3 far = FarLightPos();
    vec2 nearSlope = ReceiverSlope(near);
    vec2 farSlope = ReceiverSlope(far);
    if (uShadow.x < 0.5)
        return 1.0;
    float inNear = Inside(near);
    float inFar = Inside(far);
    // Every branch runs on a software rasterizer; only a loop's count saves
    // work, so a cascade that cannot weigh in gets no taps.
    int farTaps = inFar > 0.0 && inNear < 1.0 ? 16 : 0;
    int nearTaps = inNear > 0.0 ? 16 : 0;
    float farLight = inFar > 0.0
        ? mix(1.0, Pcf(uShadowMapFar, far, uShadowFar.x, uShadowFar.y, farSlope, farTaps), inFar)
        : 1.0;
    if (inNear <= 0.0)
        return farLight;
    return mix(farLight, Pcf(uShadowMap, near, uShadow.y, uShadow.z, nearSlope, nearTaps), inNear);
}

vec3 PointLights(vec3 n, bool hasNormal)
{
    vec3 sum = vec3(0.0);
    // A float counter keeps this a loop that stops at the live count: with an
    // int one indexing the arrays, all eight lights are unrolled, and a
    // software rasterizer runs each of them whether it is live or not.
    float count = float(min(uPointCount, 8));
    for (float light = 0.0; light < count; light += 1.0) {
        int i = int(light);
        vec3 toLight = uPointPos[i] - vWorld;
        float lightDistance = length(toLight);
        float reach = clamp(1.0 - lightDistance / uPointRadius[i], 0.0, 1.0);
        float facing = hasNormal ? max(0.0, dot(n, toLight / max(lightDistance, 0.001))) : 0.6;
        sum += uPointColor[i] * reach * reach * facing;
    }
    return min(sum, vec3(0.9));
}

vec3 CascadeTint(vec3 colour, float alpha)
{
    float inNear = Inside(NearLightPos());
    float inFar = (1.0 - inNear) * Inside(FarLightPos());
    float shown = inNear + inFar;
    if (shown <= 0.0)
        return colour;
    vec3 tint = (vec3(1.0, 0.12, 0.08) * inNear + vec3(0.12, 1.0, 0.15) * inFar) / shown;
    return mix(colour, tint * alpha, 0.55 * shown);
}

vec4 Fogged(vec4 colour)
{
    vec3 rgb = colour.rgb;
    if (uFog.z > 0.5) {
        float f = clamp((vDepth - uFog.x) / max(0.001, uFog.y - uFog.x), 0.0, 1.0);
        rgb = mix(rgb, uFogColor * colour.a, f);
    }
    if (uCascades > 0.5 && uShadow.x > 0.5)
        rgb = CascadeTint(rgb, colour.a);
    return vec4(rgb, colour.a);
}
)";

const std::string_view DepthPacking = R"(
vec4 PackDepth(float d)
{
    vec4 e = fract(clamp(d, 0.0, 0.999999) * vec4(1.0, 255.0, 65025.0, 16581375.0));
    return e - e.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
}
)";

const std::string_view Skinning = R"(
uniform mat4 uBones[56];

mat4 Skin(vec4 indices, vec4 weights)
{
    return uBones[int(indices.x)] * weights.x + uBones[int(indices.y)] * weights.y
        + uBones[int(indices.z)] * weights.z + uBones[int(indices.w)] * weights.w;
}
)";

const std::string_view ModelDeclarations = R"(
uniform vec3 uAmbient;
uniform vec3 uKeyDir;
uniform vec3 uKeyColor;
uniform vec3 uKeySpecular;
uniform vec3 uFillDir;
uniform vec3 uFillColor;
uniform vec3 uDiffuse;
uniform vec3 uSpecular;
uniform vec3 uEmissive;
uniform vec2 uMaterial;
uniform vec3 uEye;
uniform vec4 uMatInfo;
uniform vec3 uMatColour0;
uniform vec3 uMatColour1;
uniform vec3 uMatColour2;
uniform vec4 uMatLayer0;
uniform vec4 uMatLayer1;
uniform vec4 uMatAxes;
in vec2 vUv;
in vec3 vNormal;
in vec3 vLocal;

float Hash3(vec3 p)
{
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise3(vec3 x)
{
    vec3 i = floor(x);
    vec3 f = x - i;
    vec3 w = f * f * (3.0 - 2.0 * f);
    float a = mix(Hash3(i), Hash3(i + vec3(1.0, 0.0, 0.0)), w.x);
    float b = mix(Hash3(i + vec3(0.0, 1.0, 0.0)), Hash3(i + vec3(1.0, 1.0, 0.0)), w.x);
    float c = mix(Hash3(i + vec3(0.0, 0.0, 1.0)), Hash3(i + vec3(1.0, 0.0, 1.0)), w.x);
    float d = mix(Hash3(i + vec3(0.0, 1.0, 1.0)), Hash3(i + vec3(1.0, 1.0, 1.0)), w.x);
    return mix(mix(a, b, w.y), mix(c, d, w.y), w.z);
}

float Fbm(vec3 p)
{
    return (Noise3(p) * 0.5 + Noise3(p * 2.03) * 0.25 + Noise3(p * 4.01) * 0.125 + Noise3(p * 7.97) * 0.0625)
        / 0.9375;
}

float Pattern(vec4 layer, float axis, float blend, vec3 rd)
{
    const float twoPi = 6.28318530718;
    float noise = Fbm(rd / max(layer.y, 0.05));
    float along = axis < 0.5 ? rd.x : (axis < 1.5 ? rd.y : rd.z);
    float t;
    if (layer.x < 1.5) {
        t = 0.5 + 0.5 * sin(along * twoPi / max(layer.z, 0.05) + layer.w * (noise - 0.5) * twoPi);
    } else if (layer.x < 2.5) {
        vec2 across = axis < 0.5 ? rd.yz : (axis < 1.5 ? rd.xz : rd.xy);
        t = fract(length(across) / max(layer.z, 0.05) + layer.w * (noise - 0.5));
        t = 1.0 - abs(2.0 * t - 1.0);
    } else {
        t = noise;
    }
    float soft = max(0.03, 0.5 * blend);
    return smoothstep(0.5 - soft, 0.5 + soft, t);
}

vec3 Bumped(vec3 n, float h)
{
    vec3 dpdx = dFdx(vWorld);
    vec3 dpdy = dFdy(vWorld);
    float dhdx = dFdx(h);
    float dhdy = dFdy(h);
    vec3 r1 = cross(dpdy, n);
    vec3 r2 = cross(n, dpdx);
    float det = dot(dpdx, r1);
    vec3 grad = sign(det) * (dhdx * r1 + dhdy * r2);
    return normalize(abs(det) * n - grad);
}

// The part's texel with the material's colour layers, and its normal with the material's bumps.
vec4 MaterialTexel(out vec3 n)
{
    vec4 tex = texture(uTexture, vUv);
    n = normalize(vNormal);
    // The material's own units: a block is 21.116 of them.
    vec3 rd = vLocal * 21.116;
    if (uMatInfo.x > 0.5) {
        vec3 c = mix(uMatColour0, uMatColour1, Pattern(uMatLayer0, uMatAxes.x, uMatAxes.y, rd));
        if (uMatInfo.x > 1.5)
            c = mix(c, uMatColour2, Pattern(uMatLayer1, uMatAxes.z, uMatAxes.w, rd));
        tex.rgb = c;
    }
    if (uMatInfo.y > 0.5) {
        bool thresholded = uMatInfo.y < 1.5;
        float h = thresholded ? smoothstep(uMatInfo.w - 0.06, uMatInfo.w + 0.06, Fbm(rd / 3.0)) : Fbm(rd * 0.8);
        n = Bumped(n, h * uMatInfo.z * (thresholded ? 0.03 : 0.012));
    }
    return tex;
}
)";

const std::string_view SolidDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
out float vDepth;
void main()
{
    vec4 clip = Projection * View * World * vec4(aPosition, 1.0);
    gl_Position = clip;
    vDepth = clip.z / clip.w;
}
)";

const std::string_view CutoutDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
out float vDepth;
out vec2 vUv;
void main()
{
    vec4 clip = Projection * View * World * vec4(aPosition, 1.0);
    gl_Position = clip;
    vDepth = clip.z / clip.w;
    vUv = aTexCoord;
}
)";

const std::string_view SkinnedDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aWeights;
layout(location = 4) in vec4 aIndices;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
out float vDepth;
void main()
{
    vec4 local = Skin(aIndices, aWeights) * vec4(aPosition, 1.0);
    vec4 clip = Projection * View * World * local;
    gl_Position = clip;
    vDepth = clip.z / clip.w;
}
)";

const std::string_view PlainDepthBody = R"(
in float vDepth;
layout(location = 0) out vec4 FragColor;
void main()
{
    FragColor = PackDepth(vDepth);
}
)";

const std::string_view AlphaTestedDepthBody = R"(
uniform highp sampler2D uTexture;
in float vDepth;
in vec2 vUv;
layout(location = 0) out vec4 FragColor;
void main()
{
    if (texture(uTexture, vUv).a < 0.5)
        discard;
    FragColor = PackDepth(vDepth);
}
)";

const std::string_view TerrainBody = R"(
uniform vec3 uLightDir;
uniform vec2 uLight;
uniform float uDebug;
in vec2 vUv;
in vec3 vNormal;
in float vOcclusion;
void main()
{
    // Once for both views: a software rasterizer runs every branch.
    float sunLight = SunLight();
    if (uDebug > 1.5 && uDebug < 2.5) {
        FragColor = vec4(vOcclusion, vOcclusion, vOcclusion, 1.0);
    } else if (uDebug > 0.5 && uDebug < 1.5) {
        FragColor = vec4(sunLight, sunLight, sunLight, 1.0);
    } else {
        vec4 tex = texture(uTexture, vUv);
        vec3 n = normalize(vNormal);
        float sun = max(0.0, dot(n, -uLightDir)) * mix(1.0, sunLight, uShadow.w);
        vec3 light = vec3((uLight.x + uLight.y * sun) * vOcclusion) + PointLights(n, true);
        FragColor = Fogged(vec4(tex.rgb * light, tex.a));
    }
}
)";

const std::string_view CutoutVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
uniform mat4 uLightViewProj;
uniform mat4 uLightViewProjFar;
out vec2 vUv;
out vec3 vWorld;
out float vDepth;
out vec4 vLightPos;
out vec4 vLightPosFar;
out vec4 vColor;
void main()
{
    vec4 world = World * vec4(aPosition, 1.0);
    vec4 view = View * world;
    vec4 clip = Projection * view;
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    vUv = aTexCoord;
    vWorld = world.xyz;
    vDepth = -view.z;
    vLightPos = uLightViewProj * world;
    vLightPosFar = uLightViewProjFar * world;
    vColor = aColor;
}
)";

const std::string_view CutoutBody = R"(
uniform vec2 uLight;
in vec2 vUv;
in vec4 vColor;
void main()
{
    vec4 tex = texture(uTexture, vUv);
    if (tex.a < 0.5)
        discard;
    float baked = vColor.r;
    float shade = mix(1.0, SunLight(), uShadow.w);
    // Only the baked light above the ambient level is the sun's, so only that part is shadowed.
    float light = min(baked, uLight.x) + max(0.0, baked - uLight.x) * shade;
    FragColor = Fogged(vec4(tex.rgb * (vec3(light) + PointLights(vec3(0.0, 1.0, 0.0), false)), 1.0));
}
)";

const std::string_view ModelVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aWeights;
layout(location = 4) in vec4 aIndices;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
uniform mat4 uLightViewProj;
uniform mat4 uLightViewProjFar;
out vec2 vUv;
out vec3 vNormal;
out vec3 vLocal;
out vec3 vWorld;
out float vDepth;
out vec4 vLightPos;
out vec4 vLightPosFar;
void main()
{
    vLocal = aPosition;
    mat4 skin = Skin(aIndices, aWeights);
    vec4 world = World * (skin * vec4(aPosition, 1.0));
    vec4 view = View * world;
    vec4 clip = Projection * view;
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    vUv = aTexCoord;
    vWorld = world.xyz;
    vDepth = -view.z;
    vNormal = mat3(World) * (mat3(skin) * aNormal);
    vec3 offsetDirection = normalize(vNormal);
    vLightPos = uLightViewProj * vec4(world.xyz + offsetDirection * 0.015, 1.0);
    vLightPosFar = uLightViewProjFar * vec4(world.xyz + offsetDirection * 0.06, 1.0);
}
)";

const std::string_view ModelBody = R"(
void main()
{
    vec3 n;
    vec4 tex = MaterialTexel(n);
    float sun = mix(1.0, mix(0.4, 1.0, SunLight()), uShadow.w);
    float key = max(0.0, dot(n, -uKeyDir));
    vec3 diffuse = uAmbient + uKeyColor * key * sun + uFillColor * max(0.0, dot(n, -uFillDir));
    vec3 toEye = normalize(uEye - vWorld);
    float highlight = key > 0.0 ? pow(max(0.0, dot(n, normalize(-uKeyDir + toEye))), uMaterial.x) : 0.0;
    vec3 rgb = tex.rgb * (diffuse * uDiffuse + uEmissive + PointLights(n, true))
        + uKeySpecular * highlight * sun * uSpecular;
    FragColor = Fogged(vec4(rgb, tex.a * uMaterial.y));
}
)";

// The sprite vertex text is its inputs followed by the billboard text, which
// takes the colour from the inputs' VertexColour.
const std::string_view SpriteInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexCoord;

vec4 VertexColour()
{
    return vec4(1.0);
}
)";

const std::string_view BillboardVertex = R"(
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
uniform mat4 uLightViewProj;
uniform mat4 uLightViewProjFar;
uniform vec3 uLightDir;
out vec2 vUv;
out vec3 vWorld;
out float vDepth;
out vec4 vLightPos;
out vec4 vLightPosFar;
out vec4 vColor;
void main()
{
    vec4 world = World * vec4(aPosition, 1.0);
    vec4 view = View * world;
    vec4 clip = Projection * view;
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    vUv = aTexCoord;
    vWorld = world.xyz;
    vDepth = -view.z;
    // A flat billboard has no normal to push off along; probe 0.7 blocks towards the sun.
    vec4 probe = vec4(world.xyz - uLightDir * 0.7, 1.0);
    vLightPos = uLightViewProj * probe;
    vLightPosFar = uLightViewProjFar * probe;
    vColor = VertexColour();
}
)";

const std::string_view SpriteBody = R"(
uniform float uAlpha;
in vec2 vUv;
void main()
{
    vec4 tex = texture(uTexture, vUv);
    float shade = mix(1.0, mix(0.62, 1.0, SunLight()), uShadow.w);
    FragColor = Fogged(vec4(tex.rgb * shade, tex.a * uAlpha));
}
)";

} // namespace OmbrixDravlin::Game::ScenePieces
