#include "framework/renderers/opengl/GlPresentPixelPatch.h"
#include "framework/renderers/opengl/GlPresentRegion.h"
#include "framework/renderers/opengl/GpuPresentation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Rectangle;
using VRA::Internal::Renderers::GpuPresentMappingEXT;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::IsForeignGpuPresentEXT;
using VRA::Internal::Renderers::PresentGpuReadbackEXT;
using VRA::Internal::Renderers::ResolveGpuPresentMappingEXT;
using VRA::Internal::Renderers::VudoZI::BuildGlPresentBlitEXT;
using VRA::Internal::Renderers::VudoZI::ClipGlPresentPixelsEXT;
using VRA::Internal::Renderers::VudoZI::GlPresentPixelPatch;
using Region = IGraphicsRenderer::RendererPresentRegionEXT;

Region TargetOf(int width, int height)
{
    Region region;
    region.pixelWidth = width;
    region.pixelHeight = height;
    return region;
}

// Records what a presenter was handed.
class RecordingRegionPresenter final : public VRA::Platform::IPlatformSurfacePresenter {
public:
    void SetScaleMode(VRA::Platform::PresentScaleMode mode, VRA::Platform::PresentFilter filter) override
    {
        scaleMode = static_cast<int>(mode);
        filter_ = static_cast<int>(filter);
    }
    bool SetVSync(bool) override { return false; }
    void Present(const VRA::Platform::SurfaceFrame&) override {}
    bool PresentRegion(
        const VRA::Platform::SurfaceFrame& frame, const VRA::Platform::SurfaceDestination& destination) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(frame.pixels);
        pixels.assign(bytes, bytes + static_cast<std::size_t>(frame.stride) * frame.height);
        width = frame.width;
        height = frame.height;
        shownAt = destination;
        return true;
    }
    void GetTargetSize(std::int32_t&, std::int32_t&) const override {}

    int scaleMode = -1;
    int filter_ = -1;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    VRA::Platform::SurfaceDestination shownAt{};
};

class PresenterWithoutRegions final : public VRA::Platform::IPlatformSurfacePresenter {
public:
    void SetScaleMode(VRA::Platform::PresentScaleMode, VRA::Platform::PresentFilter) override {}
    bool SetVSync(bool) override { return false; }
    void Present(const VRA::Platform::SurfaceFrame&) override {}
    void GetTargetSize(std::int32_t&, std::int32_t&) const override {}
};

TEST(RegionPresentGeometryTest, ForeignOnlyWhenAnotherWindowIsNamed)
{
    Region region;
    EXPECT_FALSE(IsForeignGpuPresentEXT(region, 7)) << "no window named";
    region.windowId = 7;
    EXPECT_FALSE(IsForeignGpuPresentEXT(region, 7));
    region.windowId = 8;
    EXPECT_TRUE(IsForeignGpuPresentEXT(region, 7));
}

