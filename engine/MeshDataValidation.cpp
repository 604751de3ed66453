#include "engine/Finite.h"
#include "engine/MeshData.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace VraEngine::Graphics {

namespace {

// Independent lanes let the scans below run on the vector units; the
// faulty element itself is looked for only once a scan has seen one.
constexpr std::size_t kScanLanes = 8;

// x - x is zero for every finite x and NaN otherwise, and a sum with NaN
// stays NaN. Out of line: inlined into Validate, the loop is not vectorised.
[[gnu::noinline]] bool AllCoordinatesFinite(const std::vector<Microsoft::Xna::Framework::Vector3>& positions)
{
    static_assert(sizeof(Microsoft::Xna::Framework::Vector3) == 3 * sizeof(float));
    const auto* values = reinterpret_cast<const float*>(positions.data());
    const std::size_t count = 3 * positions.size();
    const std::size_t blocks = count / kScanLanes;
    float sums[kScanLanes] = {};
    for (std::size_t b = 0; b < blocks; ++b) {
        const float* block = values + b * kScanLanes;
        for (std::size_t lane = 0; lane < kScanLanes; ++lane) {
            sums[lane] += block[lane] - block[lane];
        }
    }
    float sum = 0.0f;
    for (std::size_t i = blocks * kScanLanes; i < count; ++i) {
        sum += values[i] - values[i];
    }
    for (const float lane : sums) {
        sum += lane;
    }
    return sum == 0.0f;
}

}  // namespace

std::uint32_t MeshData::LargestIndex() const
{
    const std::uint32_t* values = indices.data();
    const std::size_t blocks = indices.size() / kScanLanes;
    std::uint32_t largest[kScanLanes] = {};
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::uint32_t* block = values + b * kScanLanes;
        for (std::size_t lane = 0; lane < kScanLanes; ++lane) {
            largest[lane] = largest[lane] > block[lane] ? largest[lane] : block[lane];
        }
    }
    for (std::size_t i = blocks * kScanLanes; i < indices.size(); ++i) {
        largest[0] = std::max(largest[0], values[i]);
    }
    return *std::max_element(std::begin(largest), std::end(largest));
}

std::vector<std::string> MeshData::Validate() const
{
    return Validate(LargestIndex());
}

std::vector<std::string> MeshData::Validate(std::uint32_t largestIndex) const
{
    std::vector<std::string> report;
    const std::size_t vertexCount = positions.size();

    const auto checkStreamLength = [&](std::size_t length, VertexAttribute attribute) {
        if (length != 0 && length != vertexCount) {
            report.push_back(ToString(attribute) + " stream has " + std::to_string(length) + " elements for "
                + std::to_string(vertexCount) + " vertices");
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
    if (!indices.empty() && largestIndex >= vertexCount) {
        const auto outside = std::find_if(
            indices.begin(), indices.end(), [vertexCount](std::uint32_t index) { return index >= vertexCount; });
        const auto i = static_cast<std::size_t>(outside - indices.begin());
        report.push_back("index " + std::to_string(i) + " (" + std::to_string(*outside) + ") is out of range");
    }
    if (!AllCoordinatesFinite(positions)) {
        const auto faulty = std::find_if(
            positions.begin(), positions.end(), [](const auto& p) { return !IsFinite(p); });
        report.push_back("position " + std::to_string(faulty - positions.begin()) + " is not finite");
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
