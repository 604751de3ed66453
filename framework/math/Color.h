#pragma once

#include "framework/math/IPackedVectorT.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"
#include "runtime/IEquatable.h"

#include <any>
#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework {

// Four 8-bit channels packed as R | G << 8 | B << 16 | A << 24. Float channels
// are scaled by 255 and rounded half to even; everything out of range clamps.
class Color : public Graphics::PackedVector::IPackedVectorT<unsigned int>, public System::IEquatable<Color> {
public:
    static const Color Transparent;
    static const Color AliceBlue;
    static const Color AntiqueWhite;
    static const Color Aqua;
    static const Color Aquamarine;
    static const Color Azure;
    static const Color Beige;
    static const Color Bisque;
    static const Color Black;
    static const Color BlanchedAlmond;
    static const Color Blue;
    static const Color BlueViolet;
    static const Color Brown;
    static const Color BurlyWood;
    static const Color CadetBlue;
    static const Color Chartreuse;
    static const Color Chocolate;
    static const Color Coral;
    static const Color CornflowerBlue;
    static const Color Cornsilk;
    static const Color Crimson;
    static const Color Cyan;
    static const Color DarkBlue;
    static const Color DarkCyan;
    static const Color DarkGoldenrod;
    static const Color DarkGray;
    static const Color DarkGreen;
    static const Color DarkKhaki;
    static const Color DarkMagenta;
    static const Color DarkOliveGreen;
    static const Color DarkOrange;
    static const Color DarkOrchid;
    static const Color DarkRed;
    static const Color DarkSalmon;
    static const Color DarkSeaGreen;
    static const Color DarkSlateBlue;
    static const Color DarkSlateGray;
    static const Color DarkTurquoise;
    static const Color DarkViolet;
    static const Color DeepPink;
    static const Color DeepSkyBlue;
    static const Color DimGray;
    static const Color DodgerBlue;
    static const Color Firebrick;
    static const Color FloralWhite;
    static const Color ForestGreen;
    static const Color Fuchsia;
    static const Color Gainsboro;
    static const Color GhostWhite;
    static const Color Gold;
    static const Color Goldenrod;
    static const Color Gray;
    static const Color Green;
    static const Color GreenYellow;
    static const Color Honeydew;
    static const Color HotPink;
    static const Color IndianRed;
    static const Color Indigo;
    static const Color Ivory;
    static const Color Khaki;
    static const Color Lavender;
    static const Color LavenderBlush;
    static const Color LawnGreen;
    static const Color LemonChiffon;
    static const Color LightBlue;
    static const Color LightCoral;
    static const Color LightCyan;
    static const Color LightGoldenrodYellow;
    static const Color LightGray;
    static const Color LightGreen;
    static const Color LightPink;
    static const Color LightSalmon;
    static const Color LightSeaGreen;
    static const Color LightSkyBlue;
    static const Color LightSlateGray;
    static const Color LightSteelBlue;
    static const Color LightYellow;
    static const Color Lime;
    static const Color LimeGreen;
    static const Color Linen;
    static const Color Magenta;
    static const Color Maroon;
    static const Color MediumAquamarine;
    static const Color MediumBlue;
    static const Color MediumOrchid;
    static const Color MediumPurple;
    static const Color MediumSeaGreen;
    static const Color MediumSlateBlue;
    static const Color MediumSpringGreen;
    static const Color MediumTurquoise;
    static const Color MediumVioletRed;
    static const Color MidnightBlue;
    static const Color MintCream;
    static const Color MistyRose;
    static const Color Moccasin;
    static const Color NavajoWhite;
    static const Color Navy;
    static const Color OldLace;
    static const Color Olive;
    static const Color OliveDrab;
    static const Color Orange;
    static const Color OrangeRed;
    static const Color Orchid;
    static const Color PaleGoldenrod;
    static const Color PaleGreen;
    static const Color PaleTurquoise;
    static const Color PaleVioletRed;
    static const Color PapayaWhip;
    static const Color PeachPuff;
    static const Color Peru;
    static const Color Pink;
    static const Color Plum;
    static const Color PowderBlue;
    static const Color Purple;
    static const Color Red;
    static const Color RosyBrown;
    static const Color RoyalBlue;
    static const Color SaddleBrown;
    static const Color Salmon;
    static const Color SandyBrown;
    static const Color SeaGreen;
    static const Color SeaShell;
    static const Color Sienna;
    static const Color Silver;
    static const Color SkyBlue;
    static const Color SlateBlue;
    static const Color SlateGray;
    static const Color Snow;
    static const Color SpringGreen;
    static const Color SteelBlue;
    static const Color Tan;
    static const Color Teal;
    static const Color Thistle;
    static const Color Tomato;
    static const Color Turquoise;
    static const Color Violet;
    static const Color Wheat;
    static const Color White;
    static const Color WhiteSmoke;
    static const Color Yellow;
    static const Color YellowGreen;

