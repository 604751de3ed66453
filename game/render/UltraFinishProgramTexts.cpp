#include "game/render/UltraFinishProgramTexts.h"

#include "game/render/ScenePieces.h"

#include <string_view>

namespace OmbrixDravlin::Game::UltraFinishProgramTexts {

namespace {

// The HDR scene holds gamma-encoded colour: passes that mix light go linear first.
const std::string_view CommonPrelude = R"(
uniform sampler2D uTexture;
in vec2 TexCoord;
layout(location = 0) out vec4 FragColor;
vec3 Linear(vec3 c)
{
    return pow(max(c, vec3(0.0)), vec3(2.2));
}
float Luminance(vec3 c)
{
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}
vec4 Fetch(sampler2D s, ivec2 p)
{
    return texelFetch(s, clamp(p, ivec2(0), textureSize(s, 0) - 1), 0);
}
vec4 Bilinear(sampler2D s, vec2 uv)
{
    vec2 p = uv * vec2(textureSize(s, 0)) - 0.5;
    vec2 i = floor(p);
    vec2 f = p - i;
    ivec2 b = ivec2(i);
    vec4 low = mix(Fetch(s, b), Fetch(s, b + ivec2(1, 0)), f.x);
    vec4 high = mix(Fetch(s, b + ivec2(0, 1)), Fetch(s, b + ivec2(1, 1)), f.x);
    return mix(low, high, f.y);
}
bool Outside(vec2 uv)
{
    return uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0;
}
)";

// Screen positions and view-space points; the noise turns with the frame.
const std::string_view ViewPrelude = R"(
uniform vec2 uTanHalf;
uniform float uFrame;
float SignOf(float v)
{
    return v >= 0.0 ? 1.0 : -1.0;
}
vec3 OctDecode(vec2 e)
{
    vec3 n = vec3(e.x, e.y, 1.0 - abs(e.x) - abs(e.y));
    if (n.z < 0.0)
        n.xy = (1.0 - abs(n.yx)) * vec2(SignOf(n.x), SignOf(n.y));
    return normalize(n);
}
vec3 ViewAt(vec2 uv, float depth)
{
    return vec3((uv * 2.0 - 1.0) * uTanHalf * depth, -depth);
}
vec2 Project(vec3 p)
{
    return p.xy / (-p.z) / uTanHalf * 0.5 + 0.5;
}
float Noise(vec2 p)
{
    return fract(52.9829189 * fract(dot(p + uFrame * 5.588238, vec2(0.06711056, 0.00583715))));
}
)";

// Binomial taps (1, 3, 3, 1) of the 4 x 4 down filters, their middle on
// this pixel's centre: one texel further on, each halving would move the
// picture half a pixel towards the origin, and the coarsest glow level 63
// pixels away from its source.
const std::string_view TapWeight = R"(
float TapWeight(int i)
{
    return (i == 1 || i == 2) ? 3.0 : 1.0;
}
ivec2 FirstTap()
{
    return ivec2(floor(TexCoord * vec2(textureSize(uTexture, 0)) - 1.5));
}
)";

// Sixteen point samples spread over each of the 64 x 64 cells of the scene.
const std::string_view LuminanceBody = R"(
void main()
{
    vec2 cell = vec2(textureSize(uTexture, 0)) / 64.0;
    vec2 at = floor(gl_FragCoord.xy);
    float sum = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            vec2 p = (at + (vec2(float(x), float(y)) + 0.5) / 4.0) * cell;
            sum += log(max(Luminance(Linear(Fetch(uTexture, ivec2(p)).rgb)), 0.0001));
        }
    }
    FragColor = vec4(sum / 16.0, 0.0, 0.0, 1.0);
}
)";

const std::string_view ReductionBody = R"(
void main()
{
    ivec2 base = ivec2(floor(gl_FragCoord.xy)) * 4;
    float sum = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            sum += Fetch(uTexture, base + ivec2(x, y)).r;
    }
    FragColor = vec4(sum / 16.0, 0.0, 0.0, 1.0);
}
)";

