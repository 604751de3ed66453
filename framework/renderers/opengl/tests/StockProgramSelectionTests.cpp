#include "framework/renderers/opengl/StockProgramSelection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::ITextureRenderer;
using VRA::Internal::Renderers::VudoZI::SelectStockProgram;
using VRA::Internal::Renderers::VudoZI::StockProgramBuildName;

void SelectionPbr(GpuDrawParams& p, bool vertexColor)
{
    p.pbrEnabled = true;
    p.vertexColorEnabled = vertexColor;
}

void SelectionSkinnedPbr(GpuDrawParams& p, bool vertexColor)
{
    SelectionPbr(p, vertexColor);
    p.skinningEnabled = true;
}

void SelectionReceivesShadows(GpuDrawParams& p)
{
    p.shadowsEnabled = true;
    // Only its presence is read.
    p.shadowMap = reinterpret_cast<ITextureRenderer*>(&p);
}

TEST(StockProgramSelectionTest, DrawFlagsAndStrideNameTheProgram)
{
    struct Case {
        const char* name;
        std::uint64_t stride;
        std::function<void(GpuDrawParams&)> set;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {"PBR 60 bytes without vertex colour", 60, [](GpuDrawParams& p) { SelectionPbr(p, false); }, "pbr_dual_uv"},
        {"PBR 56 bytes", 56, [](GpuDrawParams& p) { SelectionPbr(p, false); }, "pbr"},
        {"PBR 48 bytes with vertex colour", 48, [](GpuDrawParams& p) { SelectionPbr(p, true); }, "pbr_dual_uv"},
        {"skinned PBR 76 bytes", 76, [](GpuDrawParams& p) { SelectionSkinnedPbr(p, false); }, "pbr_skinned_dual_uv"},
        {"skinned PBR 80 bytes", 80, [](GpuDrawParams& p) { SelectionSkinnedPbr(p, false); }, "pbr_skinned_dual_uv"},
        {"skinned PBR 68 bytes ignores vertex colour", 68, [](GpuDrawParams& p) { SelectionSkinnedPbr(p, true); },
            "pbr_skinned"},
        {"skinned PBR 60 bytes is not the plain rule", 60, [](GpuDrawParams& p) { SelectionSkinnedPbr(p, false); },
            "pbr_skinned"},
        {"PBR wins over every other flag", 56,
            [](GpuDrawParams& p) {
                SelectionPbr(p, false);
                p.environmentMapEnabled = true;
                p.secondTextureCoordinates = true;
                p.lightingEnabled = true;
                p.textureEnabled = true;
            },
            "pbr"},
        {"skinned wins over environment, dual texture and lighting", 52,
            [](GpuDrawParams& p) {
                p.skinningEnabled = true;
                p.environmentMapEnabled = true;
                p.secondTextureCoordinates = true;
                p.textureEnabled = true;
            },
            "skinned"},
        {"skinned unlit is not vertex-lit", 52, [](GpuDrawParams& p) { p.skinningEnabled = true; }, "skinned"},
        {"skinned lit per vertex", 52,
            [](GpuDrawParams& p) {
                p.skinningEnabled = true;
                p.lightingEnabled = true;
            },
            "skinned (vertex-lit)"},
        {"skinned lit with shadows", 52,
            [](GpuDrawParams& p) {
                p.skinningEnabled = true;
                p.lightingEnabled = true;
                SelectionReceivesShadows(p);
            },
            "skinned"},
        {"environment map", 32, [](GpuDrawParams& p) { p.environmentMapEnabled = true; }, "env+mapped"},
        {"dual texture with colour", 24, [](GpuDrawParams& p) { p.secondTextureCoordinates = true; },
            "dual+textured+colored"},
        {"dual texture", 28,
            [](GpuDrawParams& p) {
                p.secondTextureCoordinates = true;
                p.vertexColorEnabled = false;
            },
            "dual+textured"},
        {"lit per pixel by preference", 32,
            [](GpuDrawParams& p) {
                p.lightingEnabled = true;
                p.preferPerPixelLighting = true;
            },
            "lit+textured"},
        {"lit with a shadow map", 32,
            [](GpuDrawParams& p) {
                p.lightingEnabled = true;
                SelectionReceivesShadows(p);
            },
            "lit+textured"},
        {"lit with shadows but no map", 32,
            [](GpuDrawParams& p) {
                p.lightingEnabled = true;
                p.shadowsEnabled = true;
            },
            "lit+textured (vertex-lit)"},
        {"textured with colour", 24, [](GpuDrawParams& p) { p.textureEnabled = true; }, "col+textured"},
        {"textured", 20,
            [](GpuDrawParams& p) {
                p.textureEnabled = true;
                p.vertexColorEnabled = false;
            },
            "textured"},
        {"nothing", 16, [](GpuDrawParams&) {}, "colored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = GpuDrawParams::Defaults();
        c.set(params);
        EXPECT_EQ(StockProgramBuildName(SelectStockProgram(c.stride, params)), c.expected);
    }
}

}  // namespace
