#include "game/render/UltraPieces.h"

namespace OmbrixDravlin::Game::UltraPieces {

// Follows the sky-picture piece of the surface shaders (ToLinear, ToDisplay,
// Environment). Lights are in units of pi, so Lambert needs no 1/pi and the
// highlight is scaled up by pi instead.
const std::string_view UltraFragmentPrelude = R"(
uniform highp sampler2D uSurfaceMap;
uniform highp sampler2D uNormalMap;
uniform highp sampler2D uScreenOcclusion;
uniform vec3 uSh[9];
uniform vec4 uMaps;
uniform vec2 uScreenTexel;
uniform vec3 uSunDir;
uniform vec2 uSunLight;
uniform vec3 uEyePos;

const float PI = 3.14159265;

vec3 Irradiance(vec3 n)
{
    vec3 e = uSh[0] * 0.282095 + uSh[1] * (0.488603 * n.y) + uSh[2] * (0.488603 * n.z) + uSh[3] * (0.488603 * n.x)
        + uSh[4] * (1.092548 * n.x * n.y) + uSh[5] * (1.092548 * n.y * n.z)
        + uSh[6] * (0.315392 * (3.0 * n.z * n.z - 1.0)) + uSh[7] * (1.092548 * n.x * n.z)
        + uSh[8] * (0.546274 * (n.x * n.x - n.y * n.y));
    return max(e, 0.0) * uSunLight.y;
}

// Red ambient occlusion, green contact shadow; the finishing pass made it at this resolution.
vec4 ScreenOcclusion()
{
    if (uMaps.z < 0.5)
        return vec4(1.0);
    return texelFetch(uScreenOcclusion, ivec2(gl_FragCoord.xy), 0);
}

// A tangent frame from screen-space derivatives, so no vertex carries one.
vec3 NormalMapped(vec3 n, vec2 uv)
{
    if (uMaps.x < 0.5)
        return n;
    vec3 m = texture(uNormalMap, uv).xyz * 2.0 - 1.0;
    vec3 dp1 = dFdx(vWorld);
    vec3 dp2 = dFdy(vWorld);
    vec2 duv1 = dFdx(uv);
    vec2 duv2 = dFdy(uv);
    vec3 dp2perp = cross(dp2, n);
    vec3 dp1perp = cross(n, dp1);
    vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
    vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
    float scale = max(dot(t, t), dot(b, b));
    if (scale <= 0.0)
        return n;
    float s = inversesqrt(scale);
    return normalize(t * m.x * s + b * m.y * s + n * m.z);
}

// Lambert diffuse and a GGX highlight from one light arriving from l.
vec3 Direct(vec3 diffuse, vec3 f0, vec3 n, vec3 v, vec3 l, float a, float nv)
{
    float nl = max(dot(n, l), 0.0);
    if (nl <= 0.0)
        return vec3(0.0);
    vec3 h = normalize(l + v);
    float nh = max(dot(n, h), 0.0);
    float vh = max(dot(v, h), 0.0);
    vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - vh, 5.0);
    float a2 = a * a;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    float distribution = a2 / (PI * d * d);
    float k = a / 2.0;
    float visibility = 0.25 / ((nl * (1.0 - k) + k) * (nv * (1.0 - k) + k));
    return (diffuse * (1.0 - fresnel) + distribution * visibility * fresnel * PI) * nl;
}

// The analytic fit of the split-sum scale and bias.
vec3 EnvironmentBrdf(vec3 f0, float roughness, float nv)
{
    const vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022);
    const vec4 c1 = vec4(1.0, 0.0425, 1.04, -0.04);
    vec4 r = roughness * c0 + c1;
    float a004 = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
    vec2 ab = vec2(-1.04, 1.04) * a004 + r.zw;
    return f0 * ab.x + ab.y;
}

// How far point light i reaches this fragment, 0 beyond its radius; toLight is its direction.
float PointReach(int i, out vec3 toLight)
{
    vec3 offset = uPointPos[i] - vWorld;
    float lightDistance = length(offset);
    toLight = offset / max(lightDistance, 0.001);
    return clamp(1.0 - lightDistance / uPointRadius[i], 0.0, 1.0);
}