// The exposure moves uRate of the remaining way towards the target.
const std::string_view AdaptationBody = R"(
uniform sampler2D uPrevious;
uniform float uRate;
void main()
{
    float mean = exp(Fetch(uTexture, ivec2(0)).r);
    float target = clamp(1.35 * sqrt(0.17 / max(mean, 0.001)), 0.85, 1.8);
    float previous = Fetch(uPrevious, ivec2(0)).r;
    FragColor = vec4(uRate >= 1.0 ? target : mix(previous, target, uRate), 0.0, 0.0, 1.0);
}
)";

// Weighting by 1 / (1 + luminance) keeps single very bright pixels from
// flickering; a soft knee thresholds at exposed white.
const std::string_view BrightBody = R"(
uniform sampler2D uExposure;
void main()
{
    float exposure = Fetch(uExposure, ivec2(0)).r;
    ivec2 base = FirstTap();
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            vec3 c = Linear(Fetch(uTexture, base + ivec2(x, y)).rgb) * exposure;
            float weight = TapWeight(x) * TapWeight(y) / (1.0 + Luminance(c));
            sum += c * weight;
            total += weight;
        }
    }
    vec3 c = sum / total;
    float l = Luminance(c);
    float soft = clamp(l - 1.0 + 0.5, 0.0, 1.0);
    soft = soft * soft / (4.0 * 0.5 + 0.00001);
    FragColor = vec4(c * max(soft, l - 1.0) / max(l, 0.00001), 1.0);
}
)";

const std::string_view DownBody = R"(
void main()
{
    ivec2 base = FirstTap();
    vec3 sum = vec3(0.0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            sum += Fetch(uTexture, base + ivec2(x, y)).rgb * TapWeight(x) * TapWeight(y);
    }
    FragColor = vec4(sum / 64.0, 1.0);
}
)";

// A tent filter over the coarser level; additive blending puts it onto this
// level's own down-pass content.
const std::string_view UpBody = R"(
uniform float uWeight;
vec3 Tent(vec2 offset, vec2 texel)
{
    return Bilinear(uTexture, TexCoord + offset * texel).rgb;
}
void main()
{
    vec2 texel = 1.0 / vec2(textureSize(uTexture, 0));
    vec3 sum = 4.0 * Tent(vec2(0.0, 0.0), texel);
    sum += 2.0 * (Tent(vec2(1.0, 0.0), texel) + Tent(vec2(-1.0, 0.0), texel) + Tent(vec2(0.0, 1.0), texel) +
                     Tent(vec2(0.0, -1.0), texel));
    sum += Tent(vec2(1.0, 1.0), texel) + Tent(vec2(-1.0, -1.0), texel) + Tent(vec2(1.0, -1.0), texel) +
        Tent(vec2(-1.0, 1.0), texel);
    FragColor = vec4(sum / 16.0 * uWeight, 1.0);
}
)";

