#include "engine/Finite.h"
#include "engine/MeshData.h"

namespace VraEngine::Graphics {

std::vector<std::string> MeshData::Validate() const
{
    std::vector<std::string> report;
    const std::size_t vertexCount = positions.size();
    const std::string vertexText = std::to_string(vertexCount);

    const auto checkStreamLength = [&](std::size_t length, VertexAttribute attribute) {
        if (length != 0 && length != vertexCount) {
            report.push_back(ToString(attribute) + " stream has " + std::to_string(length) + " elements for "
                + vertexText + " vertices");
        }
    };
    checkStreamLength(normals.size(), VertexAttribute::Normal);
    checkStreamLength(tangents.size(), VertexAttribute::Tangent);
    checkStreamLength(colors.size(), VertexAttribute::Color);
    checkStreamLength(texCoords0.size(), VertexAttribute::TexCoord0);
    checkStreamLength(texCoords1.size(), VertexAttribute::TexCoord1);
    checkStreamLength(blendIndices.size(), VertexAttribute::BlendIndices);
    checkStreamLength(blendWeights.size(), VertexAttribute::BlendWeights);

    if (static_cast<std::uint64_t>(vertexCount) > 4294967295ull) {
        report.emplace_back("more vertices than 32-bit indices can address");
    }
    if (indices.size() % 3 != 0) {
        report.push_back("index count " + std::to_string(indices.size()) + " is not a multiple of 3");
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= vertexCount) {
            report.push_back(
                "index " + std::to_string(i) + " (" + std::to_string(indices[i]) + ") is out of range");
            break;
        }
    }
    for (std::size_t i = 0; i < vertexCount; ++i) {
        if (!IsFinite(positions[i])) {
            report.push_back("position " + std::to_string(i) + " is not finite");
            break;
        }
    }
    for (std::size_t i = 0; i < blendWeights.size(); ++i) {
        if (!IsFinite(blendWeights[i])) {
            report.push_back("bone weight " + std::to_string(i) + " is not finite");
            break;
        }
    }
    return report;
}

}  // namespace VraEngine::Graphics
