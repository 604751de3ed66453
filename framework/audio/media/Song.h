#pragma once

#include "framework/platform/ContentOwnedResource.h"
#include "framework/platform/ContentOwnershipLink.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>

namespace System {
class Uri;
}

namespace Microsoft::Xna::Framework::Media {

class Album;
class AlbumCollection;
class Artist;
class Genre;

// A named reference to a music file. It holds no audio: the media player
// loads the file when it plays the song.
class Song : public System::Object, public System::IDisposable, public VRA::Internal::ContentOwnedResource {
public:
    // FileNotFoundException when no file exists at path.
    Song(std::string path, std::string name);
    Song(std::string path, std::string name, std::int32_t durationMilliseconds);
    // A copy belongs to the same content group as its source.
    Song(const Song& other);
    Song& operator=(const Song& other);
    ~Song() override;

    // A song of a local file URI or a path; relative paths are resolved
    // against the title folder. Tags are not read.
    static std::unique_ptr<Song> FromUri(const std::string& name, const std::string& uri);
    static std::unique_ptr<Song> FromUri(const std::string& name, const System::Uri& uri);

    std::string getNameProperty() const;
    System::TimeSpan getDurationProperty() const;
    bool getIsRatedProperty() const;
    std::int32_t getPlayCountProperty() const;
    std::int32_t getRatingProperty() const;
    std::int32_t getTrackNumberProperty() const;
    bool getIsProtectedProperty() const;
    // The shared empty album, artist or genre when the song has none.
    Album* getAlbumProperty() const;
    Artist* getArtistProperty() const;
    Genre* getGenreProperty() const;

    void setDurationProperty(System::TimeSpan duration) { duration_ = duration; }
    void setPlayCountProperty(std::int32_t playCount) { playCount_ = playCount; }
    bool getIsDisposedProperty() const { return isDisposed_; }
    const std::string& getHandle() const { return handle_; }

    std::string ToString() const override;
    // Songs of the same file are equal, whatever their names.
    bool Equals(const System::Object* other) const override;
    bool Equals(const Song* other) const;
    std::int32_t GetHashCode() const override;
    const std::string& GetTypeName() const override;
    // Disposing a song that content loaded disposes every copy of it.
    void Dispose() override;
    std::shared_ptr<System::IDisposable> GetContentDisposalRecord() const override;

    friend bool operator==(const Song& a, const Song& b);
    friend bool operator!=(const Song& a, const Song& b);

    static AlbumCollection* EmptyAlbumsInternal();
    static Artist* EmptyArtistInternal();
    static Genre* EmptyGenreInternal();
    static Album* EmptyAlbumInternal();

private:
    friend class MediaPlayer;

    void throwIfDisposed() const;
    bool libraryAlive() const;

    Album* album_ = nullptr;
    Artist* artist_ = nullptr;
    Genre* genre_ = nullptr;
    // The three pointers above are valid only while this owner lives.
    std::weak_ptr<const void> libraryOwner_;
    std::int32_t trackNumber_ = 0;
    std::int32_t rating_ = 0;
    bool isRated_ = false;
    std::string name_;
    System::TimeSpan duration_ = System::TimeSpan::Zero;
    std::int32_t playCount_ = 0;
    bool isDisposed_ = false;
    std::string handle_;
    mutable VRA::Internal::ContentOwnershipLink link_{this};
};

}  // namespace Microsoft::Xna::Framework::Media
