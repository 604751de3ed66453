#pragma once

#include "framework/audio/media/VideoSoundtrackType.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}

namespace Microsoft::Xna::Framework::Media {

// A video's stored description. This build has no decoder, so a video can
// only be made from metadata; opening a file refuses.
class Video : public System::Object {
public:
    Video(std::string fileName, Graphics::GraphicsDevice* device, std::int32_t durationMilliseconds,
        std::int32_t width, std::int32_t height, float framesPerSecond, VideoSoundtrackType soundtrackType);
    // FileNotFoundException for a missing file, NotSupportedException otherwise.
    Video(std::string fileName, Graphics::GraphicsDevice* device);

    // A local file URI or a path, relative ones resolved against the title folder.
    static std::unique_ptr<Video> FromUriEXT(const std::string& uriString, Graphics::GraphicsDevice* device);

    std::int32_t getWidthProperty() const noexcept { return width_; }
    std::int32_t getHeightProperty() const noexcept { return height_; }
    float getFramesPerSecondProperty() const noexcept { return framesPerSecond_; }
    VideoSoundtrackType getVideoSoundtrackTypeProperty() const noexcept { return soundtrackType_; }
    System::TimeSpan getDurationProperty() const noexcept { return duration_; }
    const std::string& getFileNameProperty() const noexcept { return fileName_; }
    Graphics::GraphicsDevice* getGraphicsDeviceProperty() const noexcept { return device_; }
    void setDurationProperty(System::TimeSpan duration) noexcept { duration_ = duration; }

    std::int32_t getAudioTrackEXT() const noexcept { return audioTrack_; }
    std::int32_t getVideoTrackEXT() const noexcept { return videoTrack_; }
    void SetAudioTrackEXT(std::int32_t track) noexcept { audioTrack_ = track; }
    void SetVideoTrackEXT(std::int32_t track) noexcept { videoTrack_ = track; }

    const std::string& GetTypeName() const override;

private:
    std::string fileName_;
    Graphics::GraphicsDevice* device_ = nullptr;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    float framesPerSecond_ = 0.0f;
    VideoSoundtrackType soundtrackType_ = VideoSoundtrackType::Music;
    System::TimeSpan duration_;
    std::int32_t audioTrack_ = -1;
    std::int32_t videoTrack_ = -1;
};

}  // namespace Microsoft::Xna::Framework::Media
