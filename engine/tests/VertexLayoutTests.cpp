#include "engine/VertexByteSize.h"
#include "engine/VertexInterleave.h"
#include "engine/VertexLayout.h"

#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace VraEngine::Graphics;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;
using EngineTests::MessageOf;

namespace {

struct PresetCase {
    const VertexLayout& layout;
    const char* name;
    std::vector<std::int32_t> offsets;
    std::int32_t stride;
    AttributeMask mask;
};

MeshData LayoutTriangle()
{
    MeshData mesh;
    mesh.positions = {Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9)};
    mesh.texCoords0 = {Vector2(0.5f, 0.25f), Vector2(1, 0), Vector2(0, 1)};
    mesh.indices = {0, 1, 2};
    return mesh;
}

float FloatAt(const VraEngine::Graphics::InterleavedBytes& bytes, std::size_t offset)
{
    const std::uint32_t word = bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16
        | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return std::bit_cast<float>(word);
}

std::uint32_t WordAt(const VraEngine::Graphics::InterleavedBytes& bytes, std::size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16
        | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

VertexLayoutElement LayoutElement(VertexAttribute attribute, VertexElementFormat format)
{
    static constexpr VertexElementUsage usages[8] = {VertexElementUsage::Position, VertexElementUsage::Normal,
        VertexElementUsage::Tangent, VertexElementUsage::Color, VertexElementUsage::TextureCoordinate,
        VertexElementUsage::TextureCoordinate, VertexElementUsage::BlendIndices, VertexElementUsage::BlendWeight};
    const auto index = static_cast<std::size_t>(attribute);
    return {attribute, format, index < 8 ? usages[index] : VertexElementUsage::Position, 0};
}

}  // namespace

TEST(VertexLayout, PresetsHaveTheirOffsetsStridesAndMasks)
{
    const std::vector<PresetCase> cases = {
        {VertexLayout::PositionColor(), "PositionColor", {0, 12}, 16, 0x09},
        {VertexLayout::PositionTexture(), "PositionTexture", {0, 12}, 20, 0x11},
        {VertexLayout::PositionColorTexture(), "PositionColorTexture", {0, 12, 16}, 24, 0x19},
        {VertexLayout::PositionNormalTexture(), "PositionNormalTexture", {0, 12, 24}, 32, 0x13},
        {VertexLayout::PositionNormalColorTexture(), "PositionNormalColorTexture", {0, 12, 24, 28}, 36, 0x1B},
        {VertexLayout::PositionNormalDualTexture(), "PositionNormalDualTexture", {0, 12, 24, 32}, 40, 0x33},
        {VertexLayout::PositionNormalTangentTexture(), "PositionNormalTangentTexture", {0, 12, 24, 40}, 48, 0x17},
        {VertexLayout::PositionNormalTextureSkinned(), "PositionNormalTextureSkinned", {0, 12, 24, 32, 48}, 52, 0xD3},
        {VertexLayout::PositionNormalTangentTextureSkinned(), "PositionNormalTangentTextureSkinned",
            {0, 12, 24, 40, 48, 64}, 68, 0xD7},
    };
    for (const PresetCase& preset : cases) {
        SCOPED_TRACE(preset.name);
        EXPECT_EQ(preset.layout.Name(), preset.name);
        EXPECT_EQ(preset.layout.Offsets(), preset.offsets);
        EXPECT_EQ(preset.layout.Stride(), preset.stride);
        EXPECT_EQ(preset.layout.Attributes(), preset.mask);
        EXPECT_EQ(preset.layout.Declaration().getVertexStrideProperty(), preset.stride);
        const auto& declared = preset.layout.Declaration().GetVertexElements();
        ASSERT_EQ(declared.size(), preset.offsets.size());
        for (std::size_t e = 0; e < declared.size(); ++e) {
            EXPECT_EQ(declared[e].Offset, preset.offsets[e]);
            EXPECT_EQ(declared[e].Format, preset.layout.Elements()[e].format);
        }
    }
    EXPECT_EQ(&VertexLayout::PositionColor(), &VertexLayout::PositionColor());

    const auto& skinned = VertexLayout::PositionNormalTangentTextureSkinned().Declaration().GetVertexElements();
    EXPECT_EQ(skinned[2], VertexElement(24, VertexElementFormat::Vector4, VertexElementUsage::Tangent, 0));
    EXPECT_EQ(skinned[4], VertexElement(48, VertexElementFormat::Vector4, VertexElementUsage::BlendWeight, 0));
    EXPECT_EQ(skinned[5], VertexElement(64, VertexElementFormat::Byte4, VertexElementUsage::BlendIndices, 0));
    const auto& dual = VertexLayout::PositionNormalDualTexture().Declaration().GetVertexElements();
    EXPECT_EQ(dual[3], VertexElement(32, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 1));
    const auto& coloured = VertexLayout::PositionColor().Declaration().GetVertexElements();
    EXPECT_EQ(coloured[1], VertexElement(12, VertexElementFormat::Color, VertexElementUsage::Color, 0));
}

