#include "framework/math/Rgba1010102.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

Rgba1010102::Rgba1010102(float x, float y, float z, float w) : packedValue_(Pack(x, y, z, w)) {}

Rgba1010102::Rgba1010102(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y, vector.Z, vector.W)) {}

std::uint32_t Rgba1010102::Pack(float x, float y, float z, float w)
{
    return U::PackUnsignedNormal(x, 1023) | U::PackUnsignedNormal(y, 1023) << 10 |
           U::PackUnsignedNormal(z, 1023) << 20 | U::PackUnsignedNormal(w, 3) << 30;
}

void Rgba1010102::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y, vector.Z, vector.W);
}

Vector4 Rgba1010102::ToVector4() const
{
    const std::uint32_t packed = packedValue_;
    return Vector4(U::UnpackUnsignedNormal(packed, 1023), U::UnpackUnsignedNormal(packed >> 10, 1023),
                   U::UnpackUnsignedNormal(packed >> 20, 1023), U::UnpackUnsignedNormal(packed >> 30, 3));
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
