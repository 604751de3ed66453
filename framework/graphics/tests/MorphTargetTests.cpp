#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/MorphTargets.h"
#include "framework/graphics/VertexBufferBinding.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using System::TimeSpan;

MorphWeightKeyframeEXT MorphKey(double seconds, std::vector<float> weights, std::vector<float> in = {},
                                std::vector<float> out = {})
{
    return {TimeSpan::FromSeconds(seconds), std::move(weights), std::move(in), std::move(out)};
}

TEST(MorphWeightTrackTest, EvaluatesStepLinearAndCubic)
{
    MorphWeightTrackEXT linear;
    linear.keys = {MorphKey(0.0, {0.0f}), MorphKey(1.0, {1.0f})};
    MorphWeightTrackEXT step = linear;
    step.stepInterpolation = true;
    MorphWeightTrackEXT cubic;
    cubic.cubicSpline = true;
    cubic.keys = {MorphKey(0.0, {0.0f}, {0.0f}, {0.0f}), MorphKey(1.0, {1.0f}, {0.0f}, {0.0f})};
    MorphWeightTrackEXT cubicWithoutTangents = linear;
    cubicWithoutTangents.cubicSpline = true;
    struct Case {
        const MorphWeightTrackEXT* track;
        double seconds;
        float weight;
    };
    const Case cases[] = {
        {&linear, -1.0, 0.0f}, {&linear, 0.25, 0.25f}, {&linear, 1.0, 1.0f}, {&linear, 2.0, 1.0f},
        {&step, 0.25, 0.0f}, {&step, 1.0, 1.0f}, {&cubic, 0.5, 0.5f}, {&cubic, 0.25, 0.15625f},
        {&cubicWithoutTangents, 0.25, 0.25f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateMorphWeightsEXT(*c.track, c.seconds), std::vector<float>{c.weight}) << c.seconds;
    }
    EXPECT_TRUE(EvaluateMorphWeightsEXT(MorphWeightTrackEXT(), 0.0).empty());
}

TEST(MorphWeightTrackTest, KeysOfDifferentLengthsAreRefused)
{
    MorphWeightTrackEXT track;
    track.keys = {MorphKey(0.0, {0.0f, 0.0f}), MorphKey(1.0, {1.0f})};
    EXPECT_THROW(EvaluateMorphWeightsEXT(track, 0.5), System::ArgumentException);
    track.cubicSpline = true;
    track.keys = {MorphKey(0.0, {0.0f, 0.0f}, {}, {0.0f}), MorphKey(1.0, {1.0f, 1.0f}, {0.0f, 0.0f}, {})};
    EXPECT_THROW(EvaluateMorphWeightsEXT(track, 0.5), System::ArgumentException);
}

// Vertices of the given stride with position (i, 0, 0), normal (0, 0, 1) at 12
// and tangent (1, 0, 0, -1) at 24 where the stride has room.
MorphTargetDataEXT MorphMesh(int stride, int vertices)
{
    MorphTargetDataEXT data;
    data.vertexStride = stride;
    data.baseVertices.assign(static_cast<std::size_t>(stride * vertices), 0);
    for (int v = 0; v < vertices; ++v) {
        std::uint8_t* at = data.baseVertices.data() + v * stride;
        const float x = static_cast<float>(v);
        std::memcpy(at, &x, 4);
        const float normal[3] = {0.0f, 0.0f, 1.0f};
        const float tangent[4] = {1.0f, 0.0f, 0.0f, -1.0f};
        if (stride >= 24) {
            std::memcpy(at + 12, normal, sizeof normal);
        }
        if (stride >= 40) {
            std::memcpy(at + 24, tangent, sizeof tangent);
        }
    }
    return data;
}

Vector3 MorphVectorAt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    Vector3 value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

TEST(MorphBlendTest, WeightsMustMatchTargets)
{
    MorphTargetDataEXT data = MorphMesh(32, 1);
    data.positionDeltas = {{Vector3(1.0f, 0.0f, 0.0f)}, {Vector3(0.0f, 1.0f, 0.0f)}};
    try {
        BlendMorphTargetsEXT(data, {1.0f, 0.0f, 0.0f});
        ADD_FAILURE();
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "BlendMorphTargetsEXT: expected 2 weight(s), got 3.");
    }
}

