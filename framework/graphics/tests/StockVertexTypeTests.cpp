#include "framework/graphics/VertexDeclaration.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTextureSkinned.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/VertexPositionNormalTextureSkinned.h"
#include "framework/graphics/VertexPositionTexture.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

namespace {

struct StockCase {
    const char* name;
    const VertexDeclaration& (*declaration)();
    int stride;
    std::size_t elements;
    const char* declarationName;
};

class StockDeclarations : public ::testing::TestWithParam<StockCase> {};

TEST_P(StockDeclarations, AreValidOnBothProfilesAndMadeOnce)
{
    const StockCase& c = GetParam();
    const VertexDeclaration& declaration = c.declaration();
    EXPECT_EQ(&declaration, &c.declaration());
    EXPECT_EQ(declaration.getVertexStrideProperty(), c.stride);
    EXPECT_EQ(declaration.GetVertexElements().size(), c.elements);
    EXPECT_EQ(declaration.getNameProperty(), c.declarationName);
    EXPECT_NO_THROW(declaration.ValidateForProfile(GraphicsProfile::Reach));
    EXPECT_NO_THROW(declaration.ValidateForProfile(GraphicsProfile::HiDef));
}

INSTANTIATE_TEST_SUITE_P(Types, StockDeclarations,
    ::testing::Values(
        StockCase{"PositionColor", &VertexPositionColor::getVertexDeclarationStatic, 16, 2,
            "VertexPositionColor.VertexDeclaration"},
        StockCase{"PositionColorTexture", &VertexPositionColorTexture::getVertexDeclarationStatic, 24, 3,
            "VertexPositionColorTexture.VertexDeclaration"},
        StockCase{"PositionNormalTexture", &VertexPositionNormalTexture::getVertexDeclarationStatic, 32, 3,
            "VertexPositionNormalTexture.VertexDeclaration"},
        StockCase{"PositionTexture", &VertexPositionTexture::getVertexDeclarationStatic, 20, 2,
            "VertexPositionTexture.VertexDeclaration"},
        StockCase{"PositionNormalTangentTexture", &VertexPositionNormalTangentTexture::getVertexDeclarationStatic, 48,
            4, ""},
        StockCase{"PositionNormalTextureSkinned", &VertexPositionNormalTextureSkinned::getVertexDeclarationStatic, 52,
            5, ""},
        StockCase{"PositionNormalTangentTextureSkinned",
            &VertexPositionNormalTangentTextureSkinned::getVertexDeclarationStatic, 68, 6, ""}),
    [](const auto& info) { return info.param.name; });

TEST(StockVertexTypes, SkinnedLayoutPutsBlendIndicesLast)
{
    const auto& elements = VertexPositionNormalTangentTextureSkinned::getVertexDeclarationStatic().GetVertexElements();
    EXPECT_EQ(elements.back(), VertexElement(64, VertexElementFormat::Byte4, VertexElementUsage::BlendIndices, 0));
    EXPECT_EQ(elements[3], VertexElement(40, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0));
    const VertexPositionNormalTextureSkinned vertex;
    EXPECT_EQ(&vertex.getVertexDeclarationProperty(), &VertexPositionNormalTextureSkinned::getVertexDeclarationStatic());
    EXPECT_EQ(vertex.getVertexDeclarationProperty().ToString(), "Microsoft.Xna.Framework.Graphics.VertexDeclaration");
}

TEST(StockVertexTypes, Text)
{
    const VertexPositionColor colored(Vector3(1, 2, 3), Color(static_cast<unsigned>(0xFF0000FF)));
    EXPECT_EQ(colored.ToString(),
        "{Position:" + Vector3(1, 2, 3).ToString() + " Color:" + Color(static_cast<unsigned>(0xFF0000FF)).ToString() + "}");

    const VertexPositionNormalTangentTexture tangent(
        Vector3(1, 0, 0), Vector3(0, 1, 0), Vector4(0, 0, 1, 1), Vector2(0.5f, 0.25f));
    EXPECT_EQ(tangent.ToString(), "{{Position:" + Vector3(1, 0, 0).ToString() + " Normal:" + Vector3(0, 1, 0).ToString()
            + " Tangent:" + Vector4(0, 0, 1, 1).ToString() + " TextureCoordinate:" + Vector2(0.5f, 0.25f).ToString()
            + "}}");

    VertexPositionNormalTextureSkinned skinned;
    skinned.BlendIndices = {1, 2, 3, 255};
    const std::string text = skinned.ToString();
    EXPECT_TRUE(text.starts_with("{{Position:"));
    EXPECT_TRUE(text.ends_with(" BlendIndices:{1 2 3 255}}}")) << text;
}

TEST(StockVertexTypes, HashIsTheExclusiveOrOfTheFieldBits)
{
    EXPECT_EQ(VertexPositionColor().GetHashCode(), INT32_MAX);
    EXPECT_EQ(VertexPositionColorTexture().GetHashCode(), INT32_MAX);
    EXPECT_EQ(VertexPositionNormalTexture().GetHashCode(), INT32_MAX);
    EXPECT_EQ(VertexPositionTexture().GetHashCode(), INT32_MAX);

    // Position bits whose exclusive or equals the colour's packed value cancel it out.
    const float x = std::bit_cast<float>(0x3F800000u);
    const VertexPositionColor cancelling(Vector3(x, 0, 0), Color(0x3F800000u));
    EXPECT_EQ(cancelling.GetHashCode(), INT32_MAX);

    const VertexPositionTexture positive(Vector3(0, 0, 0), Vector2(0.0f, 1.0f));
    const VertexPositionTexture negativeZero(Vector3(-0.0f, 0, 0), Vector2(0.0f, 1.0f));
    EXPECT_EQ(positive.GetHashCode(), 0x3F800000);
    EXPECT_NE(positive.GetHashCode(), negativeZero.GetHashCode());

    const VertexPositionNormalTexture signBit(Vector3(-0.0f, 0, 0), Vector3(), Vector2());
    EXPECT_EQ(signBit.GetHashCode(), INT32_MIN);
}

}  // namespace
