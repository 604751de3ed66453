#include "framework/math/HalfVector2.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

HalfVector2::HalfVector2(float x, float y) : packedValue_(Pack(x, y)) {}

HalfVector2::HalfVector2(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y)) {}

std::uint32_t HalfVector2::Pack(float x, float y)
{
    return static_cast<std::uint32_t>(U::FloatToHalfBits(x)) | static_cast<std::uint32_t>(U::FloatToHalfBits(y)) << 16;
}

void HalfVector2::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y);
}

Vector4 HalfVector2::ToVector4() const
{
    const std::uint32_t packed = packedValue_;
    return Vector4(U::HalfBitsToFloat(static_cast<std::uint16_t>(packed)),
                   U::HalfBitsToFloat(static_cast<std::uint16_t>(packed >> 16)), 0.0f, 1.0f);
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
