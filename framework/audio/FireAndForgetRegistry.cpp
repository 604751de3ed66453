#include "framework/audio/FireAndForgetRegistry.h"

#include "framework/audio/FireAndForgetVoice.h"

namespace VRA::Internal::Audio {

void FireAndForgetRegistry::Link(FireAndForgetVoice& voice)
{
    voice.prev = nullptr;
    voice.next = head_.load();
    if (voice.next != nullptr) {
        voice.next->prev = &voice;
    }
    head_.store(&voice);
}

void FireAndForgetRegistry::Unlink(FireAndForgetVoice& voice)
{
    if (voice.prev != nullptr) {
        voice.prev->next = voice.next;
    } else if (head_.load() == &voice) {
        head_.store(voice.next);
    }
    if (voice.next != nullptr) {
        voice.next->prev = voice.prev;
    }
    voice.prev = nullptr;
    voice.next = nullptr;
}

int FireAndForgetRegistry::CountVoices() const
{
    int count = 0;
    for (const FireAndForgetVoice* voice = head_.load(); voice != nullptr; voice = voice->next) {
        ++count;
    }
    return count;
}

}  // namespace VRA::Internal::Audio
