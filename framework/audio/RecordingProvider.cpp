#include "framework/audio/RecordingProvider.h"

#include <memory>

namespace VRA::Internal::Audio {

VRA::Audio::Platform::IAudioRecordingDeviceProvider* RecordingProvider()
{
    static const std::unique_ptr<VRA::Audio::Platform::IAudioRecordingDeviceProvider> provider =
        VRA::Audio::Platform::CreateSelectedAudioRecordingDeviceProvider();
    return provider.get();
}

}  // namespace VRA::Internal::Audio
