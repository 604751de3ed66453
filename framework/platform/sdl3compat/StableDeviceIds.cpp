#include "framework/platform/sdl3compat/StableDeviceIds.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace VRA::Platform::Sdl::Detail {

void StableDeviceIds::Reconcile(const std::vector<std::string>& names)
{
    const std::lock_guard lock(mutex_);
    const std::size_t before = entries_.size();
    const std::size_t after = names.size();
    // common[i][j]: longest in-order match of entries_[i..] with names[j..].
    std::vector<std::vector<std::size_t>> common(before + 1, std::vector<std::size_t>(after + 1, 0));
    for (std::size_t i = before; i-- > 0;) {
        for (std::size_t j = after; j-- > 0;) {
            common[i][j] = entries_[i].name == names[j] ? common[i + 1][j + 1] + 1
                                                         : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<Entry> next;
    std::vector<Removal> removals;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before || j < after) {
        if (i < before && j < after && entries_[i].name == names[j]) {
            next.push_back(entries_[i]);
            ++i;
            ++j;
        } else if (j < after && (i == before || common[i][j + 1] >= common[i + 1][j])) {
            next.push_back(Entry{nextId_++, names[j]});
            ++j;
        } else {
            removals.push_back(Removal{static_cast<int>(i), entries_[i].id});
            ++i;
        }
    }
    entries_ = std::move(next);
    if (!removals.empty()) {
        lastRemovals_ = std::move(removals);
    }
}

std::vector<std::uint32_t> StableDeviceIds::Ids() const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::uint32_t> ids;
    for (const Entry& entry : entries_) {
        ids.push_back(entry.id);
    }
    return ids;
}

std::uint32_t StableDeviceIds::IdAt(int index) const
{
    const std::lock_guard lock(mutex_);
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) {
        return 0;
    }
    return entries_[static_cast<std::size_t>(index)].id;
}

int StableDeviceIds::IndexOf(std::uint32_t id) const
{
    const std::lock_guard lock(mutex_);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (id != 0 && entries_[index].id == id) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

std::uint32_t StableDeviceIds::RemovedIdAt(int index) const
{
    const std::lock_guard lock(mutex_);
    for (const Removal& removal : lastRemovals_) {
        if (removal.index == index) {
            return removal.id;
        }
    }
    return 0;
}

namespace {

// SDL2's `iscapture` argument.
constexpr int kSdl2Recording = 1;

template <typename NameAt>
std::vector<std::string> deviceNames(int count, NameAt nameAt)
{
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index) {
        const char* name = nameAt(index);
        names.emplace_back(name != nullptr ? name : "");
    }
    return names;
}

}  // namespace

StableDeviceIds& CurrentDisplayIds()
{
    static StableDeviceIds* const ids = new StableDeviceIds();
    const int count = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetNumVideoDisplays() : -1;
    if (count >= 0) {
        ids->Reconcile(deviceNames(count, SDL_GetDisplayName));
    }
    return *ids;
}

StableDeviceIds& CurrentHapticIds()
{
    static StableDeviceIds* const ids = new StableDeviceIds();
    const int count = SDL_WasInit(SDL_INIT_HAPTIC) != 0 ? SDL_NumHaptics() : -1;
    if (count >= 0) {
        ids->Reconcile(deviceNames(count, SDL_HapticName));
    }
    return *ids;
}

StableDeviceIds& CurrentRecordingIds()
{
    static StableDeviceIds* const ids = new StableDeviceIds();
    const int count = SDL_WasInit(SDL_INIT_AUDIO) != 0 ? SDL_GetNumAudioDevices(kSdl2Recording) : -1;
    if (count >= 0) {
        ids->Reconcile(deviceNames(count, [](int index) { return SDL_GetAudioDeviceName(index, kSdl2Recording); }));
    }
    return *ids;
}

}  // namespace VRA::Platform::Sdl::Detail
