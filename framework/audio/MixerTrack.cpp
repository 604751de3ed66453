#include "framework/audio/MixerTrack.h"

#include "framework/audio/MixerCallbackScope.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerTrackContext.h"
#include "framework/audio/ReverbBuses.h"
#include "framework/audio/mixer/Mixer.h"
#include "framework/audio/mixer/Track.h"

#include <mutex>
#include <new>

namespace VRA::Internal::Audio {

namespace {

namespace Mix = VRA::Audio::Mix;

// Contexts whose track must still be destroyed; a lock-free LIFO.
std::atomic<MixerTrackContext*> g_deferredTrackDestruction{nullptr};

MixerTrackContext* ContextOf(const MixerTrack* track)
{
    return static_cast<MixerTrackContext*>(track->Context());
}

void DeleteTrackContext(void* context)
{
    delete static_cast<MixerTrackContext*>(context);
}

void ClearTail(MixerTrackContext* context)
{
    if (context != nullptr) {
        context->tailPending = false;
        context->tailStartFrame = -1;
    }
}

void StoppedTrampoline(void* userData, Mix::Track* track)
{
    const MixerCallbackScope scope;
    auto* context = static_cast<MixerTrackContext*>(userData);
    const bool tailWasPending = context->tailPending.exchange(false);
    const std::int64_t tailStart = context->tailStartFrame.exchange(-1);
    if (tailWasPending && tailStart >= 0) {
        Mix::PlayOptions tail;
        tail.startFrame = tailStart;
        tail.loops = 0;
        if (track->Play(&tail)) {
            return;
        }
    }
    context->inStoppedCallback = true;
    if (context->stoppedCallback != nullptr) {
        context->stoppedCallback(context->stoppedUserData, track);
    }
    context->inStoppedCallback = false;
}

void MixTrampoline(void* userData, Mix::Track* track, const Mix::MixAudioFormat* audioFormat, float* samples, int sampleCount)
{
    const MixerCallbackScope scope;
    const auto* context = static_cast<MixerTrackContext*>(userData);
    const int channels = audioFormat != nullptr ? audioFormat->channels : 0;
    if (context->mixCallback != nullptr) {
        context->mixCallback(context->mixUserData, track, channels, samples, sampleCount);
    }
    AccumulateReverb(context->wetBus, context->wetGain, samples, channels, sampleCount);
}

// Callers hold the mixer lock.
void InstallStoppedTrampoline(MixerTrack* track, MixerTrackContext* context)
{
    if (context->tailPending || context->stoppedCallback != nullptr) {
        track->SetStoppedCallback(StoppedTrampoline, context);
    } else {
        track->SetStoppedCallback(nullptr, nullptr);
    }
}

void InstallMixTrampoline(MixerTrack* track, MixerTrackContext* context)
{
    if (context->mixCallback != nullptr || context->wetBus != 0) {
        track->SetMixCallback(MixTrampoline, context);
    } else {
        track->SetMixCallback(nullptr, nullptr);
    }
}

void QueueForDestruction(MixerTrackContext* context)
{
    if (context->queuedForDestruction.exchange(true)) {
        return;
    }
    MixerTrackContext* head = g_deferredTrackDestruction.load();
    do {
        context->next = head;
    } while (!g_deferredTrackDestruction.compare_exchange_weak(head, context));
}

Mix::PlayOptions ToPlayOptions(const MixerPlayOptions& options)
{
    Mix::PlayOptions play;
    play.loops = options.loops;
    play.haltWhenExhausted = options.haltWhenExhausted;
    play.loopStartFrame = options.hasLoopStart ? options.loopStartFrame : 0;
    play.maxFrame = options.hasMaxFrame ? options.maxFrame : -1;
    return play;
}

// Runs `change` on the track's context under the mixer lock; nothing for a
// null track or one without a context.
template <typename Change>
void ChangeTrackContext(MixerTrack* track, Change change)
{
    if (track == nullptr) {
        return;
    }
    const std::lock_guard<Mix::Mixer> lock(track->GetMixer());
    if (MixerTrackContext* context = ContextOf(track)) {
        change(*context);
    }
}

}  // namespace

void DestroyQueuedMixerTracks()
{
    MixerTrackContext* entry = g_deferredTrackDestruction.exchange(nullptr);
    while (entry != nullptr) {
        MixerTrackContext* next = entry->next;
        MixerTrack* track = entry->track;
        // Frees the entry through the track's context slot.
        track->GetMixer().DestroyTrack(track);
        entry = next;
    }
}

int GetQueuedMixerTrackCountForTests()
{
    int count = 0;
    for (const MixerTrackContext* entry = g_deferredTrackDestruction.load(); entry != nullptr; entry = entry->next) {
        ++count;
    }
    return count;
}

MixerTrack* CreateMixerTrack()
{
    DestroyQueuedMixerTracks();
    Mix::Mixer* mixer = GetMixer();
    MixerTrack* track = mixer->CreateTrack();
    auto* context = new (std::nothrow) MixerTrackContext;
    if (context == nullptr) {
        mixer->DestroyTrack(track);
        return nullptr;
    }
    context->track = track;
    track->SetContext(context, DeleteTrackContext);
    return track;
}

void DestroyMixerTrack(MixerTrack* track)
{
    if (track == nullptr) {
        return;
    }
    MixerTrackContext* context = ContextOf(track);
    if (context == nullptr) {
        track->GetMixer().DestroyTrack(track);
        return;
    }
    ClearTail(context);
    if (context->inStoppedCallback || MixerCallbackScope::IsInsideCallback()) {
        // Destroying the mixer destroys the track anyway.
        if (!IsMixerEngineShuttingDown()) {
            QueueForDestruction(context);
        }
        return;
    }
    if (context->queuedForDestruction) {
        return;
    }
    track->GetMixer().DestroyTrack(track);
}

bool PlayMixerTrack(MixerTrack* track, const MixerPlayOptions& options)
{
    if (track == nullptr) {
        return false;
    }
    const std::lock_guard<Mix::Mixer> lock(track->GetMixer());
    MixerTrackContext* context = ContextOf(track);
    if (context != nullptr) {
        ClearTail(context);
        if (options.hasMaxFrame) {
            context->tailStartFrame = options.maxFrame;
            context->tailPending = options.playTail && options.loops >= 0;
        }
        InstallStoppedTrampoline(track, context);
    }
    const Mix::PlayOptions play = ToPlayOptions(options);
    return track->Play(&play);
}

void StopMixerTrack(MixerTrack* track)
{
    if (track == nullptr) {
        return;
    }
    const std::lock_guard<Mix::Mixer> lock(track->GetMixer());
    ClearTail(ContextOf(track));
    track->Stop();
}

void ExitMixerTrackLoop(MixerTrack* track)
{
    if (track == nullptr) {
        return;
    }
    const std::lock_guard<Mix::Mixer> lock(track->GetMixer());
    track->SetLoops(0);
    MixerTrackContext* context = ContextOf(track);
    if (context != nullptr && context->tailStartFrame >= 0) {
        context->tailPending = true;
        InstallStoppedTrampoline(track, context);
    }
}

void PauseMixerTrack(MixerTrack* track)
{
    if (track != nullptr) {
        track->Pause();
    }
}

void ResumeMixerTrack(MixerTrack* track)
{
    if (track != nullptr) {
        track->Resume();
    }
}

bool IsMixerTrackPaused(const MixerTrack* track)
{
    return track != nullptr && track->IsPaused();
}

bool IsMixerTrackPlaying(const MixerTrack* track)
{
    return track != nullptr && track->IsPlaying();
}

void SetMixerTrackGain(MixerTrack* track, float gain)
{
    if (track != nullptr) {
        track->SetGain(gain);
    }
}

void SetMixerTrackFrequencyRatio(MixerTrack* track, float ratio)
{
    if (track != nullptr) {
        track->SetFrequencyRatio(ratio);
    }
}

void SetMixerTrackLoops(MixerTrack* track, int loops)
{
    if (track != nullptr) {
        track->SetLoops(loops);
    }
}

void SetMixerTrackStereoUnity(MixerTrack* track)
{
    static constexpr float unity = 1.0f;
    if (track != nullptr) {
        track->SetStereo(unity, unity);
    }
}

void SetMixerTrackMixCallback(MixerTrack* track, MixerTrackMixCallback callback, void* userData)
{
    ChangeTrackContext(track, [&](MixerTrackContext& context) {
        context.mixCallback = callback;
        context.mixUserData = userData;
        InstallMixTrampoline(track, &context);
    });
}

void SetMixerTrackWetSend(MixerTrack* track, std::uint64_t busHandle, float gain)
{
    ChangeTrackContext(track, [&](MixerTrackContext& context) {
        context.wetBus = busHandle;
        context.wetGain = gain;
        InstallMixTrampoline(track, &context);
    });
}

void SetMixerTrackStoppedCallback(MixerTrack* track, MixerTrackStoppedCallback callback, void* userData)
{
    ChangeTrackContext(track, [&](MixerTrackContext& context) {
        context.stoppedCallback = callback;
        context.stoppedUserData = userData;
        InstallStoppedTrampoline(track, &context);
    });
}

void ClearMixerTrackTail(MixerTrack* track)
{
    if (track != nullptr) {
        ClearTail(ContextOf(track));
    }
}

}  // namespace VRA::Internal::Audio
