#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace VRA::Platform::Sdl3::Detail {

// What the X11 error trap reports while a window id is being imported.
struct X11PendingImport {
    static constexpr std::size_t RecordedErrorDisplays = 8;

    std::atomic<std::uint32_t> window{0};
    std::atomic<bool> missing{false};
    std::atomic<std::uint32_t> errorCount{0};
    std::array<std::atomic<void*>, RecordedErrorDisplays> errorDisplays{};
};

}  // namespace VRA::Platform::Sdl3::Detail
