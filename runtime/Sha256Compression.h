#pragma once

#include <cstddef>
#include <cstdint>

// The SHA-256 compression function over whole 64-byte blocks, in a portable
// form and, where the processor has the SHA extensions, an accelerated one.
namespace System::Security::Cryptography::detail {

void compressSha256Blocks(std::uint32_t state[8], const std::uint8_t* blocks, std::size_t count);
void compressSha256BlocksPortable(std::uint32_t state[8], const std::uint8_t* blocks, std::size_t count);
// False, leaving the state untouched, when the processor lacks the extensions.
bool compressSha256BlocksAccelerated(std::uint32_t state[8], const std::uint8_t* blocks, std::size_t count);

}  // namespace System::Security::Cryptography::detail
