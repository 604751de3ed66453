#pragma once

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Media {

// The standard string hash cut to 31 bits; albums, artists and genres of one
// name hash alike.
std::int32_t MediaNameHash(const std::string& name);

}  // namespace Microsoft::Xna::Framework::Media
