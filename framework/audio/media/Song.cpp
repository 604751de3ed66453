#include "framework/audio/media/Song.h"

#include "framework/audio/media/Album.h"
#include "framework/audio/media/AlbumCollection.h"
#include "framework/audio/media/Artist.h"
#include "framework/audio/media/Genre.h"
#include "framework/audio/media/MediaDisposal.h"
#include "framework/audio/media/SongCollection.h"
#include "framework/audio/media/SongLocation.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/File.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/Uri.h"

#include <functional>
#include <utility>

namespace Microsoft::Xna::Framework::Media {

namespace {

SongCollection* EmptySongs()
{
    static SongCollection songs{std::vector<Song*>{}};
    return &songs;
}

}  // namespace

Song::Song(std::string path, std::string name) : name_(std::move(name)), handle_(std::move(path))
{
    if (!System::IO::File::Exists(handle_)) {
        throw System::IO::FileNotFoundException("Could not find file '" + handle_ + "'.", handle_);
    }
}

Song::Song(std::string path, std::string name, std::int32_t durationMilliseconds)
    : Song(std::move(path), std::move(name))
{
    duration_ = System::TimeSpan::FromMilliseconds(durationMilliseconds);
}

Song::Song(const Song& other)
    : System::Object(other),
      System::IDisposable(other),
      VRA::Internal::ContentOwnedResource(other),
      album_(other.album_),
      artist_(other.artist_),
      genre_(other.genre_),
      libraryOwner_(other.libraryOwner_),
      trackNumber_(other.trackNumber_),
      rating_(other.rating_),
      isRated_(other.isRated_),
      name_(other.name_),
      duration_(other.duration_),
      playCount_(other.playCount_),
      isDisposed_(other.isDisposed_),
      handle_(other.handle_),
      link_(this, other.link_)
{
}

Song& Song::operator=(const Song& other)
{
    if (this == &other) {
        return *this;
    }
    album_ = other.album_;
    artist_ = other.artist_;
    genre_ = other.genre_;
    libraryOwner_ = other.libraryOwner_;
    trackNumber_ = other.trackNumber_;
    rating_ = other.rating_;
    isRated_ = other.isRated_;
    name_ = other.name_;
    duration_ = other.duration_;
    playCount_ = other.playCount_;
    isDisposed_ = other.isDisposed_;
    handle_ = other.handle_;
    link_ = other.link_;
    return *this;
}

// Leaving the group first keeps a destroyed copy from disposing the others.
Song::~Song()
{
    link_.Detach();
    isDisposed_ = true;
}

std::unique_ptr<Song> Song::FromUri(const std::string& name, const std::string& uri)
{
    if (name.empty()) {
        throw System::ArgumentOutOfRangeException("name");
    }
    auto song = std::make_unique<Song>(SongFilePathFromLocation(uri), name);
    song->trackNumber_ = -1;
    song->rating_ = -1;
    return song;
}

std::unique_ptr<Song> Song::FromUri(const std::string& name, const System::Uri& uri)
{
    return FromUri(name, uri.getAbsoluteUriProperty());
}

std::string Song::getNameProperty() const
{
    throwIfDisposed();
    return name_;
}

System::TimeSpan Song::getDurationProperty() const
{
    throwIfDisposed();
    return duration_;
}

bool Song::getIsRatedProperty() const
{
    throwIfDisposed();
    return isRated_;
}

std::int32_t Song::getPlayCountProperty() const
{
    throwIfDisposed();
    return playCount_;
}

std::int32_t Song::getRatingProperty() const
{
    throwIfDisposed();
    return rating_;
}

std::int32_t Song::getTrackNumberProperty() const
{
    throwIfDisposed();
    return trackNumber_;
}

bool Song::getIsProtectedProperty() const
{
    throwIfDisposed();
    return false;
}

Album* Song::getAlbumProperty() const
{
    throwIfDisposed();
    return album_ != nullptr && libraryAlive() ? album_ : EmptyAlbumInternal();
}

Artist* Song::getArtistProperty() const
{
    throwIfDisposed();
    return artist_ != nullptr && libraryAlive() ? artist_ : EmptyArtistInternal();
}

Genre* Song::getGenreProperty() const
{
    throwIfDisposed();
    return genre_ != nullptr && libraryAlive() ? genre_ : EmptyGenreInternal();
}

std::string Song::ToString() const
{
    return getNameProperty();
}

bool Song::Equals(const System::Object* other) const
{
    throwIfDisposed();
    return Equals(dynamic_cast<const Song*>(other));
}

bool Song::Equals(const Song* other) const
{
    throwIfDisposed();
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    return !other->isDisposed_ && other->handle_ == handle_;
}

std::int32_t Song::GetHashCode() const
{
    throwIfDisposed();
    return static_cast<std::int32_t>(std::hash<std::string>{}(handle_) & 0x7FFFFFFF);
}

const std::string& Song::GetTypeName() const
{
    static const std::string typeName = "Microsoft.Xna.Framework.Media.Song";
    return typeName;
}

void Song::Dispose()
{
    if (link_.DisposeRepresentative()) {
        return;
    }
    isDisposed_ = true;
    link_.MarkDisposed();
}

std::shared_ptr<System::IDisposable> Song::GetContentDisposalRecord() const
{
    if (auto record = link_.Record()) {
        return record;
    }
    auto representative = std::make_shared<Song>(*this);
    return link_.Capture(representative, representative->link_);
}

AlbumCollection* Song::EmptyAlbumsInternal()
{
    static AlbumCollection albums{std::vector<Album*>{}};
    return &albums;
}

Artist* Song::EmptyArtistInternal()
{
    static Artist artist{"", EmptyAlbumsInternal(), EmptySongs()};
    return &artist;
}

Genre* Song::EmptyGenreInternal()
{
    static Genre genre{"", EmptyAlbumsInternal(), EmptySongs()};
    return &genre;
}

Album* Song::EmptyAlbumInternal()
{
    static Album album{"", EmptyArtistInternal(), EmptyGenreInternal(), System::TimeSpan::Zero, "", EmptySongs()};
    return &album;
}

void Song::throwIfDisposed() const
{
    ThrowIfMediaObjectDisposed(isDisposed_, "Song");
}

bool Song::libraryAlive() const
{
    return !libraryOwner_.expired();
}

bool operator==(const Song& a, const Song& b)
{
    if (&a == &b) {
        return true;
    }
    a.throwIfDisposed();
    return !b.isDisposed_ && a.handle_ == b.handle_;
}

bool operator!=(const Song& a, const Song& b)
{
    return !(a == b);
}

}  // namespace Microsoft::Xna::Framework::Media
