#pragma once

#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/Stream.h"
#include "runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Media {

class Artist;
class Genre;
class SongCollection;

// An album of the media library. Fixed at construction; it owns none of the
// objects it points to, and disposal only makes it unusable.
class Album : public System::Object, public System::IDisposable {
public:
    Album(std::string name, Artist* artist, Genre* genre, System::TimeSpan duration, std::string albumArtPath,
          SongCollection* songs);

    std::string getNameProperty() const;
    Artist* getArtistProperty() const;
    Genre* getGenreProperty() const;
    System::TimeSpan getDurationProperty() const;
    SongCollection* getSongsProperty() const;
    // Whether a picture is named, without opening it.
    bool getHasArtProperty() const;
    bool getIsDisposedProperty() const { return isDisposed_; }

    // The picture at full size. InvalidOperationException when there is none.
    std::unique_ptr<System::IO::Stream> GetAlbumArt() const;
    // A PNG of at most 128 pixels a side, or the picture itself when it already fits.
    std::unique_ptr<System::IO::Stream> GetThumbnail() const;

    std::string ToString() const override;
    bool Equals(const System::Object* other) const override;
    bool Equals(const Album* other) const;
    std::int32_t GetHashCode() const override;
    const std::string& GetTypeName() const override;
    void Dispose() override;

    friend bool operator==(const Album& a, const Album& b);
    friend bool operator!=(const Album& a, const Album& b);

private:
    void throwIfDisposed() const;
    bool sameNameAndArtist(const Album& other) const;
    std::unique_ptr<System::IO::Stream> embeddedArt() const;

    std::string name_;
    Artist* artist_;
    Genre* genre_;
    System::TimeSpan duration_;
    std::string albumArtPath_;
    std::string embeddedArtSourcePath_;
    SongCollection* songs_;
    bool isDisposed_ = false;
};

}  // namespace Microsoft::Xna::Framework::Media
