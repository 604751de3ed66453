#include "framework/math/Rgba64.h"

#include "framework/math/PackedVectorChannels.h"

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

namespace U = VRA::Internal::Math;

Rgba64::Rgba64(float x, float y, float z, float w) : packedValue_(Pack(x, y, z, w)) {}

Rgba64::Rgba64(const Vector4& vector) : packedValue_(Pack(vector.X, vector.Y, vector.Z, vector.W)) {}

std::uint64_t Rgba64::Pack(float x, float y, float z, float w)
{
    return static_cast<std::uint64_t>(U::PackUnsignedNormal(x, 65535)) |
           static_cast<std::uint64_t>(U::PackUnsignedNormal(y, 65535)) << 16 |
           static_cast<std::uint64_t>(U::PackUnsignedNormal(z, 65535)) << 32 |
           static_cast<std::uint64_t>(U::PackUnsignedNormal(w, 65535)) << 48;
}

void Rgba64::PackFromVector4(const Vector4& vector)
{
    packedValue_ = Pack(vector.X, vector.Y, vector.Z, vector.W);
}

Vector4 Rgba64::ToVector4() const
{
    const std::uint64_t packed = packedValue_;
    const auto channel = [&](int shift) {
        return U::UnpackUnsignedNormal(static_cast<std::uint32_t>(packed >> shift), 65535);
    };
    return Vector4(channel(0), channel(16), channel(32), channel(48));
}

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
