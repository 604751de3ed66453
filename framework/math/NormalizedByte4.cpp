#include "framework/math/NormalizedByte4.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

NormalizedByte4::NormalizedByte4(float x, float y, float z, float w) : packedValue_(Pack(x, y, z, w)) {}

NormalizedByte4::NormalizedByte4(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y, vector.Z, vector.W)) {}

std::uint32_t NormalizedByte4::Pack(float x, float y, float z, float w)
{
    return U::PackSignedNormal(x, 8) | U::PackSignedNormal(y, 8) << 8 | U::PackSignedNormal(z, 8) << 16 |
           U::PackSignedNormal(w, 8) << 24;
}

void NormalizedByte4::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y, vector.Z, vector.W);
}

Vector4 NormalizedByte4::ToVector4() const
{
    const std::uint32_t packed = packedValue_;
    return Vector4(U::UnpackSignedNormal(packed, 8), U::UnpackSignedNormal(packed >> 8, 8),
                   U::UnpackSignedNormal(packed >> 16, 8), U::UnpackSignedNormal(packed >> 24, 8));
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
