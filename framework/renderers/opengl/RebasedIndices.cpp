#include "framework/renderers/opengl/RebasedIndices.h"

#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

std::uint64_t ReadIndex(const std::uint8_t* at, unsigned bytes) noexcept
{
    if (bytes == 2) {
        std::uint16_t value = 0;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void WriteIndex(std::uint8_t* at, unsigned bytes, std::uint64_t value) noexcept
{
    if (bytes == 2) {
        const auto narrow = static_cast<std::uint16_t>(value);
        std::memcpy(at, &narrow, sizeof narrow);
        return;
    }
    const auto narrow = static_cast<std::uint32_t>(value);
    std::memcpy(at, &narrow, sizeof narrow);
}

void RequireInsideBuffer(const IndexRange& source, int startIndex, int count)
{
    const std::int64_t end = static_cast<std::int64_t>(startIndex) + count;
    const std::int64_t available = std::min<std::int64_t>(
        source.indexCount, static_cast<std::int64_t>(source.bytes.size() / source.indexBytes));
    if (startIndex < 0 || count < 0 || end > available) {
        throw System::InvalidOperationException("VudoZI indexed draw: indices " + std::to_string(startIndex) +
            " to " + std::to_string(end) + " lie outside the " + std::to_string(std::max<std::int64_t>(available, 0)) +
            " indices held for the index buffer.");
    }
}

}  // namespace

void RebaseIndices(const IndexRange& source, int startIndex, int count, std::int64_t baseVertex,
    unsigned outputBytes, std::vector<std::uint8_t>& output)
{
    RequireInsideBuffer(source, startIndex, count);
    const std::int64_t largest = outputBytes == 2 ? 0xFFFF : 0xFFFFFFFFll;
    output.assign(static_cast<std::size_t>(count) * outputBytes, 0);
    const std::uint8_t* in = source.bytes.data() + static_cast<std::size_t>(startIndex) * source.indexBytes;
    std::uint8_t* out = output.data();
    for (int i = 0; i < count; ++i, in += source.indexBytes, out += outputBytes) {
        const std::int64_t rebased = static_cast<std::int64_t>(ReadIndex(in, source.indexBytes)) + baseVertex;
        if (rebased >= 0 && rebased <= largest) {
            WriteIndex(out, outputBytes, static_cast<std::uint64_t>(rebased));
        }
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
