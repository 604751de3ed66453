#pragma once

namespace VRA::Internal::Media {

// This build has no video decoder: the answer is always false.
bool IsVideoDecoderAvailable() noexcept;

// NotSupportedException saying that video playback is unavailable.
[[noreturn]] void RequireVideoDecoderAvailable();

}  // namespace VRA::Internal::Media
