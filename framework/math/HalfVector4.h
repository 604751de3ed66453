#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Four half floats, x lowest.
class HalfVector4 : public IPackedVectorT<std::uint64_t> {
public:
    HalfVector4() = default;
    HalfVector4(float x, float y, float z, float w);
    explicit HalfVector4(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint64_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint64_t value) override { packedValue_ = value; }

    bool operator==(const HalfVector4& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint64_t Pack(float x, float y, float z, float w);

    std::uint64_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
