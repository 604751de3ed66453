#include "framework/graphics/UserDrawValidation.h"

#include "framework/graphics/VertexDeclaration.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using namespace VRA::Internal::Graphics;
using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;

// The exception's text, or "" when the call passes.
std::string FailureText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(UserDrawValidationTests, ElementCountsPerPrimitiveType)
{
    struct Case {
        PrimitiveType type;
        int primitives;
        int elements;
    };
    const Case cases[] = {
        {PrimitiveType::TriangleList, 2, 6}, {PrimitiveType::TriangleStrip, 2, 4}, {PrimitiveType::LineList, 3, 6},
        {PrimitiveType::LineStrip, 3, 4},    {PrimitiveType::PointListEXT, 5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckedPrimitiveElementCount(c.type, c.primitives), c.elements);
    }
    EXPECT_EQ(FailureText([] { CheckedPrimitiveElementCount(static_cast<PrimitiveType>(5), 1); }),
              "Unrecognized primitive type!");
    EXPECT_THROW(CheckedPrimitiveElementCount(PrimitiveType::TriangleList, 715827883), System::ArgumentOutOfRangeException);
}

TEST(UserDrawValidationTests, ProfilePrimitiveLimits)
{
    EXPECT_NO_THROW(ValidateProfilePrimitiveCount(GraphicsProfile::Reach, 65535));
    EXPECT_EQ(FailureText([] { ValidateProfilePrimitiveCount(GraphicsProfile::Reach, 65536); }),
              "XNA Framework Reach profile supports a maximum of 65535 primitives per draw call.");
    EXPECT_EQ(FailureText([] { ValidateProfilePrimitiveCount(GraphicsProfile::HiDef, 1048576); }),
              "XNA Framework HiDef profile supports a maximum of 1048575 primitives per draw call.");
}

TEST(UserDrawValidationTests, PrimitiveArgumentsAreCheckedInOrder)
{
    const char vertices[96] = {};
    EXPECT_EQ(ValidateUserPrimitiveArguments(vertices, 1, PrimitiveType::TriangleList, 2, 16, GraphicsProfile::HiDef), 6);
    try {
        ValidateUserPrimitiveArguments(vertices, 0, PrimitiveType::TriangleList, 0, 16, GraphicsProfile::HiDef);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "primitiveCount");
        EXPECT_NE(std::string(error.what()).find("When drawing, at least one primitive must be drawn."), std::string::npos);
    }
    EXPECT_THROW(ValidateUserPrimitiveArguments(nullptr, 0, PrimitiveType::TriangleList, 1, 16, GraphicsProfile::HiDef),
                 System::ArgumentNullException);
    try {
        ValidateUserPrimitiveArguments(vertices, 50000000, PrimitiveType::TriangleList, 1, 48, GraphicsProfile::HiDef);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "vertexOffset");
        EXPECT_NE(std::string(error.what()).find("The requested source byte range is too large."), std::string::npos);
    }
}

TEST(UserDrawValidationTests, IndexedArgumentsRefuseWideIndicesOnReachFirst)
{
    const char vertices[64] = {};
    const std::uint32_t indices[3] = {0, 1, 2};
    EXPECT_EQ(FailureText([&] {
                  ValidateUserIndexedArguments(nullptr, 0, 3, nullptr, 0, PrimitiveType::TriangleList, 1, 16, 4,
                                               GraphicsProfile::Reach);
              }),
              "XNA Framework Reach profile does not support 32 bit indices. Use IndexElementSize.SixteenBits or a "
              "type that has a size of two bytes.");
    EXPECT_EQ(ValidateUserIndexedArguments(vertices, 0, 3, indices, 0, PrimitiveType::TriangleList, 1, 16, 4,
                                           GraphicsProfile::HiDef),
              3);
    try {
        ValidateUserIndexedArguments(vertices, 0, 3, indices, -1, PrimitiveType::TriangleList, 1, 16, 4,
                                     GraphicsProfile::HiDef);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "indexOffset");
    }
    EXPECT_THROW(ValidateUserIndexedArguments(vertices, 0, 0, indices, 0, PrimitiveType::TriangleList, 1, 16, 4,
                                              GraphicsProfile::HiDef),
                 System::ArgumentOutOfRangeException);
}

TEST(UserDrawValidationTests, IndicesMustNameUploadedVertices)
{
    const std::uint16_t shortIndices[] = {9, 0, 1, 2};
    EXPECT_NO_THROW(ValidateUserIndexValues(shortIndices, 1, 3, 2, 3));
    EXPECT_THROW(ValidateUserIndexValues(shortIndices, 0, 3, 2, 3), System::ArgumentOutOfRangeException);
    const std::uint32_t wideIndices[] = {0, 1, 70000};
    try {
        ValidateUserIndexValues(wideIndices, 0, 3, 4, 3);
        ADD_FAILURE();
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "indexData");
        EXPECT_NE(std::string(error.what()).find("Index 70000 at position 2"), std::string::npos);
    }
}

TEST(UserDrawValidationTests, DeclarationMustHoldItsElements)
{
    const VertexDeclaration fits(16, {VertexElement(4, VertexElementFormat::Vector3, VertexElementUsage::Position, 0)});
    EXPECT_EQ(ValidateUserVertexDeclaration(fits), 16);
}

}  // namespace
