#include "game/render/SurfacePieces.h"

namespace OmbrixDravlin::Game::SurfacePieces {

// Depth is remapped from the framework's 0..w to GL's -w..w.
const std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
out vec2 vUv;
out vec3 vNormal;
out vec3 vWorld;
out float vDepth;
void main()
{
    vec4 world = World * vec4(aPosition, 1.0);
    vec4 view = View * world;
    vec4 clip = Projection * view;
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    vUv = aTexCoord;
    vNormal = mat3(World) * aNormal;
    vWorld = world.xyz;
    vDepth = -view.z;
}
)";

const std::string_view ValueNoise = R"(
float Hash(vec2 p)
{
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float lower = mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x);
    float upper = mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x);
    return mix(lower, upper, u.y);
}
)";

const std::string_view SurfaceFragmentPrelude = R"(
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec2 uLight;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform float uTime;
in vec2 vUv;
in vec3 vNormal;
in vec3 vWorld;
in float vDepth;
layout(location = 0) out vec4 FragColor;

vec3 Lit(vec3 albedo, vec3 n)
{
    return albedo * (uLight.x + uLight.y * max(0.0, dot(n, -uLightDir)));
}

// The fog colour is scaled by alpha so that blended fragments do not brighten.
vec4 Fogged(vec4 colour)
{
    if (uFog.z > 0.5) {
        float f = clamp((vDepth - uFog.x) / max(0.001, uFog.y - uFog.x), 0.0, 1.0);
        colour.rgb = mix(colour.rgb, uFogColor * colour.a, f);
    }
    return colour;
}

float LavaHeat(vec2 p, float t)
{
    vec2 q = 1.7 * p + vec2(0.11 * t, -0.07 * t);
    return 0.6 * Noise(q) + 0.4 * Noise(2.3 * q - vec2(0.17 * t, 0.13 * t));
}

float LavaPulse(vec2 p, float t)
{
    return 0.5 + 0.5 * sin(2.1 * t + 6.2831 * Noise(0.6 * p));
}
)";

const std::string_view Environment = R"(
uniform sampler2D uEnv;
uniform vec4 uEnvInfo;

vec3 ToLinear(vec3 c)
{
    return pow(max(c, 0.0), vec3(2.2));
}

vec3 ToDisplay(vec3 c)
{
    return pow(max(c, 0.0), vec3(1.0 / 2.2));
}

// One copy of the picture spans `wide` radians around the horizon and 0.75 of
// that up and down; rougher surfaces read softer mip levels.
vec3 Environment(vec3 d, float roughness)
{
    float wide = 6.2831853 / max(1.0, uEnvInfo.x);
    vec2 uv = vec2(atan(d.x, -d.z) / wide, 0.5 - asin(clamp(d.y, -1.0, 1.0)) / (0.75 * wide));
    return ToLinear(textureLod(uEnv, uv, roughness * uEnvInfo.y).rgb);
}
)";

const std::string_view WaveFunctions = R"(
float WaveHash(vec2 p)
{
    return Hash(p);
}

float WaveNoise(vec2 p)
{
    return Noise(p);
}

float WaveHeight(vec2 p, float t, float detail)
{
    return 0.045 * sin(1.9 * dot(p, vec2(0.82, 0.57)) + 1.25 * t)
        + 0.03 * sin(2.7 * dot(p, vec2(-0.43, 0.90)) + 1.6 * t)
        + 0.018 * sin(4.1 * dot(p, vec2(0.97, -0.24)) - 2.1 * t)
        + 0.04 * detail * (WaveNoise(3.1 * p + vec2(0.35 * t, 0.21 * t)) - 0.5)
        + 0.02 * detail * (WaveNoise(7.3 * p - vec2(0.52 * t, -0.4 * t)) - 0.5);
}

// Far water loses its noise and most of its slope, which would only shimmer.
vec3 WaveNormal(vec2 p, float t, float range)
{
    float detail = clamp(1.0 - range / 40.0, 0.0, 1.0);
    const float e = 0.03;
    float h = WaveHeight(p, t, detail);
    vec2 slope = vec2(WaveHeight(p + vec2(e, 0.0), t, detail) - h, WaveHeight(p + vec2(0.0, e), t, detail) - h) / e;
    slope *= mix(0.35, 1.0, detail);
    return normalize(vec3(-slope.x, 1.0, -slope.y));
}
)";

// Tiles 92 to 95 of the padded atlas (20 x 22 tiles) are the first water body.
const std::string_view WaterBody = R"(
uniform vec4 uWater1;
uniform vec4 uWater2;

vec4 WaterBodyLinear()
{
    vec2 cell = floor(vUv * vec2(20.0, 22.0));
    float icon = cell.y * 20.0 + cell.x;
    vec4 body = (icon >= 91.5 && icon <= 95.5) ? uWater1 : uWater2;
    if (body.w <= 0.0) {
        vec4 tile = texture(uTexture, vUv);
        return vec4(pow(max(tile.rgb, 0.0), vec3(2.2)), tile.a);
    }
    return body;
}

struct WaterView {
    vec4 water;
    float top;
    vec3 waved;
    vec3 toEye;
    bool inside;
    vec3 facing;
    float nv;
    float fresnel;
    float dance;
};

