#pragma once

#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <bit>
#include <cstdint>

namespace VRA::Internal::Graphics {

// Exclusive or of the bit patterns of a stock vertex's fields; a zero result
// becomes the largest int so that no vertex hashes to 0.
class StockVertexHash {
public:
    StockVertexHash& Add(const Microsoft::Xna::Framework::Vector3& v) { return Add(v.X).Add(v.Y).Add(v.Z); }
    StockVertexHash& Add(const Microsoft::Xna::Framework::Vector2& v) { return Add(v.X).Add(v.Y); }
    StockVertexHash& Add(const Microsoft::Xna::Framework::Color& c)
    {
        bits_ ^= c.getPackedValueProperty();
        return *this;
    }

    std::int32_t Result() const { return bits_ == 0 ? INT32_MAX : static_cast<std::int32_t>(bits_); }

private:
    StockVertexHash& Add(float value)
    {
        bits_ ^= std::bit_cast<std::uint32_t>(value);
        return *this;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace VRA::Internal::Graphics
