#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// One half float; y and z read as 0, w as 1.
class HalfSingle : public IPackedVectorT<std::uint16_t> {
public:
    HalfSingle() = default;
    explicit HalfSingle(float value);
    explicit HalfSingle(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint16_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint16_t value) override { packedValue_ = value; }

    bool operator==(const HalfSingle& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint16_t Pack(float value);

    std::uint16_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