// albedo linear; specular 1 means 4 % dielectric reflectance; sun the shadow
// factor; ao the ambient occlusion; gi the indirect light, 1 for open sky.
vec3 Shade(vec3 albedo, vec3 n, vec3 v, float roughness, float metalness, float specular, float sun, float ao, vec3 gi)
{
    roughness = clamp(roughness, 0.04, 1.0);
    vec3 f0 = mix(vec3(0.04 * specular), albedo, metalness);
    vec3 diffuse = albedo * (1.0 - metalness);
    float a = roughness * roughness;
    float nv = max(dot(n, v), 0.0001);
    vec3 colour = Direct(diffuse, f0, n, v, -uSunDir, a, nv) * uSunLight.x * sun;
    // A float counter, as in the standard programs: an int loop over the
    // arrays is unrolled, and a software rasterizer runs all eight lights.
    float count = float(min(uPointCount, 8));
    for (float point = 0.0; point < count; point += 1.0) {
        int i = int(point);
        vec3 toLight;
        float reach = PointReach(i, toLight);
        if (reach <= 0.0)
            continue;
        colour += Direct(diffuse, f0, n, v, toLight, a, nv) * ToLinear(uPointColor[i]) * reach * reach * 1.4;
    }
    float sky = clamp(dot(gi, vec3(0.3333)), 0.0, 1.0);
    colour += diffuse * Irradiance(n) * gi * ao;
    colour += Environment(reflect(-v, n), roughness) * EnvironmentBrdf(f0, roughness, nv) * ao * sky;
    return colour;
}
)";

// The relief light texture holds, per cell of the chunk's 8 x 8 x 8 grid, the
// halved indirect light for surfaces facing -x, +x, -y, +y, -z, +z, in bands
// of 8 rows (row y) with the columns x + 8z.
const std::string_view UltraTerrainBody = R"(
uniform float uDebug;
uniform highp sampler2D uReliefGi;
uniform vec4 uReliefGiBox;
in vec4 vGi;
in vec2 vUv;
in vec3 vNormal;

vec3 ReliefGiTexel(float across, float row)
{
    return texelFetch(uReliefGi, ivec2(int(across), int(row)), 0).rgb;
}

vec3 ReliefGi(vec3 n)
{
    vec3 c = clamp(floor(vWorld - n * 0.3 - uReliefGiBox.xyz), 0.0, 7.0);
    vec3 w = n * n;
    float across = c.x + 8.0 * c.z;
    vec3 gx = ReliefGiTexel(across, c.y + 8.0 * (n.x > 0.0 ? 1.0 : 0.0));
    vec3 gy = ReliefGiTexel(across, c.y + 8.0 * (n.y > 0.0 ? 3.0 : 2.0));
    vec3 gz = ReliefGiTexel(across, c.y + 8.0 * (n.z > 0.0 ? 5.0 : 4.0));
    return (gx * w.x + gy * w.y + gz * w.z) * 2.0;
}

void main()
{
    vec4 tex = texture(uTexture, vUv);
    vec4 surface = uMaps.y > 0.5 ? texture(uSurfaceMap, vUv) : vec4(0.75, 0.0, 1.0, 1.0);
    vec3 n = NormalMapped(normalize(vNormal), vUv);
    vec4 screen = ScreenOcclusion();
    float sun = SunLight() * screen.g;
    vec3 gi = uReliefGiBox.w > 0.5 ? ReliefGi(normalize(vNormal)) : vGi.rgb * 2.0;
    if (uDebug > 2.5 && uDebug < 3.5) {
        FragColor = vec4(gi * 0.5, 1.0);
        return;
    }
    if (uDebug > 0.5 && uDebug < 2.5) {
        float grey = uDebug > 1.5 ? vGi.a * screen.r : sun;
        FragColor = vec4(grey, grey, grey, 1.0);
        return;
    }
    vec3 v = normalize(uEyePos - vWorld);
    vec3 colour = Shade(ToLinear(tex.rgb), n, v, surface.r, surface.g, 1.0, sun, vGi.a * screen.r * surface.b, gi);
    FragColor = Fogged(vec4(ToDisplay(colour), tex.a));
}
)";

// The standard model's key and fill lights, ambient and specular colour are not used here.
const std::string_view UltraModelBody = R"(
uniform vec4 uSurface;
uniform vec3 uGlow;
void main()
{
    vec3 n;
    vec4 tex = MaterialTexel(n);
    vec3 albedo = ToLinear(tex.rgb * uDiffuse);
    vec4 screen = ScreenOcclusion();
    vec3 v = normalize(uEyePos - vWorld);
    vec3 colour = Shade(albedo, n, v, uSurface.x, uSurface.y, uSurface.z, SunLight() * screen.g, screen.r, vec3(1.0));
    colour += albedo * ToLinear(uEmissive) + uGlow;
    FragColor = Fogged(vec4(ToDisplay(colour), tex.a * uMaterial.y));
}
)";

const std::string_view ParticleInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;

vec4 VertexColour()
{
    return aColor;
}
)";

