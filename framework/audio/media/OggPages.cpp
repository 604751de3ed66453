#include "framework/audio/media/OggPages.h"

namespace VRA::Internal::Media {

std::vector<std::vector<std::uint8_t>> ReadOggPages(std::span<const std::uint8_t> bytes, std::size_t pageLimit)
{
    constexpr std::size_t kPageHeaderBytes = 27;
    std::vector<std::vector<std::uint8_t>> pages;
    std::size_t position = 0;
    while (bytes.size() - position >= kPageHeaderBytes && pages.size() < pageLimit) {
        const std::uint8_t* page = bytes.data() + position;
        if (page[0] != 'O' || page[1] != 'g' || page[2] != 'g' || page[3] != 'S') {
            break;
        }
        const std::size_t segmentCount = page[26];
        const std::size_t tableEnd = position + kPageHeaderBytes + segmentCount;
        if (tableEnd > bytes.size()) {
            break;
        }
        std::size_t payloadLength = 0;
        for (std::size_t i = 0; i < segmentCount; ++i) {
            payloadLength += page[kPageHeaderBytes + i];
        }
        if (payloadLength > bytes.size() - tableEnd) {
            break;
        }
        pages.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(tableEnd),
                           bytes.begin() + static_cast<std::ptrdiff_t>(tableEnd + payloadLength));
        position = tableEnd + payloadLength;
    }
    return pages;
}

}  // namespace VRA::Internal::Media
