#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Media {

// The folder relative media names resolve against: the published title path
// (even an empty one), else the platform's base path, else the current folder.
std::string MediaResolutionBase();

}  // namespace Microsoft::Xna::Framework::Media
