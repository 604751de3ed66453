#include "framework/math/NormalizedByte2.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

NormalizedByte2::NormalizedByte2(float x, float y) : packedValue_(Pack(x, y)) {}

NormalizedByte2::NormalizedByte2(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y)) {}

std::uint16_t NormalizedByte2::Pack(float x, float y)
{
    return static_cast<std::uint16_t>(U::PackSignedNormal(x, 8) | U::PackSignedNormal(y, 8) << 8);
}

void NormalizedByte2::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y);
}

Vector4 NormalizedByte2::ToVector4() const
{
    const std::uint16_t packed = packedValue_;
    return Vector4(U::UnpackSignedNormal(packed, 8), U::UnpackSignedNormal(packed >> 8u, 8), 0.0f, 1.0f);
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
