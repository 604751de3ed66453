#include "game/render/TerrainVertex.h"

namespace OmbrixDravlin::Game {

std::string TerrainVertex(bool withColour, bool withIndirect)
{
    std::string text;
    if (withIndirect)
        text += "\nout vec4 vGi;";
    text += R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;)";
    text += withColour ? R"(
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aTexCoord;)"
                       : R"(
layout(location = 2) in vec2 aTexCoord;)";
    text += R"(
uniform mat4 World;
uniform mat4 View;
uniform mat4 Projection;
uniform mat4 uLightViewProj;
uniform mat4 uLightViewProjFar;
out vec2 vUv;
out vec3 vNormal;
out vec3 vWorld;
out float vDepth;
out vec4 vLightPos;
out vec4 vLightPosFar;
out float vOcclusion;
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
    vec3 offsetDirection = normalize(vNormal);
    vLightPos = uLightViewProj * vec4(world.xyz + offsetDirection * 0.04, 1.0);
    vLightPosFar = uLightViewProjFar * vec4(world.xyz + offsetDirection * 0.12, 1.0);)";
    if (withIndirect)
        text += withColour ? "\n    vGi = aColor;" : "\n    vGi = vec4(0.5, 0.5, 0.5, 1.0);";
    text += withColour ? "\n    vOcclusion = aColor.r;" : "\n    vOcclusion = 1.0;";
    text += "\n}\n";
    return text;
}

} // namespace OmbrixDravlin::Game