// The fitted ACES curve divided by its white level 0.79; the grade table is
// filtered inside a blue slice by the sampler and between slices here.
const std::string_view TonemapBody = R"(
uniform sampler2D uBloom;
uniform sampler2D uExposure;
uniform sampler2D uGrade;
uniform sampler2D uReflection;
uniform sampler2D uOcclusion;
uniform sampler2D uFog;
uniform float uBloomStrength;
uniform int uDebug;
vec3 Aces(vec3 v)
{
    v = vec3(dot(vec3(0.59719, 0.35458, 0.04823), v), dot(vec3(0.07600, 0.90834, 0.01566), v),
        dot(vec3(0.02840, 0.13383, 0.83777), v));
    v = (v * (v + 0.0245786) - 0.000090537) / (v * (0.983729 * v + 0.4329510) + 0.238081);
    v = vec3(dot(vec3(1.60475, -0.53108, -0.07367), v), dot(vec3(-0.10208, 1.10813, -0.00605), v),
        dot(vec3(-0.00327, -0.07276, 1.07602), v));
    return clamp(v, 0.0, 1.0);
}
vec3 Grade(vec3 c)
{
    float slice = c.b * 31.0;
    float s0 = floor(slice);
    float s1 = min(s0 + 1.0, 31.0);
    vec2 uv = vec2((c.r * 31.0 + 0.5) / 1024.0, (c.g * 31.0 + 0.5) / 32.0);
    return mix(texture(uGrade, uv + vec2(s0 / 32.0, 0.0)).rgb, texture(uGrade, uv + vec2(s1 / 32.0, 0.0)).rgb,
        slice - s0);
}
void main()
{
    ivec2 at = ivec2(TexCoord * vec2(textureSize(uTexture, 0)));
    vec3 c = Linear(Fetch(uTexture, at).rgb);
    vec4 reflection = Fetch(uReflection, at);
    c = mix(c, Linear(reflection.rgb), clamp(reflection.a, 0.0, 1.0));
    vec4 air = Bilinear(uFog, TexCoord);
    c = c * air.a + air.rgb;
    float exposure = uDebug == 3 ? 1.35 : Fetch(uExposure, ivec2(0)).r;
    vec3 glow = uDebug == 2 ? vec3(0.0) : Bilinear(uBloom, TexCoord).rgb * uBloomStrength;
    vec3 hdr = c * exposure + glow;
    vec3 display = pow(min(Aces(hdr) / 0.79, vec3(1.0)), vec3(1.0 / 2.2));
    if (uDebug != 1)
        display = Grade(display);
    if (uDebug == 4)
        display = pow(c, vec3(1.0 / 2.2));
    else if (uDebug == 5)
        display = vec3(exposure / 3.0);
    else if (uDebug == 6)
        display = vec3(Fetch(uOcclusion, at).r);
    else if (uDebug == 7)
        display = vec3(Fetch(uOcclusion, at).g);
    else if (uDebug == 8)
        display = vec3(reflection.a);
    else if (uDebug == 9)
        display = air.rgb * 4.0;
    vec2 d = TexCoord - 0.5;
    display *= 1.0 - dot(d, d) * 0.35;
    FragColor = vec4(clamp(display, 0.0, 1.0), 1.0);
}
)";

// Red: ambient visibility from 12 cosine-weighted hemisphere samples within
// 0.7 blocks. Green: a short march towards the sun on upward faces near the
// camera, hitting only thin occluders turned unlike this surface.
const std::string_view OcclusionBody = R"(
uniform vec3 uSunView;
uniform vec3 uUpView;
void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec2 size = vec2(textureSize(uTexture, 0));
    vec4 g = Fetch(uTexture, at);
    if (g.b <= 0.0) {
        FragColor = vec4(1.0);
        return;
    }
    vec2 uv = (vec2(at) + 0.5) / size;
    vec3 p = ViewAt(uv, g.b);
    vec3 n = OctDecode(g.rg);
    float noise = Noise(gl_FragCoord.xy);
    vec3 t = normalize(abs(n.y) < 0.99 ? cross(n, vec3(0.0, 1.0, 0.0)) : cross(n, vec3(1.0, 0.0, 0.0)));
    vec3 b = cross(n, t);
    float turn = noise * 6.2831853;
    t = t * cos(turn) + b * sin(turn);
    b = cross(n, t);
    float occluded = 0.0;
    for (int i = 0; i < 12; ++i) {
        float r = (float(i) + 0.5) / 12.0;
        float phi = float(i) * 2.3999632;
        vec3 dir = t * cos(phi) * sqrt(r) + b * sin(phi) * sqrt(r) + n * sqrt(1.0 - r);
        vec3 s = p + n * 0.03 + dir * 0.7 * mix(0.2, 1.0, fract(float(i) * 0.618034 + noise));
        vec2 suv = Project(s);
        if (Outside(suv))
            continue;
        float d = Fetch(uTexture, ivec2(suv * size)).b;
        float diff = -s.z - d;
        if (d > 0.0 && diff > 0.02)
            occluded += 1.0 - smoothstep(0.35, 1.05, diff);
    }
    float ao = pow(clamp(1.0 - occluded / 12.0, 0.0, 1.0), 1.4);
    float contact = 1.0;
    if (dot(n, uSunView) > 0.2 && dot(n, uUpView) > 0.6 && g.b < 40.0) {
        float stepLength = 0.04;
        float travelled = stepLength * (1.0 + noise * 0.5);
        for (int i = 0; i < 16; ++i) {
            vec3 q = p + n * 0.04 + uSunView * travelled;
            vec2 quv = Project(q);
            if (Outside(quv))
                break;
            vec4 h = Fetch(uTexture, ivec2(quv * size));
            float behind = -q.z - h.b;
            if (h.b > 0.0 && h.b < g.b - 0.02 && behind > 0.02 && behind < 0.06 && dot(OctDecode(h.rg), n) < 0.85) {
                contact = mix(0.5, 1.0, travelled / 0.6);
                break;
            }
            travelled += stepLength;
        }
        contact = mix(contact, 1.0, smoothstep(25.0, 40.0, g.b));
    }
    FragColor = vec4(ao, contact, 0.0, 1.0);
}
)";

