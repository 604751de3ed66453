#include "framework/math/HalfSingle.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

HalfSingle::HalfSingle(float value) : packedValue_(Pack(value)) {}

HalfSingle::HalfSingle(const Vector4& vector) : packedValue_(Pack(vector.X)) {}

std::uint16_t HalfSingle::Pack(float value)
{
    return U::FloatToHalfBits(value);
}

void HalfSingle::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X);
}

Vector4 HalfSingle::ToVector4() const
{
    const std::uint16_t packed = packedValue_;
    return Vector4(U::HalfBitsToFloat(packed), 0.0f, 0.0f, 1.0f);
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
