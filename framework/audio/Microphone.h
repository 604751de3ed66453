#pragma once

#include "framework/audio/IAudioRecordingDeviceProvider.h"
#include "framework/audio/MicrophoneState.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Audio {

// A recording device read as 16-bit mono PCM. The list of microphones is
// taken once per process; calls come from the game thread only.
class Microphone : public System::Object {
public:
    Microphone(std::uint64_t deviceId, std::string name, VRA::Audio::Platform::IAudioRecordingDeviceProvider* provider);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone() override;

    const std::string& GetTypeName() const override;

    // The devices present at the first call, the default one first.
    static const std::vector<Microphone*>& getAllProperty();
    // Null when there is no microphone.
    static Microphone* getDefaultProperty();

    System::TimeSpan getBufferDurationProperty() const;
    // 100 ms to 1 s in steps of 10 ms.
    void setBufferDurationProperty(System::TimeSpan value);
    bool getIsHeadsetProperty() const;
    int getSampleRateProperty() const;
    MicrophoneState getStateProperty() const;

    void Start();
    void Stop();
    // Copies what was captured into [offset, offset + count) without waiting;
    // returns the bytes copied.
    int GetData(std::vector<std::uint8_t>& buffer, int offset, int count);
    int GetData(std::vector<std::uint8_t>& buffer);
    System::TimeSpan GetSampleDuration(int sizeInBytes) const;
    int GetSampleSizeInBytes(System::TimeSpan duration) const;
    int GetQueuedBytes() const;

    // Raises BufferReady while more than the buffer duration waits.
    void CheckBuffer();
    // The framework update's microphone slot.
    static void CheckAllBuffers();

    const std::string Name;
    System::EventHandler<System::EventArgs> BufferReady;

private:
    void ReleaseDevice();
    System::TimeSpan WaitingDuration() const;

    System::TimeSpan bufferDuration_ = System::TimeSpan::FromTicks(System::TimeSpan::TicksPerSecond);
    const std::uint64_t deviceId_;
    MicrophoneState state_ = MicrophoneState::Stopped;
    VRA::Audio::Platform::IAudioRecordingDeviceProvider* const provider_;
    std::unique_ptr<VRA::Audio::Platform::IAudioRecordingDevice> device_;
    int sampleRate_ = 44100;

    static std::vector<std::unique_ptr<Microphone>> microphoneStorage_;
    static std::vector<Microphone*>* micList;
};

}  // namespace Microsoft::Xna::Framework::Audio
