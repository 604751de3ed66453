#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// The largest vertex or index buffer, in bytes.
constexpr std::uint64_t kMaxBufferBytes = 67108863;

}  // namespace Microsoft::Xna::Framework::Graphics
