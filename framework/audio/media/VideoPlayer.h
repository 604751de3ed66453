#pragma once

#include "framework/audio/media/MediaState.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {
class Texture2D;
}

namespace Microsoft::Xna::Framework::Media {

class Video;

// Plays videos when a decoder exists. This build has none: Play refuses and
// the player stays Stopped, keeping only its settings.
class VideoPlayer : public System::Object, public System::IDisposable {
public:
    VideoPlayer() = default;
    ~VideoPlayer() override;
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    bool getIsDisposedProperty() const noexcept { return disposed_; }
    bool getIsLoopedProperty() const noexcept { return looped_; }
    bool getIsMutedProperty() const noexcept { return muted_; }
    Video* getVideoProperty() const noexcept { return nullptr; }
    float getVolumeProperty() const noexcept { return volume_; }

    MediaState getStateProperty() const;
    System::TimeSpan getPlayPositionProperty() const;
    void setIsLoopedProperty(bool looped);
    void setIsMutedProperty(bool muted);
    // ArgumentOutOfRangeException outside 0 to 1.
    void setVolumeProperty(float volume);

    void Play(Video* video);
    void Stop();
    void Pause();
    void Resume();
    // InvalidOperationException: no video is ever open.
    Graphics::Texture2D* GetTexture();
    void SetAudioTrackEXT(std::int32_t track);
    void SetVideoTrackEXT(std::int32_t track);

    void Dispose() override;
    const std::string& GetTypeName() const override;

private:
    void ThrowIfDisposed() const;

    bool disposed_ = false;
    bool looped_ = false;
    bool muted_ = false;
    MediaState state_ = MediaState::Stopped;
    float volume_ = 1.0f;
    std::int32_t audioTrack_ = -1;
    std::int32_t videoTrack_ = -1;
    double elapsedSeconds_ = 0.0;
};

}  // namespace Microsoft::Xna::Framework::Media
