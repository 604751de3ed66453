#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Two unsigned 16-bit channels, red lowest; blue 0 and alpha 1.
class Rg32 : public IPackedVectorT<std::uint32_t> {
public:
    Rg32() = default;
    Rg32(float x, float y);
    explicit Rg32(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint32_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint32_t value) override { packedValue_ = value; }

    bool operator==(const Rg32& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint32_t Pack(float x, float y);

    std::uint32_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