// A glow above 1 is self-lit; the sprites debug view shows those magenta and
// the light of the others.
const std::string_view BillboardBody = R"(
uniform float uAlpha;
uniform float uGlow;
uniform float uDebug;
uniform vec3 uGi;
uniform float uColorIsGi;
in vec2 vUv;
in vec4 vColor;
void main()
{
    bool colourIsGi = uColorIsGi > 0.5;
    vec3 gi = colourIsGi ? vColor.rgb * 2.0 : uGi;
    vec4 tex = texture(uTexture, vUv) * (colourIsGi ? vec4(1.0) : vColor);
    vec3 albedo = ToLinear(tex.rgb);
    float alpha = tex.a * uAlpha;
    vec3 colour;
    if (uGlow > 1.0) {
        if (uDebug > 3.5) {
            FragColor = vec4(1.0, 0.0, 1.0, alpha);
            return;
        }
        colour = albedo * uGlow;
    } else {
        vec3 light = vec3(uSunLight.x * SunLight()) + Irradiance(vec3(0.0, 1.0, 0.0)) * gi;
        float count = float(min(uPointCount, 8));
        for (float point = 0.0; point < count; point += 1.0) {
            int i = int(point);
            vec3 toLight;
            float reach = PointReach(i, toLight);
            light += ToLinear(uPointColor[i]) * reach * reach * 0.8;
        }
        if (uDebug > 3.5) {
            FragColor = vec4(ToDisplay(light) * 0.5, alpha);
            return;
        }
        colour = albedo * light;
    }
    FragColor = Fogged(vec4(ToDisplay(colour), alpha));
}
)";

const std::string_view GeometryTransform = R"(
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
out vec3 vView;

vec4 GeometryClip(vec4 world)
{
    vec4 view = View * world;
    vView = view.xyz;
    vec4 clip = Projection * view;
    clip.z = 2.0 * clip.z - clip.w;
    return clip;
}
)";

const std::string_view GeometrySolidVertex = R"(
layout(location = 0) in vec3 aPosition;
void main()
{
    gl_Position = GeometryClip(World * vec4(aPosition, 1.0));
}
)";

const std::string_view GeometryCutoutVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;
out vec2 vUv;
void main()
{
    gl_Position = GeometryClip(World * vec4(aPosition, 1.0));
    vUv = aTexCoord;
}
)";

const std::string_view GeometryModelVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aWeights;
layout(location = 4) in vec4 aIndices;
void main()
{
    gl_Position = GeometryClip(World * (Skin(aIndices, aWeights) * vec4(aPosition, 1.0)));
}
)";

const std::string_view GeometryWaterVertex = R"(
layout(location = 0) in vec3 aPosition;
out vec3 vWorldPos;
void main()
{
    vec4 world = World * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    gl_Position = GeometryClip(world);
}
)";

// Normals come from screen-space derivatives, so every triangle is flat and
// no layout needs vertex normals.
const std::string_view GeometryFragmentPrelude = R"(
uniform float uReflect;
in vec3 vView;
layout(location = 0) out vec4 FragColor;

vec2 OctEncode(vec3 n)
{
    n /= abs(n.x) + abs(n.y) + abs(n.z);
    if (n.z >= 0.0)
        return n.xy;
    vec2 s = vec2(n.x >= 0.0 ? 1.0 : -1.0, n.y >= 0.0 ? 1.0 : -1.0);
    return (1.0 - abs(n.yx)) * s;
}

vec3 FacetNormal()
{
    return normalize(cross(dFdx(vView), dFdy(vView)));
}

vec4 Geometry()
{
    return vec4(OctEncode(FacetNormal()), -vView.z, uReflect);
}
)";

const std::string_view GeometryPlainBody = R"(
void main()
{
    FragColor = Geometry();
}
)";

const std::string_view GeometryCutoutBody = R"(
uniform highp sampler2D uTexture;
in vec2 vUv;
void main()
{
    if (texture(uTexture, vUv).a < 0.5)
        discard;
    FragColor = Geometry();
}
)";

// Smooth and metallic texels reflect, never more than 0.7.
const std::string_view GeometrySurfaceBody = R"(
uniform highp sampler2D uSurfaceMap;
in vec2 vUv;
void main()
{
    vec4 surface = texture(uSurfaceMap, vUv);
    float mirror = clamp(surface.g * (1.0 - surface.r) * 1.1 + max(0.0, 0.42 - surface.r) * 1.2, 0.0, 0.7);
    vec4 g = Geometry();
    FragColor = vec4(g.rgb, max(uReflect, mirror));
}
)";

// Only level faces, seen from above or below, wave; steep ones keep the facet normal.
const std::string_view GeometryWaterBody = R"(
uniform mat4 View;
uniform float uTime;
in vec3 vWorldPos;
void main()
{
    vec4 g = Geometry();
    vec3 n = FacetNormal();
    vec3 up = mat3(View) * vec3(0.0, 1.0, 0.0);
    float along = dot(n, up);
    if (abs(along) > 0.7) {
        vec3 waved = mat3(View) * WaveNormal(vWorldPos.xz, uTime, -vView.z);
        g.xy = OctEncode(normalize(along > 0.0 ? waved : -waved));
    }
    FragColor = g;
}
)";

} // namespace OmbrixDravlin::Game::UltraPieces
