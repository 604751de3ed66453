#include "framework/audio/RecordingSdlCalls.h"

#include "framework/platform/sdl3compat/SdlInit.h"

namespace VRA::Audio::Platform::Sdl3 {

namespace {

namespace Sdl = VRA::Platform::Sdl;

class SdlRecordingCallsThrough final : public RecordingSdlCalls {
public:
    bool InitAudio() override { return Sdl::InitSubSystem(Sdl::INIT_AUDIO); }
    void QuitAudio() override { Sdl::QuitSubSystem(Sdl::INIT_AUDIO); }
    std::vector<std::uint32_t> RecordingDevices() override { return Sdl::GetAudioRecordingDevices(); }
    const char* DeviceName(std::uint32_t device) override { return Sdl::GetAudioDeviceName(device); }
    Stream* OpenStream(std::uint32_t device, const StreamFormat& requested) override
    {
        return Sdl::OpenAudioDeviceStream(device, &requested, nullptr, nullptr);
    }
    bool ApplicationFormat(Stream* stream, StreamFormat& format) override
    {
        return Sdl::GetAudioStreamFormat(stream, nullptr, &format);
    }
    bool Resume(Stream* stream) override { return Sdl::ResumeAudioStreamDevice(stream); }
    int Available(Stream* stream) override { return Sdl::GetAudioStreamAvailable(stream); }
    int Read(Stream* stream, void* buffer, int length) override
    {
        return Sdl::GetAudioStreamData(stream, buffer, length);
    }
    void Destroy(Stream* stream) override { Sdl::DestroyAudioStream(stream); }
    std::string LastError() override { return Sdl::GetError(); }
};

}  // namespace

std::shared_ptr<RecordingSdlCalls> RealRecordingSdlCalls()
{
    return std::make_shared<SdlRecordingCallsThrough>();
}

}  // namespace VRA::Audio::Platform::Sdl3
