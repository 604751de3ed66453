#include "framework/math/Color.h"

#include <cmath>
#include <cstdint>

namespace Microsoft::Xna::Framework {

namespace {

constexpr Color opaque(unsigned char r, unsigned char g, unsigned char b)
{
    return Color(r, g, b);
}

// Rounds a positive value below 2^24 half to even with single-precision steps:
// the sum x + 0.5 may itself round up, which these steps keep.
unsigned int roundHalfEven(float x)
{
    auto y = static_cast<unsigned int>(x + 0.5f);
    if (static_cast<float>(y) - x == 0.5f && (y & 1u) != 0) {
        --y;
    }
    return y;
}

// A weight in [0, limit]: 0 for NaN and anything not above 0.
template <typename Convert>
unsigned int fixedPointWeight(float scaled, unsigned int limit, Convert convert)
{
    if (!(scaled > 0.0f)) {
        return 0;
    }
    if (scaled >= static_cast<float>(limit)) {
        return limit;
    }
    return convert(scaled);
}

int clampToByte(std::int64_t value)
{
    return value < 0 ? 0 : value > 255 ? 255 : static_cast<int>(value);
}

}  // namespace

const Color Color::Transparent(0u);
const Color Color::AliceBlue = opaque(240, 248, 255);
const Color Color::AntiqueWhite = opaque(250, 235, 215);
const Color Color::Aqua = opaque(0, 255, 255);
const Color Color::Aquamarine = opaque(127, 255, 212);
const Color Color::Azure = opaque(240, 255, 255);
const Color Color::Beige = opaque(245, 245, 220);
const Color Color::Bisque = opaque(255, 228, 196);
const Color Color::Black = opaque(0, 0, 0);
const Color Color::BlanchedAlmond = opaque(255, 235, 205);
const Color Color::Blue = opaque(0, 0, 255);
const Color Color::BlueViolet = opaque(138, 43, 226);
const Color Color::Brown = opaque(165, 42, 42);
const Color Color::BurlyWood = opaque(222, 184, 135);
const Color Color::CadetBlue = opaque(95, 158, 160);
const Color Color::Chartreuse = opaque(127, 255, 0);
const Color Color::Chocolate = opaque(210, 105, 30);
const Color Color::Coral = opaque(255, 127, 80);
const Color Color::CornflowerBlue = opaque(100, 149, 237);
const Color Color::Cornsilk = opaque(255, 248, 220);
const Color Color::Crimson = opaque(220, 20, 60);
const Color Color::Cyan = opaque(0, 255, 255);
const Color Color::DarkBlue = opaque(0, 0, 139);
const Color Color::DarkCyan = opaque(0, 139, 139);
const Color Color::DarkGoldenrod = opaque(184, 134, 11);
const Color Color::DarkGray = opaque(169, 169, 169);
const Color Color::DarkGreen = opaque(0, 100, 0);
const Color Color::DarkKhaki = opaque(189, 183, 107);
const Color Color::DarkMagenta = opaque(139, 0, 139);
const Color Color::DarkOliveGreen = opaque(85, 107, 47);
const Color Color::DarkOrange = opaque(255, 140, 0);
const Color Color::DarkOrchid = opaque(153, 50, 204);
const Color Color::DarkRed = opaque(139, 0, 0);
const Color Color::DarkSalmon = opaque(233, 150, 122);
const Color Color::DarkSeaGreen = opaque(143, 188, 139);
const Color Color::DarkSlateBlue = opaque(72, 61, 139);
const Color Color::DarkSlateGray = opaque(47, 79, 79);
const Color Color::DarkTurquoise = opaque(0, 206, 209);
const Color Color::DarkViolet = opaque(148, 0, 211);
const Color Color::DeepPink = opaque(255, 20, 147);
const Color Color::DeepSkyBlue = opaque(0, 191, 255);
const Color Color::DimGray = opaque(105, 105, 105);
const Color Color::DodgerBlue = opaque(30, 144, 255);
const Color Color::Firebrick = opaque(178, 34, 34);
const Color Color::FloralWhite = opaque(255, 250, 240);
const Color Color::ForestGreen = opaque(34, 139, 34);
const Color Color::Fuchsia = opaque(255, 0, 255);
const Color Color::Gainsboro = opaque(220, 220, 220);
const Color Color::GhostWhite = opaque(248, 248, 255);
const Color Color::Gold = opaque(255, 215, 0);
const Color Color::Goldenrod = opaque(218, 165, 32);
const Color Color::Gray = opaque(128, 128, 128);
const Color Color::Green = opaque(0, 128, 0);
const Color Color::GreenYellow = opaque(173, 255, 47);
const Color Color::Honeydew = opaque(240, 255, 240);
const Color Color::HotPink = opaque(255, 105, 180);
const Color Color::IndianRed = opaque(205, 92, 92);
const Color Color::Indigo = opaque(75, 0, 130);
const Color Color::Ivory = opaque(255, 255, 240);
const Color Color::Khaki = opaque(240, 230, 140);
const Color Color::Lavender = opaque(230, 230, 250);
const Color Color::LavenderBlush = opaque(255, 240, 245);
const Color Color::LawnGreen = opaque(124, 252, 0);
const Color Color::LemonChiffon = opaque(255, 250, 205);
const Color Color::LightBlue = opaque(173, 216, 230);
const Color Color::LightCoral = opaque(240, 128, 128);
const Color Color::LightCyan = opaque(224, 255, 255);
const Color Color::LightGoldenrodYellow = opaque(250, 250, 210);
const Color Color::LightGray = opaque(211, 211, 211);
const Color Color::LightGreen = opaque(144, 238, 144);
const Color Color::LightPink = opaque(255, 182, 193);
const Color Color::LightSalmon = opaque(255, 160, 122);
const Color Color::LightSeaGreen = opaque(32, 178, 170);
const Color Color::LightSkyBlue = opaque(135, 206, 250);
const Color Color::LightSlateGray = opaque(119, 136, 153);
const Color Color::LightSteelBlue = opaque(176, 196, 222);
const Color Color::LightYellow = opaque(255, 255, 224);
const Color Color::Lime = opaque(0, 255, 0);
const Color Color::LimeGreen = opaque(50, 205, 50);
const Color Color::Linen = opaque(250, 240, 230);
const Color Color::Magenta = opaque(255, 0, 255);
const Color Color::Maroon = opaque(128, 0, 0);
const Color Color::MediumAquamarine = opaque(102, 205, 170);
const Color Color::MediumBlue = opaque(0, 0, 205);
const Color Color::MediumOrchid = opaque(186, 85, 211);
const Color Color::MediumPurple = opaque(147, 112, 219);
const Color Color::MediumSeaGreen = opaque(60, 179, 113);
const Color Color::MediumSlateBlue = opaque(123, 104, 238);
const Color Color::MediumSpringGreen = opaque(0, 250, 154);
const Color Color::MediumTurquoise = opaque(72, 209, 204);
const Color Color::MediumVioletRed = opaque(199, 21, 133);
const Color Color::MidnightBlue = opaque(25, 25, 112);
const Color Color::MintCream = opaque(245, 255, 250);
const Color Color::MistyRose = opaque(255, 228, 225);
const Color Color::Moccasin = opaque(255, 228, 181);
const Color Color::NavajoWhite = opaque(255, 222, 173);
const Color Color::Navy = opaque(0, 0, 128);
const Color Color::OldLace = opaque(253, 245, 230);
const Color Color::Olive = opaque(128, 128, 0);
const Color Color::OliveDrab = opaque(107, 142, 35);
const Color Color::Orange = opaque(255, 165, 0);
const Color Color::OrangeRed = opaque(255, 69, 0);
const Color Color::Orchid = opaque(218, 112, 214);
const Color Color::PaleGoldenrod = opaque(238, 232, 170);
const Color Color::PaleGreen = opaque(152, 251, 152);
const Color Color::PaleTurquoise = opaque(175, 238, 238);
const Color Color::PaleVioletRed = opaque(219, 112, 147);
const Color Color::PapayaWhip = opaque(255, 239, 213);
const Color Color::PeachPuff = opaque(255, 218, 185);
const Color Color::Peru = opaque(205, 133, 63);
const Color Color::Pink = opaque(255, 192, 203);
const Color Color::Plum = opaque(221, 160, 221);
const Color Color::PowderBlue = opaque(176, 224, 230);
const Color Color::Purple = opaque(128, 0, 128);
const Color Color::Red = opaque(255, 0, 0);
const Color Color::RosyBrown = opaque(188, 143, 143);
const Color Color::RoyalBlue = opaque(65, 105, 225);
const Color Color::SaddleBrown = opaque(139, 69, 19);
const Color Color::Salmon = opaque(250, 128, 114);
const Color Color::SandyBrown = opaque(244, 164, 96);
const Color Color::SeaGreen = opaque(46, 139, 87);
const Color Color::SeaShell = opaque(255, 245, 238);
const Color Color::Sienna = opaque(160, 82, 45);
const Color Color::Silver = opaque(192, 192, 192);
const Color Color::SkyBlue = opaque(135, 206, 235);
const Color Color::SlateBlue = opaque(106, 90, 205);
const Color Color::SlateGray = opaque(112, 128, 144);
const Color Color::Snow = opaque(255, 250, 250);
const Color Color::SpringGreen = opaque(0, 255, 127);
const Color Color::SteelBlue = opaque(70, 130, 180);
const Color Color::Tan = opaque(210, 180, 140);
const Color Color::Teal = opaque(0, 128, 128);
const Color Color::Thistle = opaque(216, 191, 216);
const Color Color::Tomato = opaque(255, 99, 71);
const Color Color::Turquoise = opaque(64, 224, 208);
const Color Color::Violet = opaque(238, 130, 238);
const Color Color::Wheat = opaque(245, 222, 179);
const Color Color::White = opaque(255, 255, 255);
const Color Color::WhiteSmoke = opaque(245, 245, 245);
const Color Color::Yellow = opaque(255, 255, 0);
const Color Color::YellowGreen = opaque(154, 205, 50);

unsigned int Color::ToChannel(float scaled)
{
    return fixedPointWeight(scaled, 255, roundHalfEven);
}

Vector4 Color::ToVector4() const
{
    return {getRProperty() / 255.0f, getGProperty() / 255.0f, getBProperty() / 255.0f, getAProperty() / 255.0f};
}

Vector3 Color::ToVector3() const
{
    return {getRProperty() / 255.0f, getGProperty() / 255.0f, getBProperty() / 255.0f};
}

bool Color::Equals(const std::any& other) const
{
    const auto* value = std::any_cast<Color>(&other);
    return value != nullptr && Equals(*value);
}

std::string Color::ToString() const
{
    return "{R:" + std::to_string(getRProperty()) + " G:" + std::to_string(getGProperty()) + " B:"
        + std::to_string(getBProperty()) + " A:" + std::to_string(getAProperty()) + "}";
}

std::string Color::getDebugDisplayStringProperty() const
{
    return std::to_string(getRProperty()) + " " + std::to_string(getGProperty()) + " "
        + std::to_string(getBProperty()) + " " + std::to_string(getAProperty());
}

Color Color::Lerp(const Color& value1, const Color& value2, float amount)
{
    const auto weight = static_cast<std::int32_t>(fixedPointWeight(amount * 65536.0f, 65536, roundHalfEven));
    auto blend = [weight](unsigned char from, unsigned char to) {
        const std::int32_t start = from;
        return clampToByte(start + (((std::int32_t{to} - start) * weight) >> 16));
    };
    return Color(blend(value1.getRProperty(), value2.getRProperty()),
        blend(value1.getGProperty(), value2.getGProperty()), blend(value1.getBProperty(), value2.getBProperty()),
        blend(value1.getAProperty(), value2.getAProperty()));
}

Color Color::Multiply(const Color& value, float scale)
{
    const unsigned int factor
        = fixedPointWeight(scale * 65536.0f, 16777215, [](float s) { return static_cast<unsigned int>(s); });
    auto scaled = [factor](unsigned char channel) {
        const unsigned int product = (channel * factor) >> 16;
        return static_cast<int>(product > 255 ? 255 : product);
    };
    return Color(scaled(value.getRProperty()), scaled(value.getGProperty()), scaled(value.getBProperty()),
        scaled(value.getAProperty()));
}

Color Color::FromNonPremultiplied(const Vector4& vector)
{
    return Color(Pack(ToChannel((vector.X * vector.W) * 255.0f), ToChannel((vector.Y * vector.W) * 255.0f),
        ToChannel((vector.Z * vector.W) * 255.0f), ToChannel(vector.W * 255.0f)));
}

Color Color::FromNonPremultiplied(int r, int g, int b, int alpha)
{
    auto premultiply = [alpha](int channel) { return clampToByte(std::int64_t{channel} * alpha / 255); };
    return Color(premultiply(r), premultiply(g), premultiply(b), clampToByte(alpha));
}

}  // namespace Microsoft::Xna::Framework