TEST(MorphBlendTest, ZeroWeightTargetsAreNotRead)
{
    MorphTargetDataEXT data = MorphMesh(32, 2);
    data.positionDeltas = {{Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)}, {Vector3(5.0f, 5.0f, 5.0f)}};
    const auto blended = BlendMorphTargetsEXT(data, {2.0f, 0.0f});
    EXPECT_EQ(MorphVectorAt(blended, 0), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(MorphVectorAt(blended, 32), Vector3(3.0f, 0.0f, 0.0f));
    // Normal bytes stay the base ones when no normal delta is met.
    EXPECT_TRUE(std::equal(blended.begin() + 12, blended.begin() + 24, data.baseVertices.begin() + 12));
}

TEST(MorphBlendTest, ShortDeltaListsAreRefused)
{
    struct Case {
        std::string name;
        std::function<void(MorphTargetDataEXT&)> spoil;
    };
    const Case cases[] = {
        {"positions", [](MorphTargetDataEXT& d) { d.positionDeltas[0].pop_back(); }},
        {"normals", [](MorphTargetDataEXT& d) { d.normalDeltas = {{Vector3()}}; }},
        {"tangents", [](MorphTargetDataEXT& d) { d.tangentDeltas = {{Vector3()}}; }},
        {"stride too small for a position", [](MorphTargetDataEXT& d) { d.vertexStride = 8; }},
    };
    for (const Case& c : cases) {
        MorphTargetDataEXT data = MorphMesh(48, 3);
        data.positionDeltas = {std::vector<Vector3>(3, Vector3(1.0f, 0.0f, 0.0f))};
        c.spoil(data);
        EXPECT_THROW(BlendMorphTargetsEXT(data, {1.0f}), System::ArgumentException) << c.name;
    }
    // Fewer normal lists than targets mean the later targets move no normals.
    MorphTargetDataEXT data = MorphMesh(32, 1);
    data.positionDeltas = {{Vector3()}, {Vector3()}};
    data.normalDeltas = {{Vector3(1.0f, 0.0f, 0.0f)}};
    EXPECT_NO_THROW(BlendMorphTargetsEXT(data, {1.0f, 1.0f}));
}

TEST(MorphBlendTest, NormalsAndTangentsAreRenormalisedKeepingHandedness)
{
    MorphTargetDataEXT data = MorphMesh(48, 1);
    data.positionDeltas = {{Vector3()}};
    data.normalDeltas = {{Vector3(1.0f, 0.0f, 0.0f)}};
    data.tangentDeltas = {{Vector3(0.0f, 3.0f, 0.0f)}};
    const auto blended = BlendMorphTargetsEXT(data, {1.0f});
    EXPECT_EQ(MorphVectorAt(blended, 12), Vector3::Normalize(Vector3(1.0f, 0.0f, 1.0f)));
    EXPECT_EQ(MorphVectorAt(blended, 24), Vector3::Normalize(Vector3(1.0f, 3.0f, 0.0f)));
    float w = 0.0f;
    std::memcpy(&w, blended.data() + 36, 4);
    EXPECT_EQ(w, -1.0f);
}

