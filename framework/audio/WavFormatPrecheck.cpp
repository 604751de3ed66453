#include "framework/audio/WavFormatPrecheck.h"

#include <cstdint>
#include <cstring>

namespace VRA::Internal::Audio {

namespace {

std::uint32_t PrecheckU32(const std::byte* at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | std::to_integer<std::uint32_t>(at[i]);
    }
    return value;
}

std::uint16_t PrecheckU16(const std::byte* at)
{
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(at[0]) | (std::to_integer<unsigned>(at[1]) << 8));
}

}  // namespace

bool PassesWavFormatPrecheck(std::span<const std::byte> image)
{
    if (image.size() <= 11 || std::memcmp(image.data(), "RIFF", 4) != 0 ||
        std::memcmp(image.data() + 8, "WAVE", 4) != 0) {
        return true;
    }
    std::size_t offset = 12;
    while (image.size() - offset >= 8) {
        const std::uint32_t size = PrecheckU32(image.data() + offset + 4);
        if (std::memcmp(image.data() + offset, "fmt ", 4) == 0) {
            const std::size_t body = offset + 8;
            if (size < 16 || image.size() - body < 16) {
                return false;
            }
            const std::uint16_t channels = PrecheckU16(image.data() + body + 2);
            const std::uint32_t rate = PrecheckU32(image.data() + body + 4);
            const std::uint16_t blockAlign = PrecheckU16(image.data() + body + 12);
            return channels != 0 && rate != 0 && blockAlign != 0;
        }
        const std::uint64_t next = static_cast<std::uint64_t>(offset) + 8 + size + (size & 1u);
        if (next > image.size()) {
            break;
        }
        offset = static_cast<std::size_t>(next);
    }
    return true;
}

}  // namespace VRA::Internal::Audio
