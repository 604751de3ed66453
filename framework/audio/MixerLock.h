#pragma once

namespace VRA::Audio::Mix {
class Mixer;
}

namespace VRA::Internal::Audio {

// Holds the process-wide mixer's lock, creating the mixer first when needed
// (which may throw std::runtime_error).
class MixerLock {
public:
    MixerLock();
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;
    ~MixerLock();

private:
    VRA::Audio::Mix::Mixer* mixer_ = nullptr;
};

}  // namespace VRA::Internal::Audio
