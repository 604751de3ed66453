#include "framework/math/Bgra5551.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

Bgra5551::Bgra5551(float x, float y, float z, float w) : packedValue_(Pack(x, y, z, w)) {}

Bgra5551::Bgra5551(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y, vector.Z, vector.W)) {}

std::uint16_t Bgra5551::Pack(float x, float y, float z, float w)
{
    return static_cast<std::uint16_t>(U::PackUnsignedNormal(w, 1) << 15 | U::PackUnsignedNormal(x, 31) << 10 |
                                      U::PackUnsignedNormal(y, 31) << 5 | U::PackUnsignedNormal(z, 31));
}

void Bgra5551::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y, vector.Z, vector.W);
}

Vector4 Bgra5551::ToVector4() const
{
    const std::uint16_t packed = packedValue_;
    return Vector4(U::UnpackUnsignedNormal(packed >> 10, 31), U::UnpackUnsignedNormal(packed >> 5, 31),
                   U::UnpackUnsignedNormal(packed, 31), U::UnpackUnsignedNormal(packed >> 15, 1));
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
