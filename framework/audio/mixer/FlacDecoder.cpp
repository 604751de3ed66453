#include "framework/audio/mixer/FlacDecoder.h"

#include "framework/audio/mixer/DecoderLimits.h"
#include "framework/audio/mixer/MixError.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <cstring>

namespace VRA::Audio::Mix {

namespace {

using FlacState = FlacDecoder::State;

// FLAC allows blocks of up to 65535 frames.
constexpr std::size_t kLargestFlacBlock = 65535;

FLAC__StreamDecoderReadStatus FlacRead(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes, void* data)
{
    auto* state = static_cast<FlacState*>(data);
    const std::size_t available = state->image.size() - state->position;
    if (available == 0) {
        *bytes = 0;
        return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
    }
    const std::size_t taken = std::min(*bytes, available);
    std::memcpy(buffer, state->image.data() + state->position, taken);
    state->position += taken;
    *bytes = taken;
    return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__StreamDecoderSeekStatus FlacSeek(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* data)
{
    auto* state = static_cast<FlacState*>(data);
    if (offset > state->image.size()) {
        return FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
    }
    state->position = static_cast<std::size_t>(offset);
    return FLAC__STREAM_DECODER_SEEK_STATUS_OK;
}

FLAC__StreamDecoderTellStatus FlacTell(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* data)
{
    *offset = static_cast<const FlacState*>(data)->position;
    return FLAC__STREAM_DECODER_TELL_STATUS_OK;
}

FLAC__StreamDecoderLengthStatus FlacLength(const FLAC__StreamDecoder*, FLAC__uint64* length, void* data)
{
    *length = static_cast<const FlacState*>(data)->image.size();
    return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
}

FLAC__bool FlacEof(const FLAC__StreamDecoder*, void* data)
{
    const auto* state = static_cast<const FlacState*>(data);
    return state->position >= state->image.size();
}

FLAC__StreamDecoderWriteStatus FlacWrite(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                         const FLAC__int32* const buffer[], void* data)
{
    auto* state = static_cast<FlacState*>(data);
    const std::size_t channels = static_cast<std::size_t>(state->channels);
    if (frame->header.channels != channels || frame->header.bits_per_sample == 0 ||
        frame->header.blocksize > kLargestFlacBlock) {
        state->failed = true;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    const float scale = 1.0f / static_cast<float>(1u << (frame->header.bits_per_sample - 1));
    // Unread frames stay in front; the buffer was sized for the largest block.
    state->pending.erase(state->pending.begin(),
                         state->pending.begin() + static_cast<std::ptrdiff_t>(state->pendingRead));
    state->pendingRead = 0;
    for (unsigned i = 0; i < frame->header.blocksize; ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            state->pending.push_back(static_cast<float>(buffer[c][i]) * scale);
        }
    }
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void FlacMetadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* data)
{
    if (metadata->type != FLAC__METADATA_TYPE_STREAMINFO) {
        return;
    }
    auto* state = static_cast<FlacState*>(data);
    const auto& info = metadata->data.stream_info;
    state->channels = static_cast<int>(info.channels);
    state->rate = static_cast<int>(info.sample_rate);
    state->bitsPerSample = static_cast<int>(info.bits_per_sample);
    state->frameCount = info.total_samples > 0 ? static_cast<std::int64_t>(info.total_samples) : -1;
    state->maxBlockFrames = info.max_blocksize;
}

void FlacError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data)
{
    static_cast<FlacState*>(data)->failed = true;
}

}  // namespace

std::unique_ptr<AudioDecoder> FlacDecoder::Open(std::span<const std::byte> image)
{
    std::unique_ptr<FlacDecoder> decoder(new FlacDecoder);
    decoder->state_.image = image;
    decoder->decoder_ = FLAC__stream_decoder_new();
    if (decoder->decoder_ == nullptr) {
        MixError::Set("FLAC: out of memory");
        return nullptr;
    }
    if (FLAC__stream_decoder_init_stream(decoder->decoder_, FlacRead, FlacSeek, FlacTell, FlacLength, FlacEof,
                                         FlacWrite, FlacMetadata, FlacError,
                                         &decoder->state_) != FLAC__STREAM_DECODER_INIT_STATUS_OK ||
        !FLAC__stream_decoder_process_until_end_of_metadata(decoder->decoder_)) {
        MixError::Set("FLAC: cannot read the stream header");
        return nullptr;
    }
    const State& state = decoder->state_;
    if (!IsAcceptedDecodedFormat(state.channels, state.rate) || state.bitsPerSample < 4 || state.bitsPerSample > 32) {
        MixError::Set("FLAC: unsupported channel count, sample rate or sample size");
        return nullptr;
    }
    decoder->state_.failed = false;
    decoder->state_.pending.reserve(2 * kLargestFlacBlock * static_cast<std::size_t>(state.channels));
    decoder->channels_ = state.channels;
    decoder->rate_ = state.rate;
    decoder->frameCount_ = state.frameCount;
    return decoder;
}

FlacDecoder::~FlacDecoder()
{
    if (decoder_ != nullptr) {
        FLAC__stream_decoder_delete(decoder_);
    }
}

std::size_t FlacDecoder::ReadFrames(std::span<float> out)
{
    const std::size_t channels = static_cast<std::size_t>(channels_);
    const std::size_t wanted = out.size() / channels;
    std::size_t done = 0;
    while (done < wanted) {
        const std::size_t availableFrames = (state_.pending.size() - state_.pendingRead) / channels;
        if (availableFrames > 0) {
            const std::size_t taken = std::min(availableFrames, wanted - done);
            std::copy_n(state_.pending.begin() + static_cast<std::ptrdiff_t>(state_.pendingRead), taken * channels,
                        out.begin() + static_cast<std::ptrdiff_t>(done * channels));
            state_.pendingRead += taken * channels;
            done += taken;
            continue;
        }
        if (state_.failed ||
            FLAC__stream_decoder_get_state(decoder_) == FLAC__STREAM_DECODER_END_OF_STREAM ||
            !FLAC__stream_decoder_process_single(decoder_)) {
            break;
        }
        if (state_.pending.size() == state_.pendingRead &&
            FLAC__stream_decoder_get_state(decoder_) == FLAC__STREAM_DECODER_END_OF_STREAM) {
            break;
        }
    }
    return done;
}

bool FlacDecoder::SeekFrame(std::int64_t frame)
{
    if (frame < 0) {
        return MixError::Set("FLAC: cannot seek before the start");
    }
    state_.pending.clear();
    state_.pendingRead = 0;
    state_.failed = false;
    if (frameCount_ >= 0 && frame >= frameCount_) {
        // Nothing lies there; the next read reports the end.
        state_.failed = true;
        return true;
    }
    if (!FLAC__stream_decoder_seek_absolute(decoder_, static_cast<FLAC__uint64>(frame))) {
        FLAC__stream_decoder_flush(decoder_);
        return MixError::Set("FLAC: seek failed");
    }
    return true;
}

}  // namespace VRA::Audio::Mix
