#include "framework/platform/Sdl3Haptics.h"

#include "framework/platform/Sdl3HapticDevice.h"
#include "framework/platform/Sdl3Services.h"

#include <algorithm>
#include <limits>

namespace VRA::Platform::Sdl3 {

namespace {

bool usableId(std::uint64_t id)
{
    return id != 0 && id <= std::numeric_limits<Sdl::HapticID>::max();
}

bool listed(const std::vector<Sdl::HapticID>& ids, std::uint64_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

Sdl3Haptics::Sdl3Haptics(Sdl3HapticApi& api) : api_(api) {}

Sdl3Haptics::~Sdl3Haptics()
{
    const std::lock_guard lock(lock_);
    CloseAll();
}

std::uint16_t Sdl3Haptics::ToMagnitude(float strength)
{
    return static_cast<std::uint16_t>(Sdl3HapticDevice::ClampStrength(strength) * 65535.0);
}

std::vector<Sdl::HapticID> Sdl3Haptics::EnumerateIds() const
{
    std::vector<Sdl::HapticID> ids = api_.GetHaptics();
    std::erase(ids, 0u);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    RetireMissing(ids);
    return ids;
}

void Sdl3Haptics::RetireMissing(const std::vector<Sdl::HapticID>& ids) const
{
    for (auto entry = openDevices_.begin(); entry != openDevices_.end();) {
        if (listed(ids, entry->first)) {
            ++entry;
            continue;
        }
        if (entry->second != nullptr) {
            api_.CloseHaptic(entry->second);
        }
        rumbleInitialized_.erase(entry->first);
        leftRightEffects_.erase(entry->first);
        entry = openDevices_.erase(entry);
    }
}

Sdl::Haptic* Sdl3Haptics::CachedHandle(std::uint64_t id) const
{
    const auto found = openDevices_.find(id);
    return found != openDevices_.end() ? found->second : nullptr;
}

Sdl::Haptic* Sdl3Haptics::Acquire(std::uint64_t id)
{
    if (!usableId(id) || !listed(EnumerateIds(), id)) {
        return nullptr;
    }
    if (Sdl::Haptic* cached = CachedHandle(id)) {
        return cached;
    }
    Sdl::Haptic* opened = api_.OpenHaptic(static_cast<Sdl::HapticID>(id));
    if (opened != nullptr) {
        openDevices_[id] = opened;
    }
    return opened;
}

bool Sdl3Haptics::ProbeRumble(std::uint64_t id) const
{
    if (!usableId(id)) {
        return false;
    }
    if (Sdl::Haptic* cached = CachedHandle(id)) {
        return api_.HapticRumbleSupported(cached);
    }
    Sdl::Haptic* probe = api_.OpenHaptic(static_cast<Sdl::HapticID>(id));
    if (probe == nullptr) {
        return false;
    }
    const bool supported = api_.HapticRumbleSupported(probe);
    api_.CloseHaptic(probe);
    return supported;
}

void Sdl3Haptics::DestroyLeftRight(std::uint64_t id)
{
    const auto found = leftRightEffects_.find(id);
    if (found == leftRightEffects_.end()) {
        return;
    }
    Sdl::Haptic* cached = CachedHandle(id);
    if (cached != nullptr && found->second >= 0) {
        api_.DestroyHapticEffect(cached, found->second);
    }
    leftRightEffects_.erase(found);
}

std::vector<HapticInfo> Sdl3Haptics::GetHaptics() const
{
    const std::lock_guard lock(lock_);
    std::vector<HapticInfo> haptics;
    for (Sdl::HapticID id : EnumerateIds()) {
        haptics.push_back(HapticInfo{id, TextOrEmpty(api_.GetHapticNameForID(id)), ProbeRumble(id)});
    }
    return haptics;
}

bool Sdl3Haptics::BelongsToJoystick(Sdl::HapticID id) const
{
    for (Sdl::JoystickID joystickId : api_.GetJoysticks()) {
        Sdl::Joystick* joystick = api_.OpenJoystick(joystickId);
        if (joystick == nullptr) {
            continue;
        }
        Sdl::Haptic* haptic = api_.OpenHapticFromJoystick(joystick);
        bool matches = false;
        if (haptic != nullptr) {
            matches = api_.GetHapticID(haptic) == id;
            api_.CloseHaptic(haptic);
        }
        api_.CloseJoystick(joystick);
        if (matches) {
            return true;
        }
    }
    return false;
}

std::optional<HapticInfo> Sdl3Haptics::GetDefaultVibrationDevice() const
{
    const std::lock_guard lock(lock_);
    for (Sdl::HapticID id : EnumerateIds()) {
        if (BelongsToJoystick(id)) {
            continue;
        }
        Sdl::Haptic* cached = CachedHandle(id);
        Sdl::Haptic* handle = cached != nullptr ? cached : api_.OpenHaptic(id);
        if (handle == nullptr) {
            continue;
        }
        HapticInfo info{id, TextOrEmpty(api_.GetHapticName(handle)), api_.HapticRumbleSupported(handle)};
        if (handle != cached) {
            api_.CloseHaptic(handle);
        }
        return info;
    }
    return std::nullopt;
}

bool Sdl3Haptics::IsConnected(std::uint64_t id) const
{
    const std::lock_guard lock(lock_);
    return usableId(id) && listed(EnumerateIds(), id);
}

bool Sdl3Haptics::SupportsRumble(std::uint64_t id) const
{
    const std::lock_guard lock(lock_);
    return IsConnected(id) && ProbeRumble(id);
}

bool Sdl3Haptics::InitializeRumble(std::uint64_t id)
{
    const std::lock_guard lock(lock_);
    Sdl::Haptic* handle = Acquire(id);
    if (handle == nullptr || !api_.HapticRumbleSupported(handle)) {
        return false;
    }
    const auto found = rumbleInitialized_.find(id);
    if (found != rumbleInitialized_.end() && found->second) {
        return true;
    }
    const bool initialized = api_.InitHapticRumble(handle);
    rumbleInitialized_[id] = initialized;
    return initialized;
}

bool Sdl3Haptics::PlayRumble(std::uint64_t id, float strength, std::uint32_t milliseconds)
{
    const std::lock_guard lock(lock_);
    Sdl::Haptic* handle = Acquire(id);
    if (handle == nullptr || !InitializeRumble(id)) {
        return false;
    }
    DestroyLeftRight(id);
    return api_.PlayHapticRumble(handle, Sdl3HapticDevice::ClampStrength(strength), milliseconds);
}

bool Sdl3Haptics::PlayLeftRight(std::uint64_t id, float left, float right, std::uint32_t milliseconds)
{
    const std::lock_guard lock(lock_);
    Sdl::Haptic* handle = Acquire(id);
    if (handle == nullptr || (api_.GetHapticFeatures(handle) & Sdl::HAPTIC_LEFTRIGHT) == 0) {
        return false;
    }
    api_.StopHapticRumble(handle);
    DestroyLeftRight(id);
    Sdl::HapticEffect effect;
    effect.type = static_cast<std::uint16_t>(Sdl::HAPTIC_LEFTRIGHT);
    effect.length = milliseconds;
    effect.largeMagnitude = ToMagnitude(left);
    effect.smallMagnitude = ToMagnitude(right);
    const int effectId = api_.CreateHapticEffect(handle, effect);
    if (effectId < 0) {
        return false;
    }
    leftRightEffects_[id] = effectId;
    if (!api_.RunHapticEffect(handle, effectId, 1)) {
        DestroyLeftRight(id);
        return false;
    }
    return true;
}

bool Sdl3Haptics::StopRumble(std::uint64_t id)
{
    const std::lock_guard lock(lock_);
    if (!usableId(id) || !listed(EnumerateIds(), id)) {
        return false;
    }
    Sdl::Haptic* cached = CachedHandle(id);
    return cached != nullptr && api_.StopHapticRumble(cached);
}

bool Sdl3Haptics::StopAll(std::uint64_t id)
{
    const std::lock_guard lock(lock_);
    if (!usableId(id) || !listed(EnumerateIds(), id)) {
        return false;
    }
    Sdl::Haptic* cached = CachedHandle(id);
    if (cached == nullptr) {
        return false;
    }
    const bool stopped = api_.StopHapticEffects(cached);
    DestroyLeftRight(id);
    return stopped;
}

std::unique_ptr<IPlatformHapticDevice> Sdl3Haptics::Open(std::uint64_t id)
{
    const std::lock_guard lock(lock_);
    if (!usableId(id) || !listed(EnumerateIds(), id)) {
        return nullptr;
    }
    Sdl::Haptic* opened = api_.OpenHaptic(static_cast<Sdl::HapticID>(id));
    if (opened == nullptr) {
        return nullptr;
    }
    return std::make_unique<Sdl3HapticDevice>(api_, opened, nullptr);
}

std::unique_ptr<IPlatformHapticDevice> Sdl3Haptics::OpenFromJoystick(std::uint64_t id)
{
    const std::lock_guard lock(lock_);
    if (!usableId(id)) {
        return nullptr;
    }
    Sdl::Joystick* joystick = api_.OpenJoystick(static_cast<Sdl::JoystickID>(id));
    if (joystick == nullptr) {
        return nullptr;
    }
    Sdl::Haptic* haptic = api_.OpenHapticFromJoystick(joystick);
    if (haptic == nullptr) {
        api_.CloseJoystick(joystick);
        return nullptr;
    }
    return std::make_unique<Sdl3HapticDevice>(api_, haptic, joystick);
}

std::unique_ptr<IPlatformHapticDevice> Sdl3Haptics::OpenFromMouse()
{
    const std::lock_guard lock(lock_);
    Sdl::Haptic* haptic = api_.OpenHapticFromMouse();
    if (haptic == nullptr) {
        return nullptr;
    }
    return std::make_unique<Sdl3HapticDevice>(api_, haptic, nullptr);
}

bool Sdl3Haptics::IsJoystickHaptic(std::uint64_t id) const
{
    const std::lock_guard lock(lock_);
    if (!usableId(id)) {
        return false;
    }
    Sdl::Joystick* joystick = api_.OpenJoystick(static_cast<Sdl::JoystickID>(id));
    if (joystick == nullptr) {
        return false;
    }
    const bool haptic = api_.IsJoystickHaptic(joystick);
    api_.CloseJoystick(joystick);
    return haptic;
}

bool Sdl3Haptics::IsMouseHaptic() const
{
    const std::lock_guard lock(lock_);
    return api_.IsMouseHaptic();
}

void Sdl3Haptics::Deactivate()
{
    const std::lock_guard lock(lock_);
    CloseAll();
}

void Sdl3Haptics::CloseAll()
{
    for (const auto& [id, handle] : openDevices_) {
        if (handle != nullptr) {
            api_.CloseHaptic(handle);
        }
    }
    openDevices_.clear();
    rumbleInitialized_.clear();
    leftRightEffects_.clear();
}

}  // namespace VRA::Platform::Sdl3
