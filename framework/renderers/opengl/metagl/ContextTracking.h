#pragma once

#include "framework/renderers/opengl/metagl/Capabilities.h"
#include "framework/renderers/opengl/metagl/ContextInfo.h"
#include "framework/renderers/opengl/metagl/ContextListener.h"
#include "framework/renderers/opengl/metagl/ContextStatus.h"

#include <cstdint>
#include <string_view>

// What the calling thread knows of the GL context it has loaded. Every
// function acts on the calling thread's records only.
namespace metagl {

[[nodiscard]] ContextInfo GetContextInfo() noexcept;
void SetContextInfo(const ContextInfo& info) noexcept;
[[nodiscard]] std::uint64_t GetContextGeneration() noexcept;
[[nodiscard]] ContextStatus GetContextStatus() noexcept;
[[nodiscard]] bool IsContextLost() noexcept;

// Drops the loaded entry points and marks the context lost; listeners are not told.
void MarkContextLost();
void MarkContextRestored() noexcept;

// Valid until the thread ends; the contents change at the next load, loss or clear.
[[nodiscard]] const Capabilities& GetCapabilities();
[[nodiscard]] bool SupportsGLES20();
[[nodiscard]] bool SupportsGLES30();
[[nodiscard]] bool SupportsGLES31();
[[nodiscard]] bool SupportsGLES32();
[[nodiscard]] bool SupportsWebGL2();
[[nodiscard]] bool SupportsDesktopOpenGL();
[[nodiscard]] bool IsAngle();
// Exact, case-sensitive match of one whole extension name.
[[nodiscard]] bool HasExtension(std::string_view name);

// A listener hears of losses announced on the thread that added it.
void AddContextListener(ContextListener* listener);
// Removes the listener from every thread's list, whichever thread asks.
void RemoveContextListener(ContextListener* listener);
// A listener's exception leaves at once; the remaining listeners are not told.
void NotifyContextLost();
void NotifyContextRestored();

namespace detail {

// Reads strings, version and extensions of the context just loaded.
void UpdateContextAfterLoad();
void ClearCurrentContextState(ContextStatus status);
void ResetContextAfterLoadFailure();

}  // namespace detail
}  // namespace metagl
