#include "framework/audio/media/MediaQueue.h"

#include "framework/audio/media/Song.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <utility>

namespace Microsoft::Xna::Framework::Media {

Song* MediaQueue::getActiveSongProperty() const
{
    if (activeSongIndex_ < 0 || activeSongIndex_ >= getCountProperty()) {
        return nullptr;
    }
    return songs_[static_cast<std::size_t>(activeSongIndex_)].get();
}

void MediaQueue::setActiveSongIndexProperty(std::int32_t index)
{
    activeSongIndex_ = std::min(std::max(index, 0), getCountProperty() - 1);
}

std::int32_t MediaQueue::getCountProperty() const
{
    return static_cast<std::int32_t>(songs_.size());
}

Song* MediaQueue::operator[](int index) const
{
    if (index < 0 || index >= getCountProperty()) {
        throw System::ArgumentOutOfRangeException("index");
    }
    return songs_[static_cast<std::size_t>(index)].get();
}

void MediaQueue::Add(std::unique_ptr<Song> song)
{
    songs_.push_back(std::move(song));
}

void MediaQueue::Clear()
{
    songs_.clear();
    activeSongIndex_ = -1;
}

std::vector<std::unique_ptr<Song>> MediaQueue::TakeAll()
{
    std::vector<std::unique_ptr<Song>> taken = std::move(songs_);
    songs_.clear();
    activeSongIndex_ = -1;
    return taken;
}

const std::string& MediaQueue::GetTypeName() const
{
    static const std::string typeName = "Microsoft.Xna.Framework.Media.MediaQueue";
    return typeName;
}

}  // namespace Microsoft::Xna::Framework::Media
