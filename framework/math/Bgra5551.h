#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// One alpha bit on top of 5-bit red, green and blue.
class Bgra5551 : public IPackedVectorT<std::uint16_t> {
public:
    Bgra5551() = default;
    Bgra5551(float x, float y, float z, float w);
    explicit Bgra5551(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint16_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint16_t value) override { packedValue_ = value; }

    bool operator==(const Bgra5551& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint16_t Pack(float x, float y, float z, float w);

    std::uint16_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
