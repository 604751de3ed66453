#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Two signed bytes scaled by 127, x lowest; z 0 and w 1.
class NormalizedByte2 : public IPackedVectorT<std::uint16_t> {
public:
    NormalizedByte2() = default;
    NormalizedByte2(float x, float y);
    explicit NormalizedByte2(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint16_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint16_t value) override { packedValue_ = value; }

    bool operator==(const NormalizedByte2& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint16_t Pack(float x, float y);

    std::uint16_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
