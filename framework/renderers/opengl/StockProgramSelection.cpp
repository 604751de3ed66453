#include "framework/renderers/opengl/StockProgramSelection.h"

#include "framework/renderers/opengl/StockProgramInputs.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Usage = Microsoft::Xna::Framework::Graphics::VertexElementUsage;

constexpr StockProgramInput kPos{Usage::Position, 0, "aPos"};
constexpr StockProgramInput kNormal{Usage::Normal, 0, "aNormal"};
constexpr StockProgramInput kTangent{Usage::Tangent, 0, "aTangent"};
constexpr StockProgramInput kUv{Usage::TextureCoordinate, 0, "aUV"};
constexpr StockProgramInput kUv1{Usage::TextureCoordinate, 1, "aUV1"};
constexpr StockProgramInput kColor{Usage::Color, 0, "aColor"};
constexpr StockProgramInput kWeights{Usage::BlendWeight, 0, "aBoneWeights"};
constexpr StockProgramInput kIndices{Usage::BlendIndices, 0, "aBoneIndices"};

constexpr StockProgramInput kColoredInputs[] = {kPos, kColor};
constexpr StockProgramInput kTexturedInputs[] = {kPos, kUv};
constexpr StockProgramInput kColTexturedInputs[] = {kPos, kColor, kUv};
constexpr StockProgramInput kLitColorInputs[] = {kPos, kNormal, kUv, kColor};
constexpr StockProgramInput kLitInputs[] = {kPos, kNormal, kUv};
constexpr StockProgramInput kDualTexturedInputs[] = {kPos, kUv, kUv1};
constexpr StockProgramInput kDualTexturedColoredInputs[] = {kPos, kColor, kUv, kUv1};
constexpr StockProgramInput kSkinnedInputs[] = {kPos, kNormal, kUv, kWeights, kIndices, kColor};
constexpr StockProgramInput kPbrInputs[] = {kPos, kNormal, kTangent, kUv};
constexpr StockProgramInput kPbrDualUvInputs[] = {kPos, kNormal, kTangent, kUv, kUv1, kColor};
constexpr StockProgramInput kPbrSkinnedInputs[] = {kPos, kNormal, kTangent, kUv, kWeights, kIndices};
// The last input, colour, only the 80-byte vertex carries.
constexpr StockProgramInput kPbrSkinnedDualUvInputs[]
    = {kPos, kNormal, kTangent, kUv, kWeights, kIndices, kUv1, kColor};

struct StockProgramRow {
    std::string_view buildName;
    std::string_view label;
    std::span<const StockProgramInput> inputs;
};

// By StockProgram.
constexpr std::array<StockProgramRow, kStockProgramCount> kRows{{
    {"colored", "colored3d", kColoredInputs},
    {"textured", "textured3d", kTexturedInputs},
    {"col+textured", "colored_textured3d", kColTexturedInputs},
    {"lit+textured", "lit_textured3d", kLitColorInputs},
    {"lit+textured (vertex-lit)", "lit_textured3d_vertexlit", kLitColorInputs},
    {"dual+textured", "dual_textured3d", kDualTexturedInputs},
    {"dual+textured+colored", "dual_textured_colored3d", kDualTexturedColoredInputs},
    {"env+mapped", "env_mapped3d", kLitInputs},
    {"skinned", "skinned3d", kSkinnedInputs},
    {"skinned (vertex-lit)", "skinned3d_vertexlit", kSkinnedInputs},
    {"pbr", "pbr3d", kPbrInputs},
    {"pbr_dual_uv", "pbr3d", kPbrDualUvInputs},
    {"pbr_skinned", "pbr_skinned3d", kPbrSkinnedInputs},
    {"pbr_skinned_dual_uv", "pbr_skinned3d", kPbrSkinnedDualUvInputs},
}};

// Vertex sizes that carry a second texture-coordinate set: 60 is the plain
// PBR vertex with set and colour, 76 and 80 the skinned one without and with colour.
constexpr std::uint64_t kPbrDualUvStride = 60;
constexpr std::uint64_t kPbrSkinnedDualUvStride = 76;
constexpr std::uint64_t kPbrSkinnedDualUvColorStride = 80;

const StockProgramRow* RowOf(StockProgram program) noexcept
{
    const auto index = static_cast<std::size_t>(program);
    return index < kRows.size() ? &kRows[index] : nullptr;
}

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
    const StockProgramRow* row = RowOf(program);
    return row != nullptr ? row->buildName : std::string_view{};
}

std::string_view StockProgramLabel(StockProgram program) noexcept
{
    const StockProgramRow* row = RowOf(program);
    return row != nullptr ? row->label : std::string_view{};
}

std::span<const StockProgramInput> StockProgramInputs(StockProgram program, std::uint64_t stride) noexcept
{
    const StockProgramRow* row = RowOf(program);
    if (row == nullptr) {
        return {};
    }
    if (program == StockProgram::PbrSkinnedDualUv && stride != kPbrSkinnedDualUvColorStride) {
        return row->inputs.first(row->inputs.size() - 1);
    }
    return row->inputs;
}

}  // namespace VRA::Internal::Renderers::VudoZI
