#include "game/render/GeometryTerrainVertex.h"

#include "game/render/UltraPieces.h"

namespace OmbrixDravlin::Game {

std::string GeometryTerrainVertex(int textureCoordinateLocation)
{
    std::string text = "layout(location = 0) in vec3 aPosition;\n";
    text += "layout(location = " + std::to_string(textureCoordinateLocation) + ") in vec2 aTexCoord;";
    text += UltraPieces::GeometryTransform;
    text += R"(out vec2 vUv;
void main()
{
    gl_Position = GeometryClip(World * vec4(aPosition, 1.0));
    vUv = aTexCoord;
}
)";
    return text;
}

} // namespace OmbrixDravlin::Game