TEST(VertexLayout, RefusesListsThatCannotMakeAVertex)
{
    struct BadList {
        const char* name;
        std::vector<VertexLayoutElement> elements;
        const char* message;
    };
    const std::vector<BadList> cases = {
        {"texture only", {LayoutElement(VertexAttribute::TexCoord0, VertexElementFormat::Vector2)},
            "VertexLayout 'L': a Position element is required"},
        {"empty", {}, "VertexLayout 'L': a Position element is required"},
        {"colour as Vector2",
            {LayoutElement(VertexAttribute::Position, VertexElementFormat::Vector3),
                LayoutElement(VertexAttribute::Color, VertexElementFormat::Vector2)},
            "VertexLayout 'L': format cannot carry Color"},
        {"bones as Color", {LayoutElement(VertexAttribute::BlendIndices, VertexElementFormat::Color)},
            "VertexLayout 'L': format cannot carry BlendIndices"},
        {"Single format", {LayoutElement(VertexAttribute::Position, VertexElementFormat::Single)},
            "VertexLayout 'L': format cannot carry Position"},
        {"unknown attribute", {LayoutElement(static_cast<VertexAttribute>(8), VertexElementFormat::Vector4)},
            "VertexLayout 'L': format cannot carry ?"},
        {"two normals",
            {LayoutElement(VertexAttribute::Position, VertexElementFormat::Vector3),
                LayoutElement(VertexAttribute::Normal, VertexElementFormat::Vector3),
                LayoutElement(VertexAttribute::Normal, VertexElementFormat::Vector4)},
            "VertexLayout 'L': duplicate Normal"},
    };
    for (const BadList& bad : cases) {
        SCOPED_TRACE(bad.name);
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { VertexLayout("L", bad.elements); }), bad.message);
    }
}

TEST(VertexLayout, OffsetsFollowTheListOrder)
{
    const VertexLayout layout("UvFirst", {LayoutElement(VertexAttribute::TexCoord0, VertexElementFormat::Vector2),
                                             LayoutElement(VertexAttribute::Position, VertexElementFormat::Vector4)});
    EXPECT_EQ(layout.Offsets(), (std::vector<std::int32_t>{0, 8}));
    EXPECT_EQ(layout.Stride(), 24);
    const InterleavedVertices vertices = Interleave(LayoutTriangle(), layout, MissingAttributePolicy::Throw);
    EXPECT_EQ(FloatAt(vertices.bytes, 0), 0.5f);
    EXPECT_EQ(FloatAt(vertices.bytes, 8), 1.0f);
    EXPECT_EQ(FloatAt(vertices.bytes, 20), 1.0f);  // w of a point
    EXPECT_EQ(FloatAt(vertices.bytes, 24 + 16), 6.0f);
}

TEST(VertexLayout, DescribeNamesAttributesInOrder)
{
    EXPECT_EQ(Describe(0x12), "Normal, TexCoord0");
    EXPECT_EQ(Describe(0xFF), "Position, Normal, Tangent, Color, TexCoord0, TexCoord1, BlendIndices, BlendWeights");
    EXPECT_EQ(Describe(0), "");
}

