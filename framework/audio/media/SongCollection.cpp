#include "framework/audio/media/SongCollection.h"

#include "framework/audio/media/MediaDisposal.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Media {

SongCollection::SongCollection(std::vector<Song*> songs) : songs_(std::move(songs)) {}

std::int32_t SongCollection::getCountProperty() const
{
    throwIfDisposed();
    return static_cast<std::int32_t>(songs_.size());
}

Song* SongCollection::operator[](int index) const
{
    throwIfDisposed();
    if (index < 0 || static_cast<std::size_t>(index) >= songs_.size()) {
        throw System::ArgumentOutOfRangeException("index");
    }
    return songs_[static_cast<std::size_t>(index)];
}

std::vector<Song*>::iterator SongCollection::begin()
{
    throwIfDisposed();
    return songs_.begin();
}

std::vector<Song*>::iterator SongCollection::end()
{
    throwIfDisposed();
    return songs_.end();
}

std::vector<Song*>::const_iterator SongCollection::begin() const
{
    throwIfDisposed();
    return songs_.begin();
}

std::vector<Song*>::const_iterator SongCollection::end() const
{
    throwIfDisposed();
    return songs_.end();
}

const std::string& SongCollection::GetTypeName() const
{
    static const std::string typeName = "Microsoft.Xna.Framework.Media.SongCollection";
    return typeName;
}

void SongCollection::Dispose()
{
    songs_.clear();
    isDisposed_ = true;
}

void SongCollection::throwIfDisposed() const
{
    ThrowIfMediaObjectDisposed(isDisposed_, "SongCollection");
}

}  // namespace Microsoft::Xna::Framework::Media
