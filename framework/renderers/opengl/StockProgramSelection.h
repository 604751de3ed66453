#pragma once

#include "framework/graphics/GpuDrawParams.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace VRA::Internal::Renderers::VudoZI {

// The renderer's stock programs, in the order of its program records.
enum class StockProgram : std::size_t {
    Colored = 0,
    Textured,
    ColoredTextured,
    Lit,
    LitVertexLit,
    DualTextured,
    DualTexturedColored,
    EnvMapped,
    Skinned,
    SkinnedVertexLit,
    Pbr,
    PbrDualUv,
    PbrSkinned,
    PbrSkinnedDualUv
};

inline constexpr std::size_t kStockProgramCount = 14;

// The program a stock draw needs; PBR variants follow the primary stride.
[[nodiscard]] StockProgram SelectStockProgram(std::uint64_t stride, const GpuDrawParams& params) noexcept;
// The name used in build messages and by source overrides.
[[nodiscard]] std::string_view StockProgramBuildName(StockProgram program) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
