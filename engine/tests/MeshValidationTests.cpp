#include "engine/MeshData.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using VraEngine::Graphics::MeshData;

namespace {

struct ValidationCase {
    const char* name;
    std::function<void(MeshData&)> spoil;
    std::vector<std::string> report;
};

MeshData FourVertexQuad()
{
    MeshData mesh;
    mesh.positions.assign(4, Vector3::Zero);
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace

TEST(MeshValidation, ReportsFaultsInAFixedOrder)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::vector<ValidationCase> cases = {
        {"well formed", [](MeshData&) {}, {}},
        {"empty", [](MeshData& m) { m.Clear(); }, {}},
        {"short normal stream",
            [](MeshData& m) {
                m.normals.assign(3, Vector3::UnitY);
                m.colors.assign(4, Color(1, 2, 3, 4));
            },
            {"Normal stream has 3 elements for 4 vertices"}},
        {"streams in attribute order",
            [](MeshData& m) {
                m.blendWeights.assign(5, Vector4());
                m.texCoords1.assign(1, Vector2());
            },
            {"TexCoord1 stream has 1 elements for 4 vertices", "BlendWeights stream has 5 elements for 4 vertices"}},
        {"count and first out-of-range index", [](MeshData& m) { m.indices = {0, 1, 5, 9}; },
            {"index count 4 is not a multiple of 3", "index 2 (5) is out of range"}},
        {"out of range in the trailing group", [](MeshData& m) { m.indices.push_back(4); },
            {"index count 7 is not a multiple of 3", "index 6 (4) is out of range"}},
        {"first non-finite position and weight",
            [](MeshData& m) {
                m.positions.resize(8, Vector3::Zero);
                m.indices.clear();
                m.positions[2].Y = nan;
                m.positions[7].X = inf;
                m.blendWeights.assign(8, Vector4(0.2f, 0.2f, 0, 0));
                m.blendWeights[0].W = inf;
            },
            {"position 2 is not finite", "bone weight 0 is not finite"}},
        {"normals and weights are not judged",
            [](MeshData& m) {
                m.normals.assign(4, Vector3(nan, nan, nan));
                m.blendWeights.assign(4, Vector4(0.2f, 0.2f, 0, 0));
            },
            {}},
        {"stream fault before index fault",
            [](MeshData& m) {
                m.texCoords0.assign(2, Vector2());
                m.indices[0] = 10;
            },
            {"TexCoord0 stream has 2 elements for 4 vertices", "index 0 (10) is out of range"}},
        {"indices without vertices",
            [](MeshData& m) {
                m.positions.clear();
                m.indices = {0, 0, 0};
            },
            {"index 0 (0) is out of range"}},
        // Long streams are scanned in blocks; faults inside, between and after them.
        {"first of two faults in long streams",
            [](MeshData& m) {
                m.positions.assign(40, Vector3(1, 2, 3));
                m.positions[21].Z = -inf;
                m.positions[30].X = nan;
                m.indices.assign(30, 39);
                m.indices[17] = 40;
                m.indices[25] = 4000000000u;
            },
            {"index 17 (40) is out of range", "position 21 is not finite"}},
        {"faults in the last, partial block",
            [](MeshData& m) {
                m.positions.assign(11, Vector3(1, 2, 3));
                m.positions[10].Y = inf;
                m.indices.assign(21, 10);
                m.indices[20] = 11;
            },
            {"index 20 (11) is out of range", "position 10 is not finite"}},
        {"largest finite values pass",
            [](MeshData& m) {
                constexpr float largest = std::numeric_limits<float>::max();
                m.positions.assign(9, Vector3(largest, -largest, std::numeric_limits<float>::denorm_min()));
                m.indices.assign(9, 8);
            },
            {}},
    };
    for (const ValidationCase& validation : cases) {
        SCOPED_TRACE(validation.name);
        MeshData mesh = FourVertexQuad();
        validation.spoil(mesh);
        EXPECT_EQ(mesh.Validate(), validation.report);
    }
}

TEST(MeshValidation, LargestIndexLooksAtEveryIndex)
{
    MeshData mesh;
    EXPECT_EQ(mesh.LargestIndex(), 0u);
    for (const std::size_t at : {0u, 7u, 8u, 16u, 18u}) {
        SCOPED_TRACE(at);
        mesh.indices.assign(19, 5);
        mesh.indices[at] = 4294967295u;
        EXPECT_EQ(mesh.LargestIndex(), 4294967295u);
    }
}
