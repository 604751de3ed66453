#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Two half floats, x lowest; z 0 and w 1.
class HalfVector2 : public IPackedVectorT<std::uint32_t> {
public:
    HalfVector2() = default;
    HalfVector2(float x, float y);
    explicit HalfVector2(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint32_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint32_t value) override { packedValue_ = value; }

    bool operator==(const HalfVector2& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint32_t Pack(float x, float y);

    std::uint32_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