// Nine taps along uStep, Gaussian in distance, kept to surfaces of like
// normal and depth so that occlusion does not bleed across edges.
const std::string_view OcclusionBlurBody = R"(
uniform sampler2D uGeometry;
uniform vec2 uStep;
void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uGeometry, 0) - 1;
    vec4 centre = Fetch(uGeometry, at);
    float dc = centre.b;
    vec3 nc = OctDecode(centre.rg);
    vec2 sum = vec2(0.0);
    float total = 0.0;
    for (int i = -4; i <= 4; ++i) {
        ivec2 q = clamp(at + ivec2(uStep) * i, ivec2(0), last);
        vec4 g = Fetch(uGeometry, q);
        float fi = float(i);
        float w = exp(-fi * fi / 10.0) * pow(max(dot(OctDecode(g.rg), nc), 0.0), 8.0) *
            exp(-abs(g.b - dc) / (0.1 * dc + 0.1));
        sum += Fetch(uTexture, q).rg * w;
        total += w;
    }
    FragColor = vec4(sum / max(total, 0.0001), 0.0, 1.0);
}
)";

// Reflected rays march with growing steps; a hit is refined by halving
// between the last two positions.
const std::string_view ReflectionBody = R"(
uniform sampler2D uGeometry;
float DepthAt(vec2 uv)
{
    return Fetch(uGeometry, ivec2(uv * vec2(textureSize(uGeometry, 0)))).b;
}
void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 g = Fetch(uGeometry, at);
    if (g.a < 0.01 || g.b <= 0.0) {
        FragColor = vec4(0.0);
        return;
    }
    vec2 uv = (vec2(at) + 0.5) / vec2(textureSize(uGeometry, 0));
    vec3 p = ViewAt(uv, g.b);
    vec3 n = OctDecode(g.rg);
    vec3 v = normalize(-p);
    vec3 r = reflect(-v, n);
    float stepLength = 0.25;
    float t = stepLength * (0.5 + Noise(gl_FragCoord.xy));
    bool found = false;
    float hit = 0.0;
    for (int i = 0; i < 40; ++i) {
        vec3 q = p + r * t;
        if (q.z > -0.05)
            break;
        vec2 quv = Project(q);
        if (Outside(quv))
            break;
        float d = DepthAt(quv);
        float behind = -q.z - d;
        if (d > 0.0 && behind > 0.0 && behind < stepLength * 1.5 + 0.15) {
            float lo = t - stepLength;
            float hi = t;
            for (int k = 0; k < 5; ++k) {
                float mid = (lo + hi) * 0.5;
                vec3 m = p + r * mid;
                if (-m.z - DepthAt(Project(m)) > 0.0)
                    hi = mid;
                else
                    lo = mid;
            }
            hit = hi;
            found = true;
            break;
        }
        t += stepLength;
        stepLength *= 1.12;
    }
    if (!found) {
        FragColor = vec4(0.0);
        return;
    }
    vec2 huv = Project(p + r * hit);
    vec2 edge = min(huv, 1.0 - huv);
    float fade = clamp(min(edge.x, edge.y) * 10.0, 0.0, 1.0) * (1.0 - smoothstep(30.0, 60.0, hit));
    float fresnel = 0.02 + 0.98 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
    vec3 c = Fetch(uTexture, ivec2(huv * vec2(textureSize(uTexture, 0)))).rgb;
    FragColor = vec4(c, g.a * fade * mix(0.25, 1.0, fresnel));
}
)";

