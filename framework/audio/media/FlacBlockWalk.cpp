#include "framework/audio/media/FlacBlockWalk.h"

namespace VRA::Internal::Media {

bool WalkFlacBlocks(std::span<const std::uint8_t> bytes, const std::function<bool(const FlacBlock&)>& visit)
{
    constexpr std::size_t kBlockHeaderBytes = 4;
    if (bytes.size() < 8 || bytes[0] != 'f' || bytes[1] != 'L' || bytes[2] != 'a' || bytes[3] != 'C') {
        return false;
    }
    std::size_t position = 4;
    while (bytes.size() - position >= kBlockHeaderBytes) {
        const std::uint8_t flagsAndType = bytes[position];
        const std::uint32_t length = std::uint32_t{bytes[position + 1]} << 16 |
                                     std::uint32_t{bytes[position + 2]} << 8 | bytes[position + 3];
        if (length > bytes.size() - position - kBlockHeaderBytes) {
            break;
        }
        const FlacBlock block{static_cast<std::uint8_t>(flagsAndType & 0x7F), position + kBlockHeaderBytes, length};
        if (!visit(block) || (flagsAndType & 0x80) != 0) {
            break;
        }
        position += kBlockHeaderBytes + length;
    }
    return true;
}

}  // namespace VRA::Internal::Media
