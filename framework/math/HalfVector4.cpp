#include "framework/math/HalfVector4.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

HalfVector4::HalfVector4(float x, float y, float z, float w) : packedValue_(Pack(x, y, z, w)) {}

HalfVector4::HalfVector4(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y, vector.Z, vector.W)) {}

std::uint64_t HalfVector4::Pack(float x, float y, float z, float w)
{
    return static_cast<std::uint64_t>(U::FloatToHalfBits(x)) | static_cast<std::uint64_t>(U::FloatToHalfBits(y)) << 16 |
           static_cast<std::uint64_t>(U::FloatToHalfBits(z)) << 32 |
           static_cast<std::uint64_t>(U::FloatToHalfBits(w)) << 48;
}

void HalfVector4::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y, vector.Z, vector.W);
}

Vector4 HalfVector4::ToVector4() const
{
    const std::uint64_t packed = packedValue_;
    const auto half = [&](int shift) { return U::HalfBitsToFloat(static_cast<std::uint16_t>(packed >> shift)); };
    return Vector4(half(0), half(16), half(32), half(48));
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
