#include "framework/audio/media/Artist.h"

#include "framework/audio/media/MediaDisposal.h"
#include "framework/audio/media/MediaNameHash.h"

#include <utility>

namespace Microsoft::Xna::Framework::Media {

Artist::Artist(std::string name, AlbumCollection* albums, SongCollection* songs)
    : name_(std::move(name)), albums_(albums), songs_(songs)
{
}

std::string Artist::getNameProperty() const
{
    throwIfDisposed();
    return name_;
}

AlbumCollection* Artist::getAlbumsProperty() const
{
    throwIfDisposed();
    return albums_;
}

SongCollection* Artist::getSongsProperty() const
{
    throwIfDisposed();
    return songs_;
}

std::string Artist::ToString() const
{
    return getNameProperty();
}

bool Artist::Equals(const System::Object* other) const
{
    throwIfDisposed();
    return Equals(dynamic_cast<const Artist*>(other));
}

bool Artist::Equals(const Artist* other) const
{
    throwIfDisposed();
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    return !other->isDisposed_ && other->name_ == name_;
}

std::int32_t Artist::GetHashCode() const
{
    throwIfDisposed();
    return MediaNameHash(name_);
}

const std::string& Artist::GetTypeName() const
{
    static const std::string typeName = "Microsoft.Xna.Framework.Media.Artist";
    return typeName;
}

void Artist::Dispose()
{
    isDisposed_ = true;
}

void Artist::throwIfDisposed() const
{
    ThrowIfMediaObjectDisposed(isDisposed_, "Artist");
}

bool operator==(const Artist& a, const Artist& b)
{
    if (&a == &b) {
        return true;
    }
    a.throwIfDisposed();
    return !b.isDisposed_ && a.name_ == b.name_;
}

bool operator!=(const Artist& a, const Artist& b)
{
    return !(a == b);
}

}  // namespace Microsoft::Xna::Framework::Media
