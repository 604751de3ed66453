#include "framework/math/Bgr565.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

Bgr565::Bgr565(float x, float y, float z) : packedValue_(Pack(x, y, z)) {}

Bgr565::Bgr565(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y, vector.Z)) {}

std::uint16_t Bgr565::Pack(float x, float y, float z)
{
    return static_cast<std::uint16_t>(U::PackUnsignedNormal(x, 31) << 11 | U::PackUnsignedNormal(y, 63) << 5 |
                                      U::PackUnsignedNormal(z, 31));
}

void Bgr565::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y, vector.Z);
}

Vector4 Bgr565::ToVector4() const
{
    const std::uint16_t packed = packedValue_;
    return Vector4(U::UnpackUnsignedNormal(packed >> 11, 31), U::UnpackUnsignedNormal(packed >> 5, 63),
                   U::UnpackUnsignedNormal(packed, 31), 1.0f);
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
