#pragma once

#include "framework/audio/media/NamedMediaGroup.h"

namespace Microsoft::Xna::Framework::Media {

// A genre of the media library.
class Genre : public NamedMediaGroup<Genre> {
public:
    static constexpr const char* kKindName = "Genre";

    Genre(std::string name, AlbumCollection* albums, SongCollection* songs)
        : NamedMediaGroup(std::move(name), albums, songs)
    {
    }
};

}  // namespace Microsoft::Xna::Framework::Media