// A height fog lit by the sun through the two shadow cascades, marched at
// half size; alpha is what the air lets through.
const std::string_view FogBody = R"(
uniform sampler2D uShadowNear;
uniform sampler2D uShadowFar;
uniform mat4 uInvView;
uniform mat4 uLightNear;
uniform mat4 uLightFar;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
uniform vec4 uFogInfo;
float UnpackDepth(vec4 c)
{
    return dot(c, vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0));
}
// 1 lit, 0 shadowed, -1 outside this cascade.
float Lit(sampler2D map, mat4 light, vec3 w)
{
    vec4 p = light * vec4(w, 1.0);
    vec3 n = p.xyz / p.w;
    vec2 uv = n.xy * 0.5 + 0.5;
    if (!(uv.x > 0.0 && uv.x < 1.0 && uv.y > 0.0 && uv.y < 1.0 && n.z < 1.0))
        return -1.0;
    return n.z - 0.003 <= UnpackDepth(textureLod(map, uv, 0.0)) ? 1.0 : 0.0;
}
float SunAt(vec3 w)
{
    if (uFogInfo.w < 0.5)
        return 1.0;
    float near = Lit(uShadowNear, uLightNear, w);
    if (near >= 0.0)
        return near;
    float far = Lit(uShadowFar, uLightFar, w);
    return far >= 0.0 ? far : 1.0;
}
void main()
{
    ivec2 size = textureSize(uTexture, 0);
    ivec2 at = clamp(ivec2(gl_FragCoord.xy * 2.0), ivec2(0), size - 1);
    vec2 uv = (vec2(at) + 1.0) / vec2(size);
    float depth = Fetch(uTexture, at).b;
    if (depth <= 0.0) {
        FragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec3 eye = (uInvView * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
    vec3 end = (uInvView * vec4(ViewAt(uv, min(depth, 100.0)), 1.0)).xyz;
    vec3 dir = normalize(end - eye);
    float stepLength = length(end - eye) / 20.0;
    float jitter = Noise(gl_FragCoord.xy);
    float g = 0.65;
    float cosTheta = dot(dir, -uSunDir);
    float hg = (1.0 - g * g) / pow(1.0 + g * g - 2.0 * g * cosTheta, 1.5);
    float phase = mix(0.6, hg, 0.75);
    vec3 scattered = vec3(0.0);
    float transmittance = 1.0;
    for (int i = 0; i < 20; ++i) {
        vec3 w = eye + dir * (float(i) + jitter) * stepLength;
        float density = uFogInfo.x * exp(-max(w.y - uFogInfo.z, 0.0) * uFogInfo.y);
        vec3 light = uSunColor * SunAt(w) * phase + uFogColor * 0.6;
        scattered += transmittance * density * stepLength * light;
        transmittance *= exp(-density * stepLength);
    }
    FragColor = vec4(scattered, transmittance);
}
)";

// The previous result re-projected through the unjittered matrices, clamped
// to the current 3 x 3 neighbourhood, keeps 88 % where it lands on screen.
const std::string_view TemporalBody = R"(
uniform sampler2D uHistory;
uniform sampler2D uGeometry;
uniform mat4 uInvView;
uniform mat4 uPrevViewProj;
uniform float uHistoryValid;
void main()
{
    vec2 size = vec2(textureSize(uTexture, 0));
    ivec2 at = ivec2(TexCoord * size);
    vec3 current = Fetch(uTexture, at).rgb;
    vec3 low = current;
    vec3 high = current;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec3 c = Fetch(uTexture, at + ivec2(x, y)).rgb;
            low = min(low, c);
            high = max(high, c);
        }
    }
    float depth = Fetch(uGeometry, at).b;
    if (depth <= 0.0)
        depth = 1000.0;
    vec2 uv = (vec2(at) + 0.5) / size;
    vec4 world = uInvView * vec4(ViewAt(uv, depth), 1.0);
    vec4 previous = uPrevViewProj * vec4(world.xyz, 1.0);
    vec2 back = previous.xy / previous.w * 0.5 + 0.5;
    float valid = (back.x > 0.0 && back.x < 1.0 && back.y > 0.0 && back.y < 1.0) ? uHistoryValid : 0.0;
    vec3 history = clamp(texture(uHistory, back).rgb, low, high);
    FragColor = vec4(mix(current, history, 0.88 * valid), 1.0);
}
)";

