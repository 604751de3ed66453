#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Four 4-bit channels: alpha highest, then red, green, blue.
class Bgra4444 : public IPackedVectorT<std::uint16_t> {
public:
    Bgra4444() = default;
    Bgra4444(float x, float y, float z, float w);
    explicit Bgra4444(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint16_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint16_t value) override { packedValue_ = value; }

    bool operator==(const Bgra4444& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint16_t Pack(float x, float y, float z, float w);

    std::uint16_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