TEST(MorphBlendTest, UnknownStrideMovesOnlyPositions)
{
    MorphTargetDataEXT data = MorphMesh(36, 3);
    data.positionDeltas = {std::vector<Vector3>(3, Vector3(0.0f, 1.0f, 0.0f))};
    data.normalDeltas = {std::vector<Vector3>(3, Vector3(1.0f, 0.0f, 0.0f))};
    data.flatNormals = true;
    data.indices = {0, 1, 2};
    const auto blended = BlendMorphTargetsEXT(data, {1.0f});
    EXPECT_EQ(MorphVectorAt(blended, 36), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(std::equal(blended.begin() + 12, blended.begin() + 36, data.baseVertices.begin() + 12));
}

TEST(MorphBlendTest, FlatNormalsFollowTheBlendedTriangles)
{
    MorphTargetDataEXT data = MorphMesh(32, 4);
    // Vertex 3 ends the incomplete triple and is never part of a face.
    data.positionDeltas = {{Vector3(), Vector3(), Vector3(-2.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 9.0f)}};
    data.normalDeltas = {std::vector<Vector3>(4, Vector3(0.0f, 1.0f, 0.0f))};
    data.flatNormals = true;
    data.indices = {0, 1, 2, 0, 1, 4, 3};
    const auto blended = BlendMorphTargetsEXT(data, {1.0f});
    for (std::size_t v = 0; v < 3; ++v) {
        EXPECT_EQ(MorphVectorAt(blended, v * 32 + 12), Vector3(0.0f, 0.0f, 1.0f)) << v;
    }
    EXPECT_EQ(MorphVectorAt(blended, 3 * 32 + 12), Vector3::Normalize(Vector3(0.0f, 1.0f, 1.0f)));
}

class MorphUploadTest : public VraTest::DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        data = MorphMesh(32, 3);
        data.positionDeltas = {std::vector<Vector3>(3, Vector3(0.0f, 2.0f, 0.0f))};
        morphBuffer = Buffer(3, VertexPositionNormalTexture::getVertexDeclarationStatic());
        part = std::make_unique<ModelMeshPart>(morphBuffer, nullptr, 3, 1, 0, 0);
        part->setTagProperty(&data);
    }

    MorphTargetDataEXT data;
    VertexBuffer* morphBuffer = nullptr;
    std::unique_ptr<ModelMeshPart> part;
};

TEST_F(MorphUploadTest, UploadsTheBlendAndRestoresTheBindings)
{
    VertexBuffer* other = Buffer(3);
    device->SetVertexBuffers({VertexBufferBinding(morphBuffer), VertexBufferBinding(other)});
    SetMorphWeightsEXT(*part, {0.5f});
    EXPECT_EQ(data.weights, std::vector<float>{0.5f});
    std::vector<std::uint8_t> uploaded(96);
    morphBuffer->GetDataRawEXT(0, uploaded.data(), 3, 32);
    EXPECT_EQ(MorphVectorAt(uploaded, 32), Vector3(1.0f, 1.0f, 0.0f));
    const auto bindings = device->GetVertexBuffers();
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].getVertexBufferProperty(), morphBuffer);
    EXPECT_EQ(bindings[1].getVertexBufferProperty(), other);
}

TEST_F(MorphUploadTest, FailedUploadKeepsThePreviousWeights)
{
    data.weights = {0.25f};
    data.vertexStride = 36;
    data.baseVertices.assign(36 * 3, 0);
    device->SetVertexBuffer(morphBuffer);
    EXPECT_ANY_THROW(SetMorphWeightsEXT(*part, {1.0f}));
    EXPECT_EQ(data.weights, std::vector<float>{0.25f});
    ASSERT_EQ(device->GetVertexBuffers().size(), 1u);
    EXPECT_EQ(device->GetVertexBuffers()[0].getVertexBufferProperty(), morphBuffer);

    EXPECT_THROW(SetMorphWeightsEXT(*part, {1.0f, 1.0f}), System::ArgumentException);
    EXPECT_EQ(data.weights, std::vector<float>{0.25f});
}

TEST_F(MorphUploadTest, RefusesPartsWithoutDataOrBuffer)
{
    ModelMeshPart bare(morphBuffer, nullptr, 3, 1, 0, 0);
    try {
        SetMorphWeightsEXT(bare, {1.0f});
        ADD_FAILURE();
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(), "SetMorphWeightsEXT: the given ModelMeshPart has no MorphTargetDataEXT "
                                          "attached via its own Tag property.");
    }
    part->SetVertexBuffer(nullptr);
    EXPECT_THROW(SetMorphWeightsEXT(*part, {1.0f}), System::InvalidOperationException);
    EXPECT_TRUE(data.weights.empty());
}

}  // namespace
