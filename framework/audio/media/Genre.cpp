#include "framework/audio/media/Genre.h"

#include "framework/audio/media/MediaDisposal.h"
#include "framework/audio/media/MediaNameHash.h"

#include <utility>

namespace Microsoft::Xna::Framework::Media {

Genre::Genre(std::string name, AlbumCollection* albums, SongCollection* songs)
    : name_(std::move(name)), albums_(albums), songs_(songs)
{
}

std::string Genre::getNameProperty() const
{
    throwIfDisposed();
    return name_;
}

AlbumCollection* Genre::getAlbumsProperty() const
{
    throwIfDisposed();
    return albums_;
}

SongCollection* Genre::getSongsProperty() const
{
    throwIfDisposed();
    return songs_;
}

std::string Genre::ToString() const
{
    return getNameProperty();
}

bool Genre::Equals(const System::Object* other) const
{
    throwIfDisposed();
    return Equals(dynamic_cast<const Genre*>(other));
}

bool Genre::Equals(const Genre* other) const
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

std::int32_t Genre::GetHashCode() const
{
    throwIfDisposed();
    return MediaNameHash(name_);
}

const std::string& Genre::GetTypeName() const
{
    static const std::string typeName = "Microsoft.Xna.Framework.Media.Genre";
    return typeName;
}

void Genre::Dispose()
{
    isDisposed_ = true;
}

void Genre::throwIfDisposed() const
{
    ThrowIfMediaObjectDisposed(isDisposed_, "Genre");
}

bool operator==(const Genre& a, const Genre& b)
{
    if (&a == &b) {
        return true;
    }
    a.throwIfDisposed();
    return !b.isDisposed_ && a.name_ == b.name_;
}

bool operator!=(const Genre& a, const Genre& b)
{
    return !(a == b);
}

}  // namespace Microsoft::Xna::Framework::Media
