#pragma once

#include "runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Media {

class Song;

// The media player's own songs, with the one playing.
class MediaQueue : public System::Object {
public:
    MediaQueue() = default;

    // Null when the active index names no song.
    Song* getActiveSongProperty() const;
    std::int32_t getActiveSongIndexProperty() const { return activeSongIndex_; }
    // Clamped to the queue: -1 only when the queue is empty.
    void setActiveSongIndexProperty(std::int32_t index);
    std::int32_t getCountProperty() const;
    Song* operator[](int index) const;

    void Add(std::unique_ptr<Song> song);
    void Clear();
    // Empties the queue like Clear but hands the songs to the caller.
    std::vector<std::unique_ptr<Song>> TakeAll();

    const std::string& GetTypeName() const override;

private:
    std::vector<std::unique_ptr<Song>> songs_;
    std::int32_t activeSongIndex_ = -1;
};

}  // namespace Microsoft::Xna::Framework::Media
