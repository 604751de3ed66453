#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Alpha alone in 8 bits; colour reads as 0.
class Alpha8 : public IPackedVectorT<std::uint8_t> {
public:
    Alpha8() = default;
    explicit Alpha8(float alpha);
    explicit Alpha8(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint8_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint8_t value) override { packedValue_ = value; }

    bool operator==(const Alpha8& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint8_t Pack(float alpha);

    std::uint8_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