TEST(Interleave, MissingAttributesThrowOrTakeDefaults)
{
    const MeshData mesh = LayoutTriangle();
    const VertexLayout& layout = VertexLayout::PositionNormalTexture();
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { Interleave(mesh, layout, MissingAttributePolicy::Throw); }),
        "Interleave: layout 'PositionNormalTexture' needs Normal which the mesh does not have");

    const InterleavedVertices vertices = Interleave(mesh, layout, MissingAttributePolicy::UseDefaults);
    EXPECT_EQ(vertices.missing, 0x02);
    EXPECT_EQ(vertices.vertexCount, 3);
    EXPECT_EQ(vertices.stride, 32);
    ASSERT_EQ(vertices.bytes.size(), 96u);
    for (std::size_t v = 0; v < 3; ++v) {
        EXPECT_EQ(FloatAt(vertices.bytes, 32 * v + 12), 0.0f);
        EXPECT_EQ(FloatAt(vertices.bytes, 32 * v + 16), 1.0f);
        EXPECT_EQ(FloatAt(vertices.bytes, 32 * v + 20), 0.0f);
    }
    EXPECT_EQ(FloatAt(vertices.bytes, 32 + 4), 5.0f);
    EXPECT_EQ(FloatAt(vertices.bytes, 32 + 24), 1.0f);

    const InterleavedVertices skinned =
        Interleave(mesh, VertexLayout::PositionNormalTextureSkinned(), MissingAttributePolicy::UseDefaults);
    EXPECT_EQ(FloatAt(skinned.bytes, 32), 1.0f);  // default weights (1, 0, 0, 0)
    EXPECT_EQ(WordAt(skinned.bytes, 48), 0u);
    const InterleavedVertices white =
        Interleave(mesh, VertexLayout::PositionColor(), MissingAttributePolicy::UseDefaults);
    EXPECT_EQ(WordAt(white.bytes, 12), 0xFFFFFFFFu);
}

// More vertices than one packing run, each with its own colour: every
// vertex must get its own colour's packed bytes, in its own slot.
TEST(Interleave, OwnColoursLandInEachVertex)
{
    MeshData mesh;
    constexpr std::size_t count = 700;
    for (std::size_t i = 0; i < count; ++i) {
        const auto f = static_cast<float>(i);
        mesh.positions.emplace_back(f, -f, 2 * f);
        mesh.normals.emplace_back(0.0f, 1.0f, 0.0f);
        mesh.colors.push_back(Color(static_cast<std::uint32_t>(0x01020304u * (i + 1))));
        mesh.texCoords0.emplace_back(f / 8, 1.0f);
    }
    mesh.indices = {0, 1, 2};
    const VertexLayout& layout = VertexLayout::PositionNormalColorTexture();
    const InterleavedVertices vertices = Interleave(mesh, layout, MissingAttributePolicy::Throw);
    ASSERT_EQ(vertices.bytes.size(), 36 * count);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(WordAt(vertices.bytes, 36 * i + 24), mesh.colors[i].getPackedValueProperty()) << "vertex " << i;
        EXPECT_EQ(FloatAt(vertices.bytes, 36 * i + 28), mesh.texCoords0[i].X) << "vertex " << i;
    }
}

TEST(Interleave, ReportsDroppedAndNarrowedAttributes)
{
    MeshData mesh = LayoutTriangle();
    mesh.AddAttribute(VertexAttribute::Normal);
    mesh.AddAttribute(VertexAttribute::Color);
    EXPECT_EQ(Interleave(mesh, VertexLayout::PositionNormalTexture(), MissingAttributePolicy::Throw).dropped, 0x08);

    mesh.RemoveAttribute(VertexAttribute::Color);
    mesh.tangents.assign(3, Vector4(0, 0, 1, -1));
    const VertexLayout narrow("Narrow", {LayoutElement(VertexAttribute::Position, VertexElementFormat::Vector3),
                                            LayoutElement(VertexAttribute::Tangent, VertexElementFormat::Vector3)});
    const InterleavedVertices narrowed = Interleave(mesh, narrow, MissingAttributePolicy::Throw);
    EXPECT_EQ(narrowed.narrowed, 0x04);
    EXPECT_EQ(narrowed.dropped, 0x12);
    EXPECT_EQ(FloatAt(narrowed.bytes, 20), 1.0f);
    const InterleavedVertices full =
        Interleave(mesh, VertexLayout::PositionNormalTangentTexture(), MissingAttributePolicy::Throw);
    EXPECT_EQ(full.narrowed, 0);
    EXPECT_EQ(FloatAt(full.bytes, 36), -1.0f);
}

