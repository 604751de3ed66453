#include "framework/audio/media/MediaNameHash.h"

#include <functional>

namespace Microsoft::Xna::Framework::Media {

std::int32_t MediaNameHash(const std::string& name)
{
    return static_cast<std::int32_t>(std::hash<std::string>{}(name) & 0x7FFFFFFF);
}

}  // namespace Microsoft::Xna::Framework::Media