TEST(RegionPresentGeometryTest, MappingScalesTheLogicalRegionThroughTheViewport)
{
    struct Case {
        const char* name;
        std::optional<Rectangle> source;
        std::array<float, 4> viewport;
        std::array<float, 4> expectedSource;
        std::array<int, 4> expectedRead;
        std::array<int, 2> expectedFrame;
        bool blit;
    };
    const Case cases[] = {
        {"whole logical buffer doubled", std::nullopt, {0, 0, 1600, 960}, {0, 0, 1600, 960}, {0, 0, 1600, 960},
            {800, 480}, true},
        {"offset viewport at 1.25", Rectangle(10, 10, 5, 5), {100, 0, 1000, 600}, {112.5f, 12.5f, 6.25f, 6.25f},
            {112, 12, 7, 7}, {5, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Region region = TargetOf(640, 480);
        region.source = c.source;
        const GpuPresentMappingEXT m = ResolveGpuPresentMappingEXT(region, 800, 480, c.viewport, 1600, 960);
        EXPECT_EQ((std::array<float, 4>{m.sourceX, m.sourceY, m.sourceWidth, m.sourceHeight}), c.expectedSource);
        EXPECT_EQ((std::array<int, 4>{m.readX, m.readY, m.readWidth, m.readHeight}), c.expectedRead);
        EXPECT_EQ((std::array<int, 2>{m.frameWidth, m.frameHeight}), c.expectedFrame);
        EXPECT_EQ((std::array<int, 4>{m.clippedX, m.clippedY, m.clippedWidth, m.clippedHeight}),
            (std::array<int, 4>{0, 0, 640, 480}))
            << "no destination means the whole target";
        EXPECT_EQ(BuildGlPresentBlitEXT(m, 1600, 960, 480).has_value(), c.blit);
    }
}

TEST(RegionPresentGeometryTest, DestinationIsClippedToTheTarget)
{
    struct Case {
        Rectangle destination;
        std::array<int, 4> clipped;
    };
    const Case cases[] = {
        {Rectangle(-50, -50, 100, 100), {0, 0, 50, 50}},
        {Rectangle(700, 0, 10, 10), {640, 0, 0, 10}},
        {Rectangle(600, 400, 100, 100), {600, 400, 40, 80}},
    };
    for (const Case& c : cases) {
        Region region = TargetOf(640, 480);
        region.destination = c.destination;
        const auto m = ResolveGpuPresentMappingEXT(region, 64, 48, {0, 0, 64, 48}, 64, 48);
        EXPECT_EQ((std::array<int, 4>{m.clippedX, m.clippedY, m.clippedWidth, m.clippedHeight}), c.clipped);
        EXPECT_EQ(m.destinationX, c.destination.X) << "the destination itself stays unclipped";
    }
}

TEST(RegionPresentGeometryTest, ImpossibleRegionsAreRefusedWithTheirReason)
{
    struct Case {
        const char* name;
        Region region;
        int logicalWidth;
        std::array<float, 4> viewport;
        const char* message;
    };
    Region pastTheRight = TargetOf(64, 48);
    pastTheRight.source = Rectangle(1, 0, 64, 48);
    Region negativeSource = TargetOf(64, 48);
    negativeSource.source = Rectangle(-1, 0, 4, 4);
    Region emptyDestination = TargetOf(64, 48);
    emptyDestination.destination = Rectangle(0, 0, 0, 5);
    const Case cases[] = {
        {"source one pixel past the logical width", pastTheRight, 64, {0, 0, 64, 48},
            "GPU Present source exceeds the live logical backbuffer"},
        {"negative source", negativeSource, 64, {0, 0, 64, 48},
            "GPU Present source exceeds the live logical backbuffer"},
        {"empty destination", emptyDestination, 64, {0, 0, 64, 48},
            "GPU Present destination must have positive extent"},
        {"empty target", TargetOf(0, 48), 64, {0, 0, 64, 48},
            "GPU Present requires positive source and target dimensions"},
        {"zero logical width", TargetOf(64, 48), 0, {0, 0, 64, 48},
            "GPU Present requires positive source and target dimensions"},
        {"non-finite viewport", TargetOf(64, 48), 64, {0, 0, std::numeric_limits<float>::infinity(), 48},
            "GPU Present requires positive source and target dimensions"},
    };
    for (const Case& c : cases) {
        try {
            (void)ResolveGpuPresentMappingEXT(c.region, c.logicalWidth, 48, c.viewport, 64, 48);
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

TEST(RegionPresentGeometryTest, BlitTurnsRowsToTheBottomLeftOrigin)
{
    Region region = TargetOf(100, 50);
    region.source = Rectangle(2, 3, 10, 4);
    region.destination = Rectangle(5, 6, 20, 8);
    const auto m = ResolveGpuPresentMappingEXT(region, 40, 30, {0, 0, 40, 30}, 40, 30);
    const auto blit = BuildGlPresentBlitEXT(m, 40, 30, 50);
    ASSERT_TRUE(blit.has_value());
    EXPECT_EQ((std::array<int, 4>{blit->sourceX0, blit->sourceY0, blit->sourceX1, blit->sourceY1}),
        (std::array<int, 4>{2, 30 - 3 - 4, 12, 27}));
    EXPECT_EQ((std::array<int, 4>{blit->destinationX0, blit->destinationY0, blit->destinationX1, blit->destinationY1}),
        (std::array<int, 4>{5, 50 - 6 - 8, 25, 44}));
    EXPECT_FALSE(BuildGlPresentBlitEXT(m, 11, 30, 50).has_value()) << "the source leaves a narrower back buffer";
    EXPECT_FALSE(BuildGlPresentBlitEXT(m, 40, 30, 0).has_value());
}

TEST(RegionPresentGeometryTest, ClippedPixelsStretchTheFrameByNearestPixel)
{
    const std::vector<std::uint8_t> frame2x2{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    GpuPresentMappingEXT m;
    m.destinationWidth = 4;
    m.destinationHeight = 4;
    m.clippedWidth = 4;
    m.clippedHeight = 4;
    const auto block = ClipGlPresentPixelsEXT({frame2x2.data(), 2, 2, 0}, m);
    ASSERT_EQ(block.pixels.size(), 64u);
    const std::uint8_t expectedFirstChannels[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(block.pixels[i * 4], expectedFirstChannels[i]) << "pixel " << i;
    }

    // Only the part on the target: the lower-right quarter of the stretched frame.
    m.destinationX = -2;
    m.destinationY = -2;
    m.clippedWidth = 2;
    m.clippedHeight = 2;
    const auto corner = ClipGlPresentPixelsEXT({frame2x2.data(), 2, 2, 8}, m);
    EXPECT_EQ((std::vector<std::uint8_t>{corner.pixels[0], corner.pixels[4], corner.pixels[8], corner.pixels[12]}),
        (std::vector<std::uint8_t>{4, 4, 4, 4}));
}

TEST(RegionPresentGeometryTest, MalformedFramesAreRefused)
{
    const std::vector<std::uint8_t> pixels(64, 0);
    GpuPresentMappingEXT m;
    m.destinationWidth = 2;
    m.destinationHeight = 2;
    m.clippedWidth = 2;
    m.clippedHeight = 2;
    const VRA::Platform::SurfaceFrame malformed[] = {
        {pixels.data(), 2, 2, 4},
        {nullptr, 2, 2, 0},
        {pixels.data(), 0, 2, 0},
        {pixels.data(), 2, 2, -8},
    };
    for (const auto& frame : malformed) {
        EXPECT_THROW((void)ClipGlPresentPixelsEXT(frame, m), std::invalid_argument) << "stride " << frame.stride;
    }
    GpuPresentMappingEXT emptyDestination = m;
    emptyDestination.destinationWidth = 0;
    EXPECT_THROW((void)ClipGlPresentPixelsEXT({pixels.data(), 2, 2, 0}, emptyDestination), std::invalid_argument);
}

TEST(RegionPresentGeometryTest, ReadbackResamplesAndHandsTheFrameOn)
{
    // Back buffer 8 x 4 showing logical 4 x 2 doubled; each back-buffer pixel holds its column and row.
    Region region = TargetOf(30, 20);
    region.destination = Rectangle(3, 4, 10, 5);
    RecordingRegionPresenter presenter;
    region.surfacePresenter = &presenter;
    const auto m = ResolveGpuPresentMappingEXT(region, 4, 2, {0, 0, 8, 4}, 8, 4);
    std::array<int, 4> asked{};
    const auto read = [&asked](int x, int y, int width, int height, unsigned char* out) {
        asked = {x, y, width, height};
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                unsigned char* pixel = out + (row * width + column) * 4;
                pixel[0] = static_cast<unsigned char>(x + column);
                pixel[1] = static_cast<unsigned char>(y + row);
            }
        }
    };
    ASSERT_TRUE(PresentGpuReadbackEXT(region, m, read));
    EXPECT_EQ(asked, (std::array<int, 4>{0, 0, 8, 4}));
    EXPECT_EQ(presenter.scaleMode, 0);
    EXPECT_EQ(presenter.filter_, 0);
    ASSERT_EQ(presenter.width, 4);
    ASSERT_EQ(presenter.height, 2);
    // Logical pixel (j, i) samples back-buffer pixel (2j + 1, 2i + 1).
    EXPECT_EQ(presenter.pixels[0], 1);
    EXPECT_EQ(presenter.pixels[1], 1);
    EXPECT_EQ(presenter.pixels[(1 * 4 + 3) * 4], 7);
    EXPECT_EQ(presenter.pixels[(1 * 4 + 3) * 4 + 1], 3);
    EXPECT_EQ(presenter.shownAt.x, 3);
    EXPECT_EQ(presenter.shownAt.width, 10);
}

TEST(RegionPresentGeometryTest, ReadbackWithoutAUsablePresenter)
{
    Region region = TargetOf(30, 20);
    const auto m = ResolveGpuPresentMappingEXT(region, 4, 2, {0, 0, 4, 2}, 4, 2);
    int reads = 0;
    const auto read = [&reads](int, int, int, int, unsigned char*) { ++reads; };
    EXPECT_FALSE(PresentGpuReadbackEXT(region, m, read)) << "no presenter";

    PresenterWithoutRegions plain;
    region.surfacePresenter = &plain;
    EXPECT_FALSE(PresentGpuReadbackEXT(region, m, read)) << "a presenter that cannot show regions";

    GpuPresentMappingEXT offTarget = m;
    offTarget.clippedWidth = 0;
    EXPECT_TRUE(PresentGpuReadbackEXT(region, offTarget, read)) << "nothing lands on the target";
    EXPECT_EQ(reads, 1);
}

TEST(RegionPresentGeometryTest, PixelPatchOnlyTakesRegions)
{
    int calls = 0;
    GlPresentPixelPatch patch([&calls](const VRA::Platform::SurfaceFrame&) {
        ++calls;
        return true;
    });
    const std::uint8_t pixel[4] = {};
    EXPECT_THROW(patch.Present({pixel, 1, 1, 0}), std::logic_error);
    EXPECT_TRUE(patch.PresentRegion({pixel, 1, 1, 0}, {}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(patch.SetVSync(true));
}

}  // namespace