TEST(Interleave, PacksColoursAndBoneIndicesAsWords)
{
    MeshData mesh = LayoutTriangle();
    mesh.SetUniformColor(Color(255, 128, 0, 255));
    const InterleavedVertices coloured = Interleave(mesh, VertexLayout::PositionColor(), MissingAttributePolicy::UseDefaults);
    ASSERT_EQ(coloured.bytes.size(), 48u);
    for (std::size_t v = 0; v < 3; ++v) {
        EXPECT_EQ(WordAt(coloured.bytes, 16 * v + 12), Color(255, 128, 0, 255).getPackedValueProperty());
    }

    mesh.blendIndices.assign(3, BlendIndexQuad{1, 2, 250, 255});
    mesh.blendWeights.assign(3, Vector4(0.5f, 0.5f, 0, 0));
    const VertexLayout colourAsFloats("Floats", {LayoutElement(VertexAttribute::Position, VertexElementFormat::Vector3),
                                                    LayoutElement(VertexAttribute::Color, VertexElementFormat::Vector4),
                                                    LayoutElement(VertexAttribute::BlendIndices, VertexElementFormat::Byte4)});
    const InterleavedVertices packed = Interleave(mesh, colourAsFloats, MissingAttributePolicy::Throw);
    EXPECT_EQ(FloatAt(packed.bytes, 16), 128 / 255.0f);
    EXPECT_EQ(std::vector<std::uint8_t>(packed.bytes.begin() + 28, packed.bytes.begin() + 32),
        (std::vector<std::uint8_t>{1, 2, 250, 255}));
}

// Formats wider than their stream are filled out with the stream's defaults.
TEST(Interleave, FormatsWiderThanTheirStreamsTakeDefaultComponents)
{
    MeshData mesh = LayoutTriangle();
    mesh.normals.assign(3, Vector3(0.25f, 0.5f, 0.75f));
    const VertexLayout odd("Odd", {LayoutElement(VertexAttribute::Position, VertexElementFormat::Vector4),
                                      LayoutElement(VertexAttribute::Normal, VertexElementFormat::Vector4),
                                      LayoutElement(VertexAttribute::TexCoord0, VertexElementFormat::Vector2)});
    const InterleavedVertices vertices = Interleave(mesh, odd, MissingAttributePolicy::Throw);
    ASSERT_EQ(vertices.stride, 40);
    struct Case {
        std::size_t offset;
        float expected;
    };
    for (const Case c : {Case{0, 4}, Case{4, 5}, Case{8, 6}, Case{12, 1}, Case{16, 0.25f}, Case{20, 0.5f},
                         Case{24, 0.75f}, Case{28, 0}, Case{32, 1}, Case{36, 0}}) {
        EXPECT_EQ(FloatAt(vertices.bytes, 40 + c.offset), c.expected) << "byte " << c.offset;
    }
}

TEST(Interleave, EmptyMeshesPassAndFaultyMeshesQuoteTheFirstProblem)
{
    const InterleavedVertices empty =
        Interleave(MeshData{}, VertexLayout::PositionNormalTangentTextureSkinned(), MissingAttributePolicy::Throw);
    EXPECT_TRUE(empty.bytes.empty());
    EXPECT_EQ(empty.missing, 0);
    EXPECT_EQ(empty.vertexCount, 0);

    MeshData faulty = LayoutTriangle();
    faulty.normals.assign(1, Vector3::UnitY);
    faulty.indices[1] = 7;
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { Interleave(faulty, VertexLayout::PositionTexture(), MissingAttributePolicy::UseDefaults); }),
        "Interleave: invalid mesh: Normal stream has 1 elements for 3 vertices");
}

