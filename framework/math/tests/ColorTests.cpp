#include "framework/math/Color.h"

#include "framework/math/tests/MathTestSupport.h"

#include <any>
#include <array>
#include <cstdint>
#include <type_traits>

using namespace Microsoft::Xna::Framework;
using namespace MathTests;

namespace {

using Channels = std::array<int, 4>;

Channels channels(const Color& c)
{
    return {c.getRProperty(), c.getGProperty(), c.getBProperty(), c.getAProperty()};
}

static_assert(std::is_base_of_v<Graphics::PackedVector::IPackedVectorT<unsigned int>, Color>);
static_assert(std::is_base_of_v<Graphics::PackedVector::IPackedVector, Color>);
static_assert(std::is_base_of_v<System::IEquatable<Color>, Color>);

TEST(ColorConstruction, FloatChannelsRoundHalfToEvenAndClamp)
{
    const struct {
        float component;
        int channel;
    } cases[] = {
        {0.5f, 128},  // 127.5 ties to the even 128
        {1.0f, 255},
        {7.0f, 255},
        {0.0f, 0},
        {-0.3f, 0},
        {NaN, 0},
        {126.5f / 255.0f, 126},       // scales to exactly 126.5: ties to the even 126
        {0.1f, 26},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Color(c.component, 0.0f, 0.0f).getRProperty(), c.channel) << c.component;
        EXPECT_EQ(Color(Vector4(0, 0, 0, c.component)).getAProperty(), c.channel) << c.component;
    }
    EXPECT_EQ(channels(Color(0.5f, 0.5f, 0.5f)), (Channels{128, 128, 128, 255}));
    EXPECT_EQ(channels(Color(Vector3(1, 0, 0))), (Channels{255, 0, 0, 255}));
}

TEST(ColorConstruction, IntegerChannelsClampAndBytesPackLowFirst)
{
    EXPECT_EQ(channels(Color(-5, 300, 128)), (Channels{0, 255, 128, 255}));
    EXPECT_EQ(channels(Color(1, 2, 3, -1)), (Channels{1, 2, 3, 0}));
    using Byte = unsigned char;
    const Color bytes(Byte{0x11}, Byte{0x22}, Byte{0x33}, Byte{0x44});
    EXPECT_EQ(bytes.getPackedValueProperty(), 0x44332211u);
    EXPECT_EQ(Color(0x44332211u), bytes);
    Color edited = bytes;
    edited.setGProperty(0xAB);
    EXPECT_EQ(edited.getPackedValueProperty(), 0x4433AB11u);
    edited.setPackedValueProperty(7);
    EXPECT_EQ(channels(edited), (Channels{7, 0, 0, 0}));
    edited.PackFromVector4(Vector4(1, 0, 0.5f, 1));
    EXPECT_EQ(channels(edited), (Channels{255, 0, 128, 255}));
}

TEST(ColorConversion, ToVectorDividesBy255)
{
    const Vector4 v = Color(51, 102, 255, 0).ToVector4();
    EXPECT_EQ(v, Vector4(0.2f, 0.4f, 1.0f, 0.0f));
    EXPECT_EQ(Color(51, 102, 255, 0).ToVector3(), Vector3(0.2f, 0.4f, 1.0f));
    EXPECT_EQ(Color(Color(1, 2, 3, 4).ToVector4()), Color(1, 2, 3, 4));
}

TEST(ColorBlending, LerpUsesAFixedPointWeight)
{
    EXPECT_EQ(channels(Color::Lerp(Color::Black, Color::White, 0.5f)), (Channels{127, 127, 127, 255}));
    EXPECT_EQ(channels(Color::Lerp(Color::White, Color::Black, 0.5f)), (Channels{127, 127, 127, 255}));
    EXPECT_EQ(channels(Color::Lerp(Color::Transparent, Color::White, 0.5f)), (Channels{127, 127, 127, 127}));
    for (const float amount : {0.0f, -2.0f, NaN}) {
        EXPECT_EQ(Color::Lerp(Color::Red, Color::Blue, amount), Color::Red) << amount;
    }
    for (const float amount : {1.0f, 3.0f}) {
        EXPECT_EQ(Color::Lerp(Color::Red, Color::Blue, amount), Color::Blue) << amount;
    }
}

TEST(ColorBlending, MultiplyScalesAlphaTooAndSaturates)
{
    EXPECT_EQ(channels(Color::Multiply(Color::White, 0.5f)), (Channels{127, 127, 127, 127}));
    EXPECT_EQ(channels(Color(128, 127, 0, 200) * 2.0f), (Channels{255, 254, 0, 255}));
    EXPECT_EQ(2.0f * Color(128, 127, 0, 200), Color(128, 127, 0, 200) * 2.0f);
    EXPECT_EQ(Color::Multiply(Color::White, -1.0f), Color::Transparent);
    EXPECT_EQ(Color::Multiply(Color::White, NaN), Color::Transparent);
    EXPECT_EQ(Color::Multiply(Color::White, 1e30f), Color::White);
}

TEST(ColorBlending, FromNonPremultiplied)
{
    EXPECT_EQ(channels(Color::FromNonPremultiplied(255, 128, 0, 128)), (Channels{128, 64, 0, 128}));
    EXPECT_EQ(channels(Color::FromNonPremultiplied(255, 128, 0, -5)), (Channels{0, 0, 0, 0}));
    EXPECT_EQ(channels(Color::FromNonPremultiplied(2147483647, 10, 0, 300)), (Channels{255, 11, 0, 255}));
    EXPECT_EQ(channels(Color::FromNonPremultiplied(Vector4(1, 0.5f, 0, 0.5f))), (Channels{128, 64, 0, 128}));
}

TEST(ColorIdentity, EqualityHashAndText)
{
    EXPECT_EQ(Color::White.GetHashCode(), -1);
    EXPECT_EQ(Color::Transparent, Color());
    EXPECT_NE(Color(1, 2, 3, 4), Color(1, 2, 3, 5));
    EXPECT_TRUE(Color::Red.Equals(std::any(Color(255, 0, 0))));
    EXPECT_FALSE(Color::Red.Equals(std::any(0xFF0000FFu)));
    const System::IEquatable<Color>& asInterface = Color::Red;
    EXPECT_TRUE(asInterface.Equals(Color(255, 0, 0)));
    EXPECT_EQ(Color::CornflowerBlue.ToString(), "{R:100 G:149 B:237 A:255}");
    EXPECT_EQ(Color::Red.getDebugDisplayStringProperty(), "255 0 0 255");
}

TEST(ColorNamed, TableSpotChecks)
{
    const struct {
        const Color& color;
        Channels expected;
    } cases[] = {
        {Color::Transparent, {0, 0, 0, 0}},
        {Color::AliceBlue, {240, 248, 255, 255}},
        {Color::Aqua, {0, 255, 255, 255}},
        {Color::Fuchsia, {255, 0, 255, 255}},
        {Color::Gray, {128, 128, 128, 255}},
        {Color::Green, {0, 128, 0, 255}},
        {Color::LightGoldenrodYellow, {250, 250, 210, 255}},
        {Color::YellowGreen, {154, 205, 50, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(channels(c.color), c.expected) << c.color.ToString();
    }
    EXPECT_EQ(Color::Aqua, Color::Cyan);
    EXPECT_EQ(Color::Fuchsia, Color::Magenta);
}

}  // namespace
