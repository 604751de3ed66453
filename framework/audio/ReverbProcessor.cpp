#include "framework/audio/ReverbProcessor.h"

#include <FAPO.h>
#include <FAudio.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace VRA::Internal::Audio {

struct ReverbFapoRelease {
    void operator()(FAPO* fapo) const
    {
        fapo->UnlockForProcess(fapo);
        fapo->Release(fapo);
    }
};
using ReverbFapoHandle = std::unique_ptr<FAPO, ReverbFapoRelease>;

namespace {

// The most frames the reverb is locked for; longer blocks run in pieces.
constexpr std::uint32_t kReverbMaxFrames = 1024;

FAudioWaveFormatEx MonoFloatFormat(int sampleRate)
{
    FAudioWaveFormatEx format{};
    format.wFormatTag = FAUDIO_FORMAT_IEEE_FLOAT;
    format.nChannels = 1;
    format.nSamplesPerSec = static_cast<std::uint32_t>(sampleRate);
    format.wBitsPerSample = 32;
    format.nBlockAlign = 4;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return format;
}

ReverbFapoHandle CreateLockedReverb(int sampleRate)
{
    FAPO* created = nullptr;
    if (FAudioCreateReverb(&created, 0) != 0 || created == nullptr) {
        throw std::bad_alloc();
    }
    const FAudioWaveFormatEx format = MonoFloatFormat(sampleRate);
    const FAPOLockForProcessBufferParameters input{&format, kReverbMaxFrames};
    const FAPOLockForProcessBufferParameters output{&format, kReverbMaxFrames};
    // The reverb runs at fewer rates than a mixer may; a bus that cannot run
    // is refused rather than left silent.
    if (created->LockForProcess(created, 1, &input, 1, &output) != 0) {
        created->Release(created);
        throw std::runtime_error("XACT: unsupported reverb rate");
    }
    return ReverbFapoHandle(created);
}

}  // namespace

struct ReverbProcessor::Impl {
    ReverbFapoHandle reverb;
    ReverbParameters parameters;
};

ReverbProcessor::ReverbProcessor(int sampleRate, const ReverbParameters& parameters)
{
    FAudioFXReverbParameters mapped = MapReverbParameters(parameters);
    if (sampleRate < MinSampleRate || sampleRate > MaxSampleRate) {
        throw std::runtime_error("XACT: unsupported reverb rate");
    }
    impl_ = std::make_unique<Impl>(Impl{CreateLockedReverb(sampleRate), parameters});
    impl_->reverb->SetParameters(impl_->reverb.get(), &mapped, sizeof(mapped));
}

ReverbProcessor::~ReverbProcessor() = default;

void ReverbProcessor::Update(const ReverbParameters& parameters)
{
    if (parameters == impl_->parameters) {
        return;
    }
    FAudioFXReverbParameters mapped = MapReverbParameters(parameters);
    impl_->reverb->SetParameters(impl_->reverb.get(), &mapped, sizeof(mapped));
    impl_->parameters = parameters;
}

void ReverbProcessor::Process(float* input, float* output, std::size_t frames)
{
    FAPO* reverb = impl_->reverb.get();
    while (frames > 0) {
        const auto piece = static_cast<std::uint32_t>(std::min<std::size_t>(frames, kReverbMaxFrames));
        const FAPOProcessBufferParameters in{input, FAPO_BUFFER_VALID, piece};
        FAPOProcessBufferParameters out{output, FAPO_BUFFER_VALID, piece};
        reverb->Process(reverb, 1, &in, 1, &out, 1);
        if (out.BufferFlags == FAPO_BUFFER_SILENT) {
            std::fill_n(output, piece, 0.0f);
        }
        input += piece;
        output += piece;
        frames -= piece;
    }
}

}  // namespace VRA::Internal::Audio
