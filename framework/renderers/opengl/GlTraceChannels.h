#pragma once

#include <optional>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// The sampler ("[GFX174]") and render-target ("[GFX168]") diagnostic lines on
// standard error. Each channel is switched on by its environment variable,
// read once; the two share one sequence so their lines interleave in order.
// Tracing never consumes GL errors: the errors a line names stay pending for
// the renderer's own checks (see DeferredGlErrors).

// Set, non-empty and not starting with '0'.
[[nodiscard]] bool TraceSwitchIsOn(const char* value) noexcept;
[[nodiscard]] bool SamplerTraceEnabled();
[[nodiscard]] bool TargetTraceEnabled();
// For tests: forces a channel on or off; nullopt returns it to the environment's answer.
void OverrideTraceChannelsForTesting(std::optional<bool> sampler, std::optional<bool> target);

// The pending GL errors joined by '+', or "none".
[[nodiscard]] std::string TraceGlErrors();
void SamplerTrace(const char* event, const std::string& detail);
void TargetTrace(const char* event, const void* object, const std::string& detail);

}  // namespace VRA::Internal::Renderers::VudoZI
