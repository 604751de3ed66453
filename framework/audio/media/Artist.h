#pragma once

#include "framework/audio/media/NamedMediaGroup.h"

namespace Microsoft::Xna::Framework::Media {

// An artist of the media library.
class Artist : public NamedMediaGroup<Artist> {
public:
    static constexpr const char* kKindName = "Artist";

    Artist(std::string name, AlbumCollection* albums, SongCollection* songs)
        : NamedMediaGroup(std::move(name), albums, songs)
    {
    }

private:
    // Albums compare artist names even after the artist was disposed.
    friend class Album;
};

}  // namespace Microsoft::Xna::Framework::Media
