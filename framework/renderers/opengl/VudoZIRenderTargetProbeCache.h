#pragma once

#include <array>
#include <optional>

namespace VRA::Internal::Renderers::VudoZI {

// Answers about the renderer's GL context that cost GL work to find out; all
// forgotten when the context is lost, so the next context is asked again.
struct VudoZIRenderTargetProbeCache {
    enum Kind : std::size_t { Float32, Float16, Rgba1010102, Rg32, Rgba64, KindCount };

    std::array<std::optional<bool>, KindCount> renderTarget{};
    std::optional<bool> s3tc;

    void Forget() noexcept
    {
        renderTarget.fill(std::nullopt);
        s3tc.reset();
    }
};

}  // namespace VRA::Internal::Renderers::VudoZI
