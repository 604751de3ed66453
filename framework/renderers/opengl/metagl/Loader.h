#pragma once

#include "framework/renderers/opengl/metagl/GlTable.h"
#include "framework/renderers/opengl/metagl/GlTypes.h"

#include <cstdint>
#include <string_view>

// The calling thread's GL entry points. Every function acts on the calling
// thread only; the context must be current on it while it loads.
namespace metagl {

// Loads the entry points of the current context and classifies it; false when
// the context is not one this program can drive or getProcAddress is null.
[[nodiscard]] bool Initialize(GetProcAddressFunction getProcAddress);
[[nodiscard]] bool IsInitialized() noexcept;
// The whole OpenGL ES 3.2 interface is present (the desktop fallbacks do not count).
[[nodiscard]] bool AllFunctionsLoaded() noexcept;
[[nodiscard]] bool IsFunctionAvailable(std::string_view name) noexcept;
// Loads again after a loss and tells the listeners; true when the context is then current.
[[nodiscard]] bool RestoreCurrentContext(GetProcAddressFunction getProcAddress);

namespace detail {

// The OpenGL ES level a desktop context's entry points cover: 0 not desktop,
// 1 below ES 3.0, 2 ES 3.0, 3 ES 3.1, 4 ES 3.2.
extern constinit thread_local std::int32_t g_desktop_es_tier;

[[nodiscard]] std::int32_t GetDesktopEsTier() noexcept;
void InvalidateFunctionsAfterContextLoss() noexcept;
// Asks the table being built, before it is installed, whether the context offers an extension.
[[nodiscard]] bool has_extension_via_gl(const GlTable& table, std::string_view name);

}  // namespace detail
}  // namespace metagl
