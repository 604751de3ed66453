#include "framework/audio/mixer/Mp3Decoder.h"

#include "framework/audio/mixer/DecoderLimits.h"
#include "framework/audio/mixer/MixError.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/types.h>

namespace VRA::Audio::Mix {

namespace {

ssize_t Mp3MemoryRead(void* handle, void* buffer, size_t count)
{
    auto* reader = static_cast<Mp3Decoder::MemoryReader*>(handle);
    const std::size_t available = reader->image.size() - reader->position;
    const std::size_t taken = std::min(count, available);
    std::memcpy(buffer, reader->image.data() + reader->position, taken);
    reader->position += taken;
    return static_cast<ssize_t>(taken);
}

off_t Mp3MemorySeek(void* handle, off_t offset, int whence)
{
    auto* reader = static_cast<Mp3Decoder::MemoryReader*>(handle);
    off_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<off_t>(reader->position);
    } else if (whence == SEEK_END) {
        base = static_cast<off_t>(reader->image.size());
    } else if (whence != SEEK_SET) {
        return -1;
    }
    const off_t target = base + offset;
    if (target < 0 || static_cast<std::size_t>(target) > reader->image.size()) {
        return -1;
    }
    reader->position = static_cast<std::size_t>(target);
    return target;
}

void EnsureMpg123Initialised()
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

Mp3Decoder::Mp3Decoder(std::span<const std::byte> image)
{
    reader_.image = image;
}

std::unique_ptr<AudioDecoder> Mp3Decoder::Open(std::span<const std::byte> image)
{
    EnsureMpg123Initialised();
    std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder(image));
    int error = MPG123_OK;
    decoder->handle_ = mpg123_new(nullptr, &error);
    if (decoder->handle_ == nullptr) {
        MixError::Set(std::string("MP3: ") + mpg123_plain_strerror(error));
        return nullptr;
    }
    mpg123_handle* handle = decoder->handle_;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(handle);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    if (mpg123_replace_reader_handle(handle, Mp3MemoryRead, Mp3MemorySeek, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle, &decoder->reader_) != MPG123_OK) {
        MixError::Set(std::string("MP3: ") + mpg123_strerror(handle));
        return nullptr;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) {
        MixError::Set(std::string("MP3: ") + mpg123_strerror(handle));
        return nullptr;
    }
    if (!IsAcceptedDecodedFormat(channels, rate) || encoding != MPG123_ENC_FLOAT_32) {
        MixError::Set("MP3: unsupported output format");
        return nullptr;
    }
    // The format stays fixed from here on.
    mpg123_format_none(handle);
    mpg123_format(handle, rate, channels, MPG123_ENC_FLOAT_32);
    decoder->channels_ = channels;
    decoder->rate_ = static_cast<int>(rate);
    if (mpg123_scan(handle) == MPG123_OK) {
        const off_t length = mpg123_length(handle);
        decoder->frameCount_ = length >= 0 ? static_cast<std::int64_t>(length) : -1;
    }
    return decoder;
}

Mp3Decoder::~Mp3Decoder()
{
    if (handle_ != nullptr) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

std::size_t Mp3Decoder::ReadFrames(std::span<float> out)
{
    const std::size_t frameBytes = static_cast<std::size_t>(channels_) * sizeof(float);
    const std::size_t wanted = out.size() / static_cast<std::size_t>(channels_);
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    std::size_t filled = 0;
    while (!ended_ && filled < wanted * frameBytes) {
        std::size_t done = 0;
        const int result = mpg123_read(handle_, bytes + filled, wanted * frameBytes - filled, &done);
        filled += done;
        // Nothing decoded and no format change to report: no more will come.
        if (result == MPG123_DONE || (done == 0 && result != MPG123_NEW_FORMAT)) {
            ended_ = true;
        }
    }
    return filled / frameBytes;
}

bool Mp3Decoder::SeekFrame(std::int64_t frame)
{
    if (frame < 0) {
        return MixError::Set("MP3: cannot seek before the start");
    }
    if (mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) < 0) {
        return MixError::Set(std::string("MP3: ") + mpg123_strerror(handle_));
    }
    ended_ = false;
    return true;
}

}  // namespace VRA::Audio::Mix
