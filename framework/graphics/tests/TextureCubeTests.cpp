#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/TextureCube.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <functional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using VraTest::FailsWith;
using Bytes = std::vector<std::uint8_t>;

std::string CubeOutcome(const std::function<void()>& call)
{
    try {
        call();
    } catch (const System::ArgumentOutOfRangeException& error) {
        return "OutOfRange(" + error.getParamNameProperty() + ")";
    } catch (const System::ArgumentException& error) {
        const std::string message = error.getMessageProperty();
        return "Argument " + message.substr(0, message.find(" (Parameter"));
    } catch (const System::NotSupportedException& error) {
        return "NotSupported " + error.getMessageProperty();
    } catch (const System::InvalidOperationException& error) {
        return "InvalidOperation " + error.getMessageProperty();
    }
    return "ok";
}

class TextureCubeTest : public VraTest::TextureFixture {
protected:
    VRA::Testing::FakeCubeRenderer& CubeOf(const TextureCube& cube)
    {
        return static_cast<VRA::Testing::FakeCubeRenderer&>(*cube.GetCubeRendererInternal());
    }
};

TEST_F(TextureCubeTest, ConstructionChecksSizeProfileAndFormatInOrder)
{
    const auto hiDef = GraphicsProfile::HiDef;
    const auto reach = GraphicsProfile::Reach;
    const struct {
        GraphicsProfile profile;
        int size;
        bool mipMap;
        SurfaceFormat format;
        std::string expected;
    } rows[] = {
        {hiDef, 1, true, SurfaceFormat::Color, "ok 1"},
        {hiDef, 16, true, SurfaceFormat::Color, "ok 5"},
        {hiDef, 16, false, SurfaceFormat::Color, "ok 1"},
        {hiDef, 48, false, SurfaceFormat::Color, "ok 1"},
        {hiDef, 0, false, SurfaceFormat::NormalizedByte2, "OutOfRange(size)"},
        {hiDef, 4097, false, SurfaceFormat::Color,
         "NotSupported XNA Framework HiDef profile supports a maximum TextureCube size of 4096."},
        {reach, 513, false, SurfaceFormat::Color,
         "NotSupported XNA Framework Reach profile supports a maximum TextureCube size of 512."},
        {reach, 48, false, SurfaceFormat::Color,
         "NotSupported XNA Framework Reach profile requires TextureCube sizes to be powers of two."},
        {hiDef, 6, false, SurfaceFormat::Dxt5, "Argument DXT compressed texture sizes must be multiples of four."},
        {hiDef, 4, false, SurfaceFormat::NormalizedByte4,
         "NotSupported XNA Framework HiDef profile does not support TextureCube format NormalizedByte4."},
        {hiDef, 4, false, SurfaceFormat::Bgr565,
         "NotSupported TextureCube: SurfaceFormat 1 is not supported for a cube texture"},
    };
    for (const auto& row : rows) {
        auto device = MakeDeviceFor(row.profile);
        renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Dxt5)] = 1;
        renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Bgr565)] = 2;
        std::string outcome = CubeOutcome([&] {
            const TextureCube cube(*device, row.size, row.mipMap, row.format);
            throw System::InvalidOperationException("ok " + std::to_string(cube.getLevelCountProperty()));
        });
        if (outcome.rfind("InvalidOperation ok", 0) == 0) {
            outcome = outcome.substr(17);
        }
        EXPECT_EQ(outcome.substr(0, row.expected.size()), row.expected) << row.size << " " << row.expected;
    }
}

TEST_F(TextureCubeTest, ColorRectangleWriteReachesTheRendererAndOnlyLevelZeroReachesTheFaceCopy)
{
    auto device = MakeDevice();
    TextureCube cube(*device, 4, true, SurfaceFormat::Color);
    const std::vector<Color> colors = {Color(1, 2, 3, 4), Color(5, 6, 7, 8), Color(9, 10, 11, 12),
                                       Color(13, 14, 15, 16)};
    const Rectangle rect(1, 1, 2, 2);
    cube.SetData(CubeMapFace::NegativeY, 0, &rect, colors.data(), 0, 4);
    const auto& copy = cube.GetFaceCpuPixelsInternal(CubeMapFace::NegativeY);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(CubeOf(cube).shared.at(3), copy);
    Bytes expected(64, 0);
    const Bytes written = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::copy_n(written.begin(), 8, expected.begin() + 20);
    std::copy_n(written.begin() + 8, 8, expected.begin() + 36);
    EXPECT_EQ(*copy, expected);

    std::vector<Color> read(4);
    cube.GetData(CubeMapFace::NegativeY, 0, &rect, read.data(), 0, 4);
    EXPECT_EQ(read, colors);

    cube.SetData(CubeMapFace::PositiveX, 1, nullptr, colors.data(), 0, 4);
    EXPECT_EQ(cube.GetFaceCpuPixelsInternal(CubeMapFace::PositiveX), nullptr);

    // Copies share the face copies and the renderer texture.
    const TextureCube copyHandle = cube;
    EXPECT_EQ(copyHandle.GetFaceCpuPixelsInternal(CubeMapFace::NegativeY), copy);
    EXPECT_EQ(copyHandle.GetCubeRendererInternal(), cube.GetCubeRendererInternal());
}