    constexpr Color() : packedValue(0) {}
    constexpr explicit Color(unsigned int packed) : packedValue(packed) {}
    explicit Color(const Vector4& vector)
        : packedValue(Pack(ToChannel(vector.X * 255.0f), ToChannel(vector.Y * 255.0f), ToChannel(vector.Z * 255.0f),
              ToChannel(vector.W * 255.0f)))
    {
    }
    explicit Color(const Vector3& vector) : Color(vector.X, vector.Y, vector.Z) {}
    Color(float r, float g, float b) : Color(r, g, b, 1.0f) {}
    Color(float r, float g, float b, float alpha) : Color(Vector4(r, g, b, alpha)) {}
    constexpr Color(int r, int g, int b) : Color(r, g, b, 255) {}
    constexpr Color(int r, int g, int b, int alpha)
        : packedValue(Pack(ClampChannel(r), ClampChannel(g), ClampChannel(b), ClampChannel(alpha)))
    {
    }
    constexpr Color(unsigned char r, unsigned char g, unsigned char b) : packedValue(Pack(r, g, b, 255)) {}
    constexpr Color(unsigned char r, unsigned char g, unsigned char b, unsigned char alpha)
        : packedValue(Pack(r, g, b, alpha))
    {
    }

    constexpr unsigned char getRProperty() const { return Channel(0); }
    constexpr unsigned char getGProperty() const { return Channel(8); }
    constexpr unsigned char getBProperty() const { return Channel(16); }
    constexpr unsigned char getAProperty() const { return Channel(24); }
    constexpr void setRProperty(unsigned char value) { SetChannel(0, value); }
    constexpr void setGProperty(unsigned char value) { SetChannel(8, value); }
    constexpr void setBProperty(unsigned char value) { SetChannel(16, value); }
    constexpr void setAProperty(unsigned char value) { SetChannel(24, value); }

    unsigned int getPackedValueProperty() const override { return packedValue; }
    void setPackedValueProperty(unsigned int value) override { packedValue = value; }
    void PackFromVector4(const Vector4& vector) override { packedValue = Color(vector).packedValue; }
    Vector4 ToVector4() const override;
    Vector3 ToVector3() const;

    bool Equals(const Color& other) const override { return packedValue == other.packedValue; }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(packedValue); }
    std::string ToString() const;
    std::string getDebugDisplayStringProperty() const;

    // Fixed-point blend of all four channels; the weight rounds half to even.
    static Color Lerp(const Color& value1, const Color& value2, float amount);
    // Fixed-point scaling of all four channels, alpha included.
    static Color Multiply(const Color& value, float scale);
    static Color FromNonPremultiplied(const Vector4& vector);
    static Color FromNonPremultiplied(int r, int g, int b, int alpha);

private:
    static constexpr unsigned int Pack(unsigned int r, unsigned int g, unsigned int b, unsigned int a)
    {
        return r | (g << 8) | (b << 16) | (a << 24);
    }

    static constexpr unsigned int ClampChannel(int value)
    {
        return value < 0 ? 0u : value > 255 ? 255u : static_cast<unsigned int>(value);
    }

    static unsigned int ToChannel(float scaled);

    constexpr unsigned char Channel(int shift) const { return static_cast<unsigned char>(packedValue >> shift); }
    constexpr void SetChannel(int shift, unsigned char value)
    {
        packedValue = (packedValue & ~(0xFFu << shift)) | (static_cast<unsigned int>(value) << shift);
    }

    unsigned int packedValue;
};

inline bool operator==(const Color& a, const Color& b) { return a.Equals(b); }
inline bool operator!=(const Color& a, const Color& b) { return !a.Equals(b); }
inline Color operator*(const Color& value, float scale) { return Color::Multiply(value, scale); }
inline Color operator*(float scale, const Color& value) { return Color::Multiply(value, scale); }

}  // namespace Microsoft::Xna::Framework
