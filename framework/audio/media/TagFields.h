#pragma once

#include "framework/audio/media/AudioTags.h"

#include <string>

namespace VRA::Internal::Media {

// Stores the value under title, artist, album, genre, track or tracknumber
// (any letter case); other keys are ignored.
void ApplyFieldIfKnown(AudioTags& tags, const std::string& key, const std::string& value);

}  // namespace VRA::Internal::Media
