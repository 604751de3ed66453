#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// 10-bit red, green and blue from the lowest bits up, 2-bit alpha on top.
class Rgba1010102 : public IPackedVectorT<std::uint32_t> {
public:
    Rgba1010102() = default;
    Rgba1010102(float x, float y, float z, float w);
    explicit Rgba1010102(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint32_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint32_t value) override { packedValue_ = value; }

    bool operator==(const Rgba1010102& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint32_t Pack(float x, float y, float z, float w);

    std::uint32_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