TEST_F(TextureCubeTest, TransfersCheckSizeBeforeFaceAndElementWidth)
{
    auto device = MakeDevice();
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Bgr565)] = 1;
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Vector4)] = 1;
    TextureCube color(*device, 2, false, SurfaceFormat::Color);
    TextureCube packed(*device, 2, false, SurfaceFormat::Bgr565);
    TextureCube vectors(*device, 2, false, SurfaceFormat::Vector4);
    const std::vector<Color> colors(16);
    const auto badFace = static_cast<CubeMapFace>(6);
    const struct {
        const char* what;
        std::function<void()> call;
        std::string expected;
    } rows[] = {
        {"face 6", [&] { color.SetData(badFace, colors.data(), 4); },
         "InvalidOperation TextureCube::SetData: face is not a valid CubeMapFace value"},
        {"face 6 and wrong size", [&] { color.SetData(badFace, colors.data(), 3); },
         "Argument TextureCube::SetData: total data size does not match the requested cube region"},
        {"color on bgr565", [&] { packed.SetData(CubeMapFace::PositiveX, colors.data(), 4); },
         "Argument TextureCube::SetData: element width does not divide the uncompressed cube format"},
        {"color on vector4, texel count", [&] { vectors.SetData(CubeMapFace::PositiveX, colors.data(), 4); },
         "Argument TextureCube::SetData: total data size does not match the requested cube region"},
        {"color on vector4", [&] { vectors.SetData(CubeMapFace::PositiveX, colors.data(), 16); }, "ok"},
        {"level 1", [&] { color.SetData(CubeMapFace::PositiveX, 1, nullptr, colors.data(), 0, 1); },
         "InvalidOperation TextureCube::SetData: level 1 must be in [0, LevelCount 1)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CubeOutcome(row.call), row.expected) << row.what;
    }
    color.Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>(
        [&] { color.SetData(CubeMapFace::PositiveX, static_cast<const Color*>(nullptr), 4); }, "TextureCube", ""));
}

TEST_F(TextureCubeTest, CompressedRectanglesMayEndShortAtTheFarEdge)
{
    auto device = MakeDevice();
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Dxt1)] = 1;
    TextureCube cube(*device, 12, true, SurfaceFormat::Dxt1);
    const Bytes block(8, 7);
    const Rectangle edge(4, 0, 2, 4);
    const Rectangle inside(0, 0, 2, 4);
    EXPECT_EQ(CubeOutcome([&] { cube.SetData(CubeMapFace::PositiveZ, 1, &edge, block.data(), 0, 8); }),
              "NotSupported TextureCube::SetData: this format has no compressed cube transfer route on the active "
              "renderer");
    renderer().cubeBlockTransferFormats.insert(static_cast<int>(SurfaceFormat::Dxt1));
    EXPECT_EQ(CubeOutcome([&] { cube.SetData(CubeMapFace::PositiveZ, 1, &edge, block.data(), 0, 8); }), "ok");
    EXPECT_EQ(CubeOutcome([&] { cube.SetData(CubeMapFace::PositiveZ, 1, &inside, block.data(), 0, 8); }),
              "Argument TextureCube::SetData: compressed rectangle is not block-aligned");
}

TEST_F(TextureCubeTest, RendererRefusalsAndMissingCubesAreReported)
{
    auto device = MakeDevice();
    TextureCube cube(*device, 2, false, SurfaceFormat::Color);
    CubeOf(cube).accepts = false;
    const std::vector<Color> colors(4);
    EXPECT_EQ(CubeOutcome([&] { cube.SetData(CubeMapFace::PositiveX, colors.data(), 4); }),
              "NotSupported TextureCube::SetData: this graphics renderer did not store the complete requested cube "
              "face region -- the face, mip level or region is not supported here");
    EXPECT_EQ(cube.GetFaceCpuPixelsInternal(CubeMapFace::PositiveX), nullptr);

    renderer().makesCubes = false;
    TextureCube none(*device, 2, false, SurfaceFormat::Color);
    std::vector<Color> read(4);
    EXPECT_EQ(CubeOutcome([&] { none.GetData(CubeMapFace::PositiveX, read.data(), 4); }),
              "NotSupported TextureCube::GetData: this graphics renderer creates no cube-map texture resource, so a "
              "cube face's content cannot be read back");
}

TEST_F(TextureCubeTest, MovingAndDisposingCopiesKeepTheOtherHandlesUsable)
{
    auto device = MakeDevice();
    TextureCube cube(*device, 2, false, SurfaceFormat::Color);
    device->getTexturesProperty()(0, &cube);
    TextureCube moved(std::move(cube));
    EXPECT_EQ(SlotsHolding(*device, &moved), std::vector<int>{0});
    EXPECT_EQ(cube.getSizeProperty(), 0);
    device->getTexturesProperty()(0, nullptr);

    TextureCube copy = moved;
    copy.Dispose();
    const std::vector<Color> colors(4, Color(1, 2, 3, 4));
    EXPECT_NO_THROW(moved.SetData(CubeMapFace::PositiveX, colors.data(), 4));
}

TEST_F(TextureCubeTest, DdsStreamNeedsBytes)
{
    auto device = MakeDevice();
    System::IO::MemoryStream empty;
    EXPECT_TRUE(
        FailsWith<System::ArgumentException>([&] { TextureCube::DDSFromStreamEXT(*device, empty); }, "",
                                             "TextureCube::DDSFromStreamEXT: stream is empty or length unknown"));
}

}  // namespace
