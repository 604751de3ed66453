#pragma once

#include <cstdint>
#include <stdexcept>

namespace OmbrixDravlin::Worlds {

// One 16-bit block value: the upper 12 bits are the block type, the low 4
// bits per-block state. Zero is air.
class Block {
public:
    constexpr Block() = default;
    constexpr explicit Block(std::uint16_t value) : value_(value) {}

    // A block of the type with zero state bits.
    static constexpr Block ofType(std::uint32_t type)
    {
        if (type > 0x0FFF) {
            throw std::out_of_range("Block type must fit into 12 bits");
        }
        return Block(static_cast<std::uint16_t>(type << 4));
    }

    constexpr std::uint16_t value() const { return value_; }
    constexpr std::uint16_t type() const { return static_cast<std::uint16_t>(value_ >> 4); }
    constexpr std::uint8_t state() const { return static_cast<std::uint8_t>(value_ & 0x0F); }
    constexpr bool isAir() const { return value_ == 0; }

    friend constexpr bool operator==(Block, Block) = default;

private:
    std::uint16_t value_ = 0;
};

inline constexpr Block Air{};

}  // namespace OmbrixDravlin::Worlds
