#include "framework/graphics/RendererCapabilityProfile.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace VRA;

namespace {

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool HasLine(std::string_view text, const std::string& line)
{
    for (const std::string& candidate : Lines(text)) {
        if (candidate == line) {
            return true;
        }
    }
    return false;
}

TEST(RendererFeatures, ListSkipsTheUnusedValuesAndNamesEachOnce)
{
    const auto features = AllRendererFeatures();
    ASSERT_EQ(features.size(), 33u);
    EXPECT_EQ(features.front(), RendererFeature::ThreeDimensionalPipeline);
    EXPECT_EQ(features.back(), RendererFeature::RenderTargetReadback);
    std::set<std::string_view> names;
    for (const RendererFeature feature : features) {
        for (const int unused : {18, 19, 20, 23}) {
            EXPECT_NE(static_cast<int>(feature), unused);
        }
        names.insert(GetRendererFeatureName(feature));
    }
    EXPECT_EQ(names.size(), 33u);
    EXPECT_EQ(GetRendererFeatureName(static_cast<RendererFeature>(19)), "UnknownRendererFeature");
    EXPECT_EQ(GetRendererFeatureDescription(static_cast<RendererFeature>(-1)),
        "Invalid detailed renderer feature identity.");
    EXPECT_EQ(GetRendererLimitName(RendererLimit::MinUniformBufferOffsetAlignment), "MinUniformBufferOffsetAlignment");
    EXPECT_EQ(GetRendererLimitName(static_cast<RendererLimit>(2)), "UnknownRendererLimit");
    EXPECT_EQ(AllRendererLimits().size(), 8u);
}

TEST(RendererCapabilityProfile, ValuesOutsideTheListsAreIgnored)
{
    RendererCapabilityProfile profile;
    profile.SetFeature(static_cast<RendererFeature>(19), RendererFeatureSupport::Supported, "x");
    EXPECT_FALSE(profile.Supports(static_cast<RendererFeature>(19)));
    EXPECT_EQ(profile.GetFeature(static_cast<RendererFeature>(19)).support, RendererFeatureSupport::Unknown);
    EXPECT_EQ(profile.GetFeature(static_cast<RendererFeature>(99)).note, "");

    profile.SetLimit(static_cast<RendererLimit>(2), true, 5);
    EXPECT_EQ(profile.GetLimit(static_cast<RendererLimit>(2)), RendererLimitValue{});
    profile.SetSurfaceFormat(27, "Beyond", {0xF, 0xF});
    EXPECT_EQ(profile.GetSurfaceFormatSupport(27), RendererFormatSupport{});

    profile.SetFeature(RendererFeature::StencilBuffer, RendererFeatureSupport::Supported, "ok");
    EXPECT_TRUE(profile.Supports(RendererFeature::StencilBuffer));
    profile.SetFeature(RendererFeature::StencilBuffer, RendererFeatureSupport::Restricted, "");
    EXPECT_FALSE(profile.Supports(RendererFeature::StencilBuffer));
}

TEST(RendererCapabilityProfile, FormatSupportKeepsOnlyKnownUsages)
{
    RendererCapabilityProfile profile;
    profile.SetSurfaceFormat(3, "Bgra4444", {0x2, 0x6});
    EXPECT_EQ(profile.GetSurfaceFormatSupport(3), (RendererFormatSupport{0x2, 0x2}));
    EXPECT_TRUE(profile.GetSurfaceFormatSupport(3).Supports(RendererFormatUsage::Sampled));
    EXPECT_FALSE(profile.GetSurfaceFormatSupport(3).IsKnown(RendererFormatUsage::Filterable));
    profile.BuildEnglishReport();
    EXPECT_TRUE(HasLine(profile.GetEnglishReport(), "- Bgra4444: sampled=yes"));
}

TEST(RendererCapabilityProfile, EnglishReportOfAnEmptyProfile)
{
    RendererCapabilityProfile profile;
    profile.BuildEnglishReport();
    const std::vector<std::string> lines = Lines(profile.GetEnglishReport());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Renderer capability report");
    EXPECT_EQ(lines[1], "Renderer: UNKNOWN");
    EXPECT_EQ(lines[2], "Profile schema: 3");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Detailed features");
    EXPECT_EQ(lines[5],
        "- ThreeDimensionalPipeline: unknown -- Complete XNA-style 3D buffers, state, clears and draw submission.");
    EXPECT_TRUE(HasLine(profile.GetEnglishReport(), "- MaxTextureDimension: unknown"));
    EXPECT_TRUE(HasLine(profile.GetEnglishReport(), "- ordinal 26: all usages unknown"));
    // 5 head lines, 33 features, 2 + 8 limits, 2 + 27 formats, 2 + 1 limitation lines.
    EXPECT_EQ(lines.size(), 5u + 33u + 10u + 29u + 3u);
    EXPECT_EQ(profile.GetEnglishReport().back(), '\n');
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
    }
}

TEST(RendererCapabilityProfile, EnglishReportOfAFilledProfile)
{
    RendererCapabilityProfile profile;
    profile.SetRendererName("OPENGL33");
    profile.SetFeature(RendererFeature::InstancedDrawing, RendererFeatureSupport::Supported, "");
    profile.SetFeature(RendererFeature::WireFrameRasterization, RendererFeatureSupport::Restricted, "emulated.");
    profile.SetFeature(RendererFeature::ShaderDialectHlsl, RendererFeatureSupport::Unsupported, "");
    profile.SetLimit(RendererLimit::MaxTextureDimension, true, 16384);
    profile.SetLimit(RendererLimit::MaxVertexStreams, false, 16);
    profile.SetLimit(RendererLimit::MaxUniformBufferBytes, true, 18446744073709551615ull);
    profile.SetSurfaceFormat(0, "Color", {0xF, 0xF});
    profile.SetSurfaceFormat(1, "Bgr565", {0x1B0F, 0x0101});
    profile.SetAdditionalLimitationsText("No geometry shaders.");
    profile.BuildEnglishReport();

    const std::string_view report = profile.GetEnglishReport();
    for (const std::string line : {
             "Renderer: OPENGL33",
             "- InstancedDrawing: supported -- DrawInstancedPrimitives consumes per-instance input and instance count.",
             "- WireFrameRasterization: restricted -- Wire-frame output is produced faithfully, natively or by exact "
             "emulation. Note: emulated.",
             "- ShaderDialectHlsl: unsupported -- ShaderEffect consumes Direct3D HLSL source.",
             "- MaxTextureDimension: 16384",
             "- MaxVertexStreams: unknown",
             "- MaxUniformBufferBytes: 18446744073709551615",
             "- Color: texture-storage=yes, sampled=yes, filterable=yes, render-target=yes",
             "- Bgr565: texture-storage=yes, sampled=no, filterable=no, render-target=no, transfer-source=yes, "
             "transfer-destination=no, multisample=no, color-transfer=no",
         }) {
        EXPECT_TRUE(HasLine(report, line)) << line;
    }
    EXPECT_TRUE(report.ends_with("\nAdditional limitations\nNo geometry shaders.\n"));
}

}  // namespace
