#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Red 5, green 6 and blue 5 bits, blue lowest; alpha reads as 1.
class Bgr565 : public IPackedVectorT<std::uint16_t> {
public:
    Bgr565() = default;
    Bgr565(float x, float y, float z);
    explicit Bgr565(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint16_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint16_t value) override { packedValue_ = value; }

    bool operator==(const Bgr565& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint16_t Pack(float x, float y, float z);

    std::uint16_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
