#include "framework/audio/media/Album.h"

#include "framework/audio/media/Artist.h"
#include "framework/audio/media/AudioTagParser.h"
#include "framework/audio/media/MediaDisposal.h"
#include "framework/audio/media/MediaNameHash.h"
#include "framework/audio/media/ThumbnailGenerator.h"
#include "runtime/FileStream.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"

#include <utility>
#include <vector>

namespace Microsoft::Xna::Framework::Media {

namespace {

std::unique_ptr<System::IO::Stream> streamOverCopy(const std::vector<std::uint8_t>& bytes)
{
    return std::make_unique<System::IO::MemoryStream>(bytes.data(), static_cast<int>(bytes.size()), true);
}

[[noreturn]] void throwNoAlbumArt()
{
    throw System::InvalidOperationException("This album has no album art.");
}

}  // namespace

Album::Album(std::string name, Artist* artist, Genre* genre, System::TimeSpan duration, std::string albumArtPath,
             SongCollection* songs)
    : name_(std::move(name)),
      artist_(artist),
      genre_(genre),
      duration_(duration),
      albumArtPath_(std::move(albumArtPath)),
      songs_(songs)
{
}

std::string Album::getNameProperty() const
{
    throwIfDisposed();
    return name_;
}

Artist* Album::getArtistProperty() const
{
    throwIfDisposed();
    return artist_;
}

Genre* Album::getGenreProperty() const
{
    throwIfDisposed();
    return genre_;
}

System::TimeSpan Album::getDurationProperty() const
{
    throwIfDisposed();
    return duration_;
}

SongCollection* Album::getSongsProperty() const
{
    throwIfDisposed();
    return songs_;
}

bool Album::getHasArtProperty() const
{
    throwIfDisposed();
    return !albumArtPath_.empty() || !embeddedArtSourcePath_.empty();
}

std::unique_ptr<System::IO::Stream> Album::GetAlbumArt() const
{
    throwIfDisposed();
    if (!albumArtPath_.empty()) {
        return std::make_unique<System::IO::FileStream>(albumArtPath_);
    }
    return embeddedArt();
}

std::unique_ptr<System::IO::Stream> Album::GetThumbnail() const
{
    throwIfDisposed();
    if (!albumArtPath_.empty()) {
        std::vector<std::uint8_t> png;
        if (VRA::Internal::Media::ThumbnailGenerator::CreatePngThumbnail(albumArtPath_, png)) {
            return streamOverCopy(png);
        }
        return std::make_unique<System::IO::FileStream>(albumArtPath_);
    }
    return embeddedArt();
}

std::unique_ptr<System::IO::Stream> Album::embeddedArt() const
{
    std::vector<std::uint8_t> picture;
    if (embeddedArtSourcePath_.empty() ||
        !VRA::Internal::Media::AudioTagParser::ExtractEmbeddedArt(embeddedArtSourcePath_, picture) ||
        picture.empty()) {
        throwNoAlbumArt();
    }
    return streamOverCopy(picture);
}

std::string Album::ToString() const
{
    return getNameProperty();
}

bool Album::Equals(const System::Object* other) const
{
    throwIfDisposed();
    return Equals(dynamic_cast<const Album*>(other));
}

bool Album::Equals(const Album* other) const
{
    throwIfDisposed();
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    return !other->isDisposed_ && sameNameAndArtist(*other);
}

// Artist names are compared even for a disposed artist.
bool Album::sameNameAndArtist(const Album& other) const
{
    if (name_ != other.name_) {
        return false;
    }
    if (artist_ == other.artist_) {
        return true;
    }
    if (artist_ == nullptr || other.artist_ == nullptr) {
        return false;
    }
    return artist_->name_ == other.artist_->name_;
}

std::int32_t Album::GetHashCode() const
{
    throwIfDisposed();
    return MediaNameHash(name_);
}

const std::string& Album::GetTypeName() const
{
    static const std::string typeName = "Microsoft.Xna.Framework.Media.Album";
    return typeName;
}

void Album::Dispose()
{
    isDisposed_ = true;
}

void Album::throwIfDisposed() const
{
    ThrowIfMediaObjectDisposed(isDisposed_, "Album");
}

bool operator==(const Album& a, const Album& b)
{
    if (&a == &b) {
        return true;
    }
    a.throwIfDisposed();
    return !b.isDisposed_ && a.sameNameAndArtist(b);
}

bool operator!=(const Album& a, const Album& b)
{
    return !(a == b);
}

}  // namespace Microsoft::Xna::Framework::Media
