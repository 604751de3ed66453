#pragma once

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/VertexElement.h"
#include "framework/renderers/opengl/StockAttributeRecord.h"
#include "framework/renderers/opengl/StockProgramSelection.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

class VudoZIVertexBufferRenderer;

// Which stock program a draw needs, by its effect flags.
enum class StockProgramShape : unsigned {
    PbrSkinned = 0,
    Pbr = 1,
    SkinnedVertexLit = 2,
    Skinned = 3,
    EnvMapped = 4,
    DualTexturedColored = 5,
    DualTextured = 6,
    Textured = 7,
    ColoredTextured = 8,
    LitVertexLit = 9,
    Lit = 10,
    Colored = 11
};

// The program family by flags alone; SelectStockProgram adds the stride.
[[nodiscard]] StockProgramShape SelectStockProgramShape(const GpuDrawParams& params) noexcept;

// Throws NotSupportedException when a declared element that feeds an input
// has a format GL cannot read.
void RequireDeclarationFitsStockProgramEXT(
    const std::vector<Microsoft::Xna::Framework::Graphics::VertexElement>& elements, std::uint64_t stride,
    const GpuDrawParams& params);

// A lit draw whose vertices carry no normal is drawn unlit: the copy in
// scratch, or the record itself when nothing changes.
[[nodiscard]] const GpuDrawParams& StockLightingFollowsDeclarationEXT(
    const VudoZIVertexBufferRenderer& vertices, const GpuDrawParams& params, std::optional<GpuDrawParams>& scratch);

// The sixteen attribute locations of a stock draw: the program's inputs from
// the per-vertex streams, else from the primary buffer; with instanced, the
// instance streams' elements from location 12 on. Throws
// InvalidOperationException for an instance stream that cannot be laid out.
[[nodiscard]] StockAttributeRecords ResolveStockAttributes(
    const VudoZIVertexBufferRenderer& vertices, std::uint64_t stride, const GpuDrawParams& params, bool instanced);

}  // namespace VRA::Internal::Renderers::VudoZI