// Far-only depth of field (a sharper foreground does not bleed into the
// blur), the camera's motion blur and grain finer in the light.
const std::string_view LensBody = R"(
uniform sampler2D uGeometry;
uniform mat4 uInvView;
uniform mat4 uPrevViewProj;
uniform vec4 uFocus;
uniform vec2 uMotion;
uniform float uGrain;
float DepthAt(vec2 x)
{
    float d = Fetch(uGeometry, ivec2(x * vec2(textureSize(uGeometry, 0)))).b;
    return d <= 0.0 ? 1000.0 : d;
}
float Blur(float d)
{
    return uFocus.w * clamp((d - uFocus.x - uFocus.y) / max(d, 1.0) * 2.5, 0.0, 1.0) * uFocus.z;
}
void main()
{
    vec2 uv = TexCoord;
    vec2 size = vec2(textureSize(uTexture, 0));
    vec3 colour = textureLod(uTexture, uv, 0.0).rgb;
    float radius = Blur(DepthAt(uv));
    if (radius > 0.5) {
        vec3 sum = colour;
        float count = 0.0;
        for (int i = 0; i < 12; ++i) {
            float rho = sqrt((float(i) + 0.5) / 12.0) * radius;
            float angle = float(i) * 2.3999632;
            vec2 tap = uv + vec2(cos(angle), sin(angle)) * rho / size;
            if (Blur(DepthAt(tap)) >= rho * 0.5) {
                sum += textureLod(uTexture, tap, 0.0).rgb;
                count += 1.0;
            }
        }
        colour = sum / (1.0 + count);
    }
    if (uMotion.y > 0.5) {
        vec4 world = uInvView * vec4(ViewAt(uv, DepthAt(uv)), 1.0);
        vec4 previous = uPrevViewProj * vec4(world.xyz, 1.0);
        vec2 back = previous.xy / previous.w * 0.5 + 0.5;
        vec2 velocity = (uv - back) * uMotion.x;
        float pixels = length(velocity * size);
        if (pixels > 1.0) {
            velocity *= min(1.0, 24.0 / pixels);
            vec3 sum = colour;
            for (int i = 1; i <= 7; ++i)
                sum += textureLod(uTexture, uv - velocity * (float(i) / 7.0 - 0.5), 0.0).rgb;
            colour = sum / 8.0;
        }
    }
    colour += (Noise(gl_FragCoord.xy) - 0.5) * uGrain * (1.0 - 0.6 * dot(colour, vec3(0.3333)));
    FragColor = vec4(clamp(colour, 0.0, 1.0), 1.0);
}
)";

std::string Plain(std::string_view body)
{
    return ScenePieces::Join({CommonPrelude, body});
}

std::string Filtered(std::string_view body)
{
    return ScenePieces::Join({CommonPrelude, TapWeight, body});
}

std::string ScreenSpace(std::string_view body)
{
    return ScenePieces::Join({CommonPrelude, ViewPrelude, body});
}

} // namespace

std::string LuminanceFragment() { return Plain(LuminanceBody); }
std::string ReductionFragment() { return Plain(ReductionBody); }
std::string AdaptationFragment() { return Plain(AdaptationBody); }
std::string BrightFragment() { return Filtered(BrightBody); }
std::string DownFragment() { return Filtered(DownBody); }
std::string UpFragment() { return Plain(UpBody); }
std::string TonemapFragment() { return Plain(TonemapBody); }
std::string OcclusionFragment() { return ScreenSpace(OcclusionBody); }
std::string OcclusionBlurFragment() { return ScreenSpace(OcclusionBlurBody); }
std::string ReflectionFragment() { return ScreenSpace(ReflectionBody); }
std::string FogFragment() { return ScreenSpace(FogBody); }
std::string TemporalFragment() { return ScreenSpace(TemporalBody); }
std::string LensFragment() { return ScreenSpace(LensBody); }

} // namespace OmbrixDravlin::Game::UltraFinishProgramTexts
