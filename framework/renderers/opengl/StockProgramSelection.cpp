#include "framework/renderers/opengl/StockProgramSelection.h"

#include "framework/renderers/opengl/StockProgramInputs.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr std::array<std::string_view, kStockProgramCount> kBuildNames{"colored", "textured", "col+textured",
    "lit+textured", "lit+textured (vertex-lit)", "dual+textured", "dual+textured+colored", "env+mapped", "skinned",
    "skinned (vertex-lit)", "pbr", "pbr_dual_uv", "pbr_skinned", "pbr_skinned_dual_uv"};

// Vertex sizes that carry a second texture-coordinate set: 60 is the plain
// PBR vertex with set and colour, 76 and 80 the skinned one without and with colour.
constexpr std::uint64_t kPbrDualUvStride = 60;
constexpr std::uint64_t kPbrSkinnedDualUvStride = 76;
constexpr std::uint64_t kPbrSkinnedDualUvColorStride = 80;

}  // namespace

StockProgram SelectStockProgram(std::uint64_t stride, const GpuDrawParams& params) noexcept
{
    switch (SelectStockProgramShape(params)) {
    case StockProgramShape::PbrSkinned:
        return stride == kPbrSkinnedDualUvStride || stride == kPbrSkinnedDualUvColorStride
            ? StockProgram::PbrSkinnedDualUv
            : StockProgram::PbrSkinned;
    case StockProgramShape::Pbr:
        return stride == kPbrDualUvStride || params.vertexColorEnabled ? StockProgram::PbrDualUv : StockProgram::Pbr;
    case StockProgramShape::SkinnedVertexLit:
        return StockProgram::SkinnedVertexLit;
    case StockProgramShape::Skinned:
        return StockProgram::Skinned;
    case StockProgramShape::EnvMapped:
        return StockProgram::EnvMapped;
    case StockProgramShape::DualTexturedColored:
        return StockProgram::DualTexturedColored;
    case StockProgramShape::DualTextured:
        return StockProgram::DualTextured;
    case StockProgramShape::Textured:
        return StockProgram::Textured;
    case StockProgramShape::ColoredTextured:
        return StockProgram::ColoredTextured;
    case StockProgramShape::LitVertexLit:
        return StockProgram::LitVertexLit;
    case StockProgramShape::Lit:
        return StockProgram::Lit;
    case StockProgramShape::Colored:
        break;
    }
    return StockProgram::Colored;
}

std::string_view StockProgramBuildName(StockProgram program) noexcept
{
    const auto index = static_cast<std::size_t>(program);
    return index < kBuildNames.size() ? kBuildNames[index] : std::string_view{};
}

}  // namespace VRA::Internal::Renderers::VudoZI
