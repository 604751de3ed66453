#include "framework/audio/media/AlbumCollection.h"

#include "framework/audio/media/MediaDisposal.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Media {

AlbumCollection::AlbumCollection(std::vector<Album*> albums) : albums_(std::move(albums)) {}

std::int32_t AlbumCollection::getCountProperty() const
{
    throwIfDisposed();
    return static_cast<std::int32_t>(albums_.size());
}

Album* AlbumCollection::operator[](int index) const
{
    throwIfDisposed();
    if (index < 0 || static_cast<std::size_t>(index) >= albums_.size()) {
        throw System::ArgumentOutOfRangeException("index");
    }
    return albums_[static_cast<std::size_t>(index)];
}

std::vector<Album*>::iterator AlbumCollection::begin()
{
    throwIfDisposed();
    return albums_.begin();
}

std::vector<Album*>::iterator AlbumCollection::end()
{
    throwIfDisposed();
    return albums_.end();
}

std::vector<Album*>::const_iterator AlbumCollection::begin() const
{
    throwIfDisposed();
    return albums_.begin();
}

std::vector<Album*>::const_iterator AlbumCollection::end() const
{
    throwIfDisposed();
    return albums_.end();
}

const std::string& AlbumCollection::GetTypeName() const
{
    static const std::string typeName = "Microsoft.Xna.Framework.Media.AlbumCollection";
    return typeName;
}

void AlbumCollection::Dispose()
{
    albums_.clear();
    isDisposed_ = true;
}

void AlbumCollection::throwIfDisposed() const
{
    ThrowIfMediaObjectDisposed(isDisposed_, "AlbumCollection");
}

}  // namespace Microsoft::Xna::Framework::Media
