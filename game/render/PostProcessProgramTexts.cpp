#include "game/render/PostProcessProgramTexts.h"

#include "game/render/ScenePieces.h"

namespace OmbrixDravlin::Game::PostProcessProgramTexts {

namespace {

// What every pass reads: the sprite's texture at unit 0, also at an offset.
const std::string_view FragmentPrelude = R"(
uniform sampler2D uTexture;
in vec2 TexCoord;
layout(location = 0) out vec4 FragColor;
vec3 Tap(vec2 offset)
{
    return texture(uTexture, TexCoord + offset).rgb;
}
)";

const std::string_view BrightPassBody = R"(
void main()
{
    vec3 c = Tap(vec2(0.0));
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    float peak = max(c.r, max(c.g, c.b));
    float shine = smoothstep(0.78, 0.98, luma) * smoothstep(0.85, 1.0, peak);
    FragColor = vec4(c * shine, 1.0);
}
)";

const std::string_view BlurBody = R"(
uniform vec2 uStep;
void main()
{
    vec2 near = uStep * 1.3846;
    vec2 far = uStep * 3.2308;
    vec3 c = 0.227027 * Tap(vec2(0.0));
    c += 0.3162162 * (Tap(near) + Tap(-near));
    c += 0.0702703 * (Tap(far) + Tap(-far));
    FragColor = vec4(c, 1.0);
}
)";

// Screen blend of the glow, a slight saturation boost and a vignette.
const std::string_view CompositeBody = R"(
uniform sampler2D uBloom;
void main()
{
    vec3 scene = Tap(vec2(0.0));
    vec3 glow = 0.9 * texture(uBloom, TexCoord).rgb;
    vec3 c = 1.0 - (1.0 - scene) * (1.0 - clamp(glow, 0.0, 1.0));
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(grey), c, 1.08);
    vec2 d = TexCoord - 0.5;
    c *= 1.0 - dot(d, d) * 0.32;
    FragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Flat neighbourhoods are copied; elsewhere the picture is averaged along the
// edge, falling back to the narrower average when the wider one overshoots.
const std::string_view FxaaBody = R"(
uniform vec2 uTexel;
float Luma(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}
void main()
{
    vec3 centre = Tap(vec2(0.0));
    float nw = Luma(Tap(vec2(-1.0, -1.0) * uTexel));
    float ne = Luma(Tap(vec2(1.0, -1.0) * uTexel));
    float sw = Luma(Tap(vec2(-1.0, 1.0) * uTexel));
    float se = Luma(Tap(vec2(1.0, 1.0) * uTexel));
    float m = Luma(centre);
    float lumaMin = min(m, min(min(nw, ne), min(sw, se)));
    float lumaMax = max(m, max(max(nw, ne), max(sw, se)));
    if (lumaMax - lumaMin < max(0.0312, lumaMax * 0.125)) {
        FragColor = vec4(centre, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (Tap(dir * (1.0 / 3.0 - 0.5)) + Tap(dir * (2.0 / 3.0 - 0.5)));
    vec3 b = 0.5 * a + 0.25 * (Tap(dir * -0.5) + Tap(dir * 0.5));
    float lumaB = Luma(b);
    FragColor = vec4((lumaB < lumaMin || lumaB > lumaMax) ? a : b, 1.0);
}
)";

} // namespace

// aColor is declared so the sprite batch's vertex layout binds, not read.
const std::string_view Vertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 projection;
out vec2 TexCoord;
void main()
{
    TexCoord = aTexCoord;
    gl_Position = projection * vec4(aPos, 1.0);
}
)";

std::string BrightPassFragment()
{
    return ScenePieces::Join({FragmentPrelude, BrightPassBody});
}

std::string BlurFragment()
{
    return ScenePieces::Join({FragmentPrelude, BlurBody});
}

std::string CompositeFragment()
{
    return ScenePieces::Join({FragmentPrelude, CompositeBody});
}

std::string FxaaFragment()
{
    return ScenePieces::Join({FragmentPrelude, FxaaBody});
}

} // namespace OmbrixDravlin::Game::PostProcessProgramTexts
