#include "framework/audio/FireAndForgetPlayback.h"

#include "framework/audio/FilterCoefficients.h"
#include "framework/audio/FilterProcessing.h"

#include "framework/audio/FireAndForgetVoice.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerLock.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <atomic>

namespace VRA::Internal::Audio {

namespace {

// Voices that stopped on their own, pushed from the audio thread without waiting.
std::atomic<FireAndForgetVoice*> g_pendingPanStateCleanup{nullptr};

// Every live voice in starting order; touched only under the mixer lock.
struct FireAndForgetVoiceOrder {
    FireAndForgetVoice* oldest = nullptr;
    FireAndForgetVoice* newest = nullptr;
    int count = 0;
};

FireAndForgetVoiceOrder& VoiceOrder()
{
    static FireAndForgetVoiceOrder order;
    return order;
}

void AppendToVoiceOrder(FireAndForgetVoice& voice)
{
    FireAndForgetVoiceOrder& order = VoiceOrder();
    voice.older = order.newest;
    voice.newer = nullptr;
    if (order.newest != nullptr) {
        order.newest->newer = &voice;
    } else {
        order.oldest = &voice;
    }
    order.newest = &voice;
    ++order.count;
}

void RemoveFromVoiceOrder(FireAndForgetVoice& voice)
{
    FireAndForgetVoiceOrder& order = VoiceOrder();
    (voice.older != nullptr ? voice.older->newer : order.oldest) = voice.newer;
    (voice.newer != nullptr ? voice.newer->older : order.newest) = voice.older;
    voice.older = nullptr;
    voice.newer = nullptr;
    --order.count;
}

void UnlinkVoice(FireAndForgetVoice& voice)
{
    voice.registry->Unlink(voice);
    RemoveFromVoiceOrder(voice);
}

bool HasLiveTrack(const FireAndForgetVoice& voice)
{
    return voice.track != nullptr && voice.trackGeneration == GetMixerEngineGeneration();
}

// Stops and frees a linked voice at once. A track of a destroyed mixer is
// only forgotten.
void EndVoiceNow(FireAndForgetVoice* voice)
{
    if (HasLiveTrack(*voice)) {
        SetMixerTrackStoppedCallback(voice->track, nullptr, nullptr);
        SetMixerTrackMixCallback(voice->track, nullptr, nullptr);
        UnlinkVoice(*voice);
        StopMixerTrack(voice->track);
        DestroyMixerTrack(voice->track);
    } else {
        UnlinkVoice(*voice);
    }
    delete voice;
}

void MakeRoomForOneVoice()
{
    FireAndForgetVoiceOrder& order = VoiceOrder();
    while (order.oldest != nullptr && !HasLiveTrack(*order.oldest)) {
        EndVoiceNow(order.oldest);
    }
    while (order.count >= kMaxFireAndForgetVoices) {
        EndVoiceNow(order.oldest);
    }
}

void FireAndForgetPanCallback(void* userData, MixerTrack*, int channels, float* samples, int sampleCount)
{
    const auto* voice = static_cast<const FireAndForgetVoice*>(userData);
    if (voice->pan != 0.0f) {
        ApplyPanCrossfeed(voice->pan, channels, samples, sampleCount);
    }
}

void OnFireAndForgetStopped(void* userData, MixerTrack* track)
{
    auto* voice = static_cast<FireAndForgetVoice*>(userData);
    UnlinkVoice(*voice);
    voice->track = nullptr;
    FireAndForgetVoice* top = g_pendingPanStateCleanup.load();
    do {
        voice->pendingNext = top;
    } while (!g_pendingPanStateCleanup.compare_exchange_weak(top, voice));
    DestroyMixerTrack(track);
}

// Undoes a voice that was linked but could not be kept; the lock is still held.
void WithdrawVoice(FireAndForgetVoice* voice)
{
    SetMixerTrackStoppedCallback(voice->track, nullptr, nullptr);
    SetMixerTrackMixCallback(voice->track, nullptr, nullptr);
    UnlinkVoice(*voice);
}

// Frees what is still pending when the process ends.
struct PendingVoiceCleanupAtExit {
    ~PendingVoiceCleanupAtExit() { DrainPendingVoiceCleanup(); }
};
const PendingVoiceCleanupAtExit g_pendingVoiceCleanupAtExit;

}  // namespace

void DrainPendingVoiceCleanup()
{
    FireAndForgetVoice* voice = g_pendingPanStateCleanup.exchange(nullptr);
    while (voice != nullptr) {
        FireAndForgetVoice* next = voice->pendingNext;
        delete voice;
        voice = next;
    }
}

bool StartFireAndForgetVoice(const std::shared_ptr<FireAndForgetRegistry>& registry, MixerAudio& audio,
                             const FireAndForgetParameters& parameters)
{
    auto voice = std::make_unique<FireAndForgetVoice>();
    MixerTrack* track = CreateMixerTrack();
    if (track == nullptr) {
        return false;
    }
    if (!SetMixerTrackAudio(track, &audio)) {
        DestroyMixerTrack(track);
        return false;
    }
    SetMixerTrackGain(track, parameters.volume);
    SetMixerTrackStereoUnity(track);
    voice->pan = parameters.pan;

    const MixerLock lock;
    DrainPendingVoiceCleanup();
    MakeRoomForOneVoice();
    SetMixerTrackMixCallback(track, FireAndForgetPanCallback, voice.get());
    if (parameters.pitch != 0.0f) {
        SetMixerTrackFrequencyRatio(track, std::max(0.01f, CalculatePitchRatio(parameters.pitch)));
    }
    SetMixerTrackStoppedCallback(track, OnFireAndForgetStopped, voice.get());
    voice->registry = registry;
    voice->track = track;
    voice->trackGeneration = GetMixerEngineGeneration();
    registry->Link(*voice);
    AppendToVoiceOrder(*voice);

    if (registry->IsDisposed()) {
        WithdrawVoice(voice.get());
        DestroyMixerTrack(track);
        throw System::ObjectDisposedException("SoundEffect");
    }
    MixerPlayOptions options;
    options.haltWhenExhausted = true;
    if (!PlayMixerTrack(track, options)) {
        WithdrawVoice(voice.get());
        DestroyMixerTrack(track);
        return false;
    }
    voice.release();
    return true;
}

void StopFireAndForgetVoices(FireAndForgetRegistry& registry)
{
    if (registry.Head() == nullptr) {
        return;
    }
    const MixerLock lock;
    while (registry.Head() != nullptr) {
        EndVoiceNow(registry.Head());
    }
    DrainPendingVoiceCleanup();
}

int GetLiveFireAndForgetVoiceCountForTests()
{
    const MixerLock lock;
    return VoiceOrder().count;
}

int GetPendingVoiceCleanupCountForTests()
{
    int count = 0;
    for (const FireAndForgetVoice* voice = g_pendingPanStateCleanup.load(); voice != nullptr;
         voice = voice->pendingNext) {
        ++count;
    }
    return count;
}

}  // namespace VRA::Internal::Audio
