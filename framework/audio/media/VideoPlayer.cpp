#include "framework/audio/media/VideoPlayer.h"

#include "framework/audio/media/VideoDecoderAvailability.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Media {

VideoPlayer::~VideoPlayer()
{
    if (!disposed_) {
        Dispose();
    }
}

void VideoPlayer::ThrowIfDisposed() const
{
    if (disposed_) {
        throw System::ObjectDisposedException("VideoPlayer");
    }
}

MediaState VideoPlayer::getStateProperty() const
{
    ThrowIfDisposed();
    return state_;
}

System::TimeSpan VideoPlayer::getPlayPositionProperty() const
{
    ThrowIfDisposed();
    return System::TimeSpan::Zero;
}

void VideoPlayer::setIsLoopedProperty(bool looped)
{
    ThrowIfDisposed();
    looped_ = looped;
}

void VideoPlayer::setIsMutedProperty(bool muted)
{
    ThrowIfDisposed();
    muted_ = muted;
}

void VideoPlayer::setVolumeProperty(float volume)
{
    ThrowIfDisposed();
    if (volume < 0.0f || volume > 1.0f) {
        throw System::ArgumentOutOfRangeException("value");
    }
    volume_ = volume;
}

void VideoPlayer::Play(Video* video)
{
    ThrowIfDisposed();
    if (video == nullptr) {
        throw System::ArgumentNullException("video");
    }
    VRA::Internal::Media::RequireVideoDecoderAvailable();
}

void VideoPlayer::Stop()
{
    ThrowIfDisposed();
    state_ = MediaState::Stopped;
    elapsedSeconds_ = 0.0;
}

void VideoPlayer::Pause()
{
    ThrowIfDisposed();
    if (state_ == MediaState::Playing) {
        state_ = MediaState::Paused;
    }
}

void VideoPlayer::Resume()
{
    ThrowIfDisposed();
    if (state_ == MediaState::Paused) {
        state_ = MediaState::Playing;
    }
}

Graphics::Texture2D* VideoPlayer::GetTexture()
{
    ThrowIfDisposed();
    throw System::InvalidOperationException();
}

void VideoPlayer::SetAudioTrackEXT(std::int32_t track)
{
    ThrowIfDisposed();
    audioTrack_ = track;
}

void VideoPlayer::SetVideoTrackEXT(std::int32_t track)
{
    ThrowIfDisposed();
    videoTrack_ = track;
}

void VideoPlayer::Dispose()
{
    if (disposed_) {
        return;
    }
    disposed_ = true;
    state_ = MediaState::Stopped;
    elapsedSeconds_ = 0.0;
}

const std::string& VideoPlayer::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Media.VideoPlayer";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Media
