#include "framework/math/Alpha8.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

Alpha8::Alpha8(float alpha) : packedValue_(Pack(alpha)) {}

Alpha8::Alpha8(const Vector4& vector) : packedValue_(Pack(vector.W)) {}

std::uint8_t Alpha8::Pack(float alpha)
{
    return static_cast<std::uint8_t>(U::PackUnsignedNormal(alpha, 255));
}

void Alpha8::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.W);
}

Vector4 Alpha8::ToVector4() const
{
    const std::uint8_t packed = packedValue_;
    return Vector4(0.0f, 0.0f, 0.0f, U::UnpackUnsignedNormal(packed, 255));
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
