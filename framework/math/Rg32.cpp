#include "framework/math/Rg32.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

Rg32::Rg32(float x, float y) : packedValue_(Pack(x, y)) {}

Rg32::Rg32(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y)) {}

std::uint32_t Rg32::Pack(float x, float y)
{
    return U::PackUnsignedNormal(x, 65535) | U::PackUnsignedNormal(y, 65535) << 16;
}

void Rg32::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y);
}

Vector4 Rg32::ToVector4() const
{
    const std::uint32_t packed = packedValue_;
    return Vector4(U::UnpackUnsignedNormal(packed, 65535), U::UnpackUnsignedNormal(packed >> 16, 65535), 0.0f, 1.0f);
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
