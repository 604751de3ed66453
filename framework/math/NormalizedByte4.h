#pragma once

#include "framework/math/IPackedVectorT.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics::PackedVector {

// Four signed bytes scaled by 127, x lowest.
class NormalizedByte4 : public IPackedVectorT<std::uint32_t> {
public:
    NormalizedByte4() = default;
    NormalizedByte4(float x, float y, float z, float w);
    explicit NormalizedByte4(const Vector4& vector);

    void PackFromVector4(const Vector4& vector) override;
    Vector4 ToVector4() const override;
    std::uint32_t getPackedValueProperty() const override { return packedValue_; }
    void setPackedValueProperty(std::uint32_t value) override { packedValue_ = value; }

    bool operator==(const NormalizedByte4& other) const { return packedValue_ == other.packedValue_; }

private:
    static std::uint32_t Pack(float x, float y, float z, float w);

    std::uint32_t packedValue_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics::PackedVector
