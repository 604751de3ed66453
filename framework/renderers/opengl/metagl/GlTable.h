#pragma once

#include "framework/renderers/opengl/metagl/EntryPoints.h"
#include "framework/renderers/opengl/metagl/GlTypes.h"

#include <array>
#include <cstddef>

namespace metagl::detail {

// The GL entry points of one thread, resolved for the context that was current
// when they were loaded.
struct GlTable {
    bool loaded = false;
    std::array<GlProcedure, kEntryPointCount> entries{};

    [[nodiscard]] GlProcedure operator[](EntryPoint entry) const noexcept
    {
        return entries[static_cast<std::size_t>(entry)];
    }
    GlProcedure& operator[](EntryPoint entry) noexcept { return entries[static_cast<std::size_t>(entry)]; }
};

// constinit: a typed call reaches the table without a thread-local init guard.
extern constinit thread_local GlTable g_gl;

// A typed call without its entry point must not return and must not call through null.
[[noreturn]] void terminate_on_missing_entry_point() noexcept;

// The entry point, or null when this thread's table is not loaded or lacks it.
template <typename Function>
[[nodiscard]] inline Function find_entry(EntryPoint entry) noexcept
{
    const GlTable& table = g_gl;
    return table.loaded ? reinterpret_cast<Function>(table[entry]) : nullptr;
}

template <typename Function>
[[nodiscard]] inline Function entry(EntryPoint which) noexcept
{
    const Function function = find_entry<Function>(which);
    if (function == nullptr) {
        terminate_on_missing_entry_point();
    }
    return function;
}

}  // namespace metagl::detail
