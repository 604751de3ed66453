#pragma once

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/VertexElementUsage.h"

#include <cstddef>
#include <cstdint>
#include <span>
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

// One input of a stock program, at the location of its position in the table.
struct StockProgramInput {
    Microsoft::Xna::Framework::Graphics::VertexElementUsage usage;
    std::int32_t usageIndex;
    const char* attribute;
};

// The program a stock draw needs; PBR variants follow the primary stride.
[[nodiscard]] StockProgram SelectStockProgram(std::uint64_t stride, const GpuDrawParams& params) noexcept;
// The name used in build messages and by source overrides.
[[nodiscard]] std::string_view StockProgramBuildName(StockProgram program) noexcept;
// The name declaration errors give the program.
[[nodiscard]] std::string_view StockProgramLabel(StockProgram program) noexcept;
// The inputs the program reads from vertices of this primary stride.
[[nodiscard]] std::span<const StockProgramInput> StockProgramInputs(
    StockProgram program, std::uint64_t stride) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
