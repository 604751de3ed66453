#include "framework/math/Bgra4444.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

Bgra4444::Bgra4444(float x, float y, float z, float w) : packedValue_(Pack(x, y, z, w)) {}

Bgra4444::Bgra4444(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y, vector.Z, vector.W)) {}

std::uint16_t Bgra4444::Pack(float x, float y, float z, float w)
{
    return static_cast<std::uint16_t>(U::PackUnsignedNormal(w, 15) << 12 | U::PackUnsignedNormal(x, 15) << 8 |
                                      U::PackUnsignedNormal(y, 15) << 4 | U::PackUnsignedNormal(z, 15));
}

void Bgra4444::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y, vector.Z, vector.W);
}

Vector4 Bgra4444::ToVector4() const
{
    const std::uint16_t packed = packedValue_;
    return Vector4(U::UnpackUnsignedNormal(packed >> 8, 15), U::UnpackUnsignedNormal(packed >> 4, 15),
                   U::UnpackUnsignedNormal(packed, 15), U::UnpackUnsignedNormal(packed >> 12, 15));
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