TEST(Interleave, IntoKeptStorageWritesEachVertexInPlaceAndSurvivesARefusal)
{
    // More vertices than one packing run, and a colour that is converted rather than copied.
    MeshData mesh;
    for (int i = 0; i < 600; ++i) {
        const auto f = static_cast<float>(i);
        mesh.positions.emplace_back(f, -f, 0.5f * f);
        mesh.normals.emplace_back(0.0f, 1.0f, f);
        mesh.colors.emplace_back(i % 256, 7, 9, 255);
        mesh.texCoords0.emplace_back(f / 8.0f, 2.0f);
    }
    mesh.indices = {0, 599, 300};
    const VertexLayout& layout = VertexLayout::PositionNormalColorTexture();
    InterleavedVertices into;
    InterleaveInto(mesh, layout, MissingAttributePolicy::Throw, into);
    ASSERT_EQ(into.vertexCount, 600);
    ASSERT_EQ(into.bytes.size(), static_cast<std::size_t>(600 * layout.Stride()));
    const std::vector<std::int32_t>& at = layout.Offsets();
    for (const std::size_t i : {0u, 255u, 256u, 257u, 511u, 512u, 599u}) {
        SCOPED_TRACE(i);
        const std::size_t base = i * static_cast<std::size_t>(layout.Stride());
        EXPECT_EQ(FloatAt(into.bytes, base + at[0] + 4), mesh.positions[i].Y);
        EXPECT_EQ(FloatAt(into.bytes, base + at[1] + 8), mesh.normals[i].Z);
        EXPECT_EQ(WordAt(into.bytes, base + at[2]), mesh.colors[i].getPackedValueProperty());
        EXPECT_EQ(FloatAt(into.bytes, base + at[3]), mesh.texCoords0[i].X);
    }

    // Reused for a smaller mesh of another layout: as a fresh result would be.
    InterleaveInto(LayoutTriangle(), VertexLayout::PositionNormalTexture(), MissingAttributePolicy::UseDefaults, into);
    const InterleavedVertices fresh =
        Interleave(LayoutTriangle(), VertexLayout::PositionNormalTexture(), MissingAttributePolicy::UseDefaults);
    EXPECT_EQ(into.bytes, fresh.bytes);
    EXPECT_EQ(into.vertexCount, fresh.vertexCount);
    EXPECT_EQ(into.stride, fresh.stride);
    EXPECT_EQ(into.missing, fresh.missing);
    EXPECT_EQ(into.dropped, fresh.dropped);

    MeshData faulty = LayoutTriangle();
    faulty.positions[1].X = std::numeric_limits<float>::infinity();
    EXPECT_EQ(MessageOf<std::invalid_argument>(
                  [&] { InterleaveInto(faulty, layout, MissingAttributePolicy::UseDefaults, into); }),
        "Interleave: invalid mesh: position 1 is not finite");
    EXPECT_THROW(InterleaveInto(LayoutTriangle(), layout, MissingAttributePolicy::Throw, into), std::invalid_argument);
    EXPECT_EQ(into.bytes, fresh.bytes);
    EXPECT_EQ(into.missing, fresh.missing);
    EXPECT_EQ(into.stride, fresh.stride);
}

TEST(VertexByteSize, RefusesSizesBeyondSignedThirtyTwoBits)
{
    struct SizeCase {
        std::uint64_t vertices;
        std::int32_t stride;
        std::optional<std::int32_t> bytes;
    };
    const SizeCase cases[] = {
        {0, 68, 0},
        {3, 32, 96},
        {31580641, 68, 2147483588},
        // 32-bit products of these wrap to small sizes.
        {31580642, 68, std::nullopt},
        {63161284, 68, std::nullopt},
        {4294967296ull / 16 + 1, 16, std::nullopt},
        {2147483648ull, 1, std::nullopt},
        {1, -4, std::nullopt},
    };
    for (const SizeCase& size : cases) {
        SCOPED_TRACE(size.vertices);
        EXPECT_EQ(VertexByteSize(size.vertices, size.stride), size.bytes);
    }
}