// Sides of water blocks do not wave; a camera behind the face is under the water.
WaterView ViewWater()
{
    WaterView w;
    w.water = WaterBodyLinear();
    vec3 n = normalize(vNormal);
    w.top = clamp(n.y, 0.0, 1.0);
    w.waved = w.top > 0.5 ? WaveNormal(vWorld.xz, uTime, vDepth) : n;
    w.toEye = normalize(uCamera - vWorld);
    w.inside = dot(n, uCamera - vWorld) < 0.0;
    w.facing = w.inside ? -w.waved : w.waved;
    w.nv = max(dot(w.facing, w.toEye), 0.0);
    w.fresnel = 0.02 + 0.98 * pow(1.0 - w.nv, 5.0);
    float t = uTime;
    w.dance = sin(5.3 * vWorld.x + 2.1 * t) * sin(4.7 * vWorld.z - 1.7 * t)
        + 0.5 * sin(3.1 * (vWorld.x - vWorld.z) + 1.3 * t);
    return w;
}

float WaterAlpha(WaterView w)
{
    return clamp(mix(1.2 * w.water.a, 1.0, 0.85 * w.fresnel), 0.0, 1.0);
}
)";

const std::string_view StandardWaterMain = R"(
void main()
{
    WaterView w = ViewWater();
    vec3 colour = Lit(pow(max(w.water.rgb, 0.0), vec3(1.0 / 2.2)), w.waved);
    colour *= 1.0 + 0.06 * w.dance * w.top;
    float alpha;
    if (w.inside) {
        colour *= 0.75;
        alpha = 0.85;
    } else {
        colour = mix(colour, vec3(0.8, 0.9, 1.0) * (uLight.x + uLight.y), 0.3 * w.fresnel * w.top);
        vec3 halfway = normalize(-uLightDir + w.toEye);
        colour += vec3(1.0, 0.97, 0.9) * pow(max(0.0, dot(w.waved, halfway)), 120.0) * 0.45 * w.top;
        alpha = WaterAlpha(w);
    }
    FragColor = Fogged(vec4(colour, alpha));
}
)";

const std::string_view StandardLavaMain = R"(
void main()
{
    vec4 tex = texture(uTexture, vUv);
    vec3 colour = Lit(tex.rgb, normalize(vNormal));
    float heat = LavaHeat(vWorld.xz, uTime);
    float pulse = LavaPulse(vWorld.xz, uTime);
    colour += tex.rgb * (0.08 + 0.1 * pulse);
    colour += vec3(1.0, 0.55, 0.12) * smoothstep(0.62, 0.95, heat) * 0.45;
    FragColor = Fogged(vec4(min(colour, 1.0), tex.a));
}
)";

// Under water the sky shows only through Snell's window, about 49 degrees
// about straight up. Above it the picture gets half the Fresnel term: it
// stands far off, and the screen-space reflections bring what is near.
const std::string_view UltraWaterMain = R"(
void main()
{
    WaterView w = ViewWater();
    float detail = clamp(1.0 - vDepth / 40.0, 0.0, 1.0);
    float sunFacing = max(0.0, dot(w.waved, -uLightDir));
    vec3 body = w.water.rgb * ToLinear(vec3(uLight.x + uLight.y * sunFacing));
    body *= 1.0 + 0.07 * w.dance * w.top * detail;
    vec3 colour;
    float alpha;
    if (w.inside) {
        float window = smoothstep(0.62, 0.72, w.nv);
        vec3 sky = Environment(refract(-w.toEye, w.facing, 1.33), 0.2);
        colour = mix(0.55 * body, 0.9 * sky + 0.2 * body, window);
        alpha = mix(0.92, 0.6, window);
    } else {
        vec3 sky = Environment(reflect(-w.toEye, w.waved), 0.06);
        colour = mix(body, sky, 0.5 * w.fresnel * w.top);
        vec3 h = normalize(-uLightDir + w.toEye);
        float nh = max(dot(w.waved, h), 0.0);
        const float a2 = 0.0001; // GGX, roughness 0.1
        float d = nh * nh * (a2 - 1.0) + 1.0;
        colour += vec3(1.0, 0.97, 0.9) * a2 / (3.14159 * d * d) * 0.3 * w.fresnel * sunFacing * w.top;
        alpha = WaterAlpha(w);
    }
    FragColor = Fogged(vec4(ToDisplay(colour), alpha));
}
)";

// Unlike the standard lava nothing clamps the glow: the finishing pass tonemaps it.
const std::string_view UltraLavaMain = R"(
void main()
{
    vec4 tex = texture(uTexture, vUv);
    vec3 colour = ToLinear(Lit(tex.rgb, normalize(vNormal)));
    float heat = LavaHeat(vWorld.xz, uTime);
    float pulse = LavaPulse(vWorld.xz, uTime);
    vec3 glow = ToLinear(tex.rgb) * (0.6 + 0.5 * pulse) + vec3(1.0, 0.42, 0.06) * smoothstep(0.55, 0.95, heat) * 2.6;
    FragColor = Fogged(vec4(ToDisplay(colour + glow), tex.a));
}
)";

} // namespace OmbrixDravlin::Game::SurfacePieces
