#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace VRA::Platform::Sdl::Detail {

// SDL3-style ids for devices that SDL2 only numbers by position. SDL2's
// positions shift when a device goes away, so a cached position could name
// another device; each device seen here keeps one id, never reused, for as
// long as it stays connected.
class StableDeviceIds {
public:
    // Matches the devices now connected (names in SDL2's order) with the last
    // listing. Survivors keep their order when devices come and go, so the
    // longest run of names common to both, in order, keeps its ids; every other
    // device is new and gets a fresh id.
    void Reconcile(const std::vector<std::string>& names);

    std::vector<std::uint32_t> Ids() const;
    // 0 for a position outside the last listing.
    std::uint32_t IdAt(int index) const;
    // -1 for an id not in the last listing, 0 included.
    int IndexOf(std::uint32_t id) const;
    // The id of the device the last change removed from `index`; 0 when none.
    std::uint32_t RemovedIdAt(int index) const;

private:
    struct Entry {
        std::uint32_t id;
        std::string name;
    };

    struct Removal {
        int index;
        std::uint32_t id;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<Removal> lastRemovals_;
    std::uint32_t nextId_ = 1;
};

// The process-wide ids, first reconciled with SDL2's current list. While the
// subsystem is down the list is left alone, so devices keep their ids across a
// restart of it.
StableDeviceIds& CurrentDisplayIds();
StableDeviceIds& CurrentHapticIds();
StableDeviceIds& CurrentRecordingIds();

}  // namespace VRA::Platform::Sdl::Detail
