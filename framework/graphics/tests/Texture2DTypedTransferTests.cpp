#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/Texture2D.h"
#include "framework/math/Bgr565.h"
#include "framework/math/HalfVector4.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector4.h"
#include "runtime/NotSupportedException.h"

#include <functional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector4;
using VraTest::FailsWith;
using Bytes = std::vector<std::uint8_t>;

// A texture whose pixels only the renderer holds, as render targets are.
class RendererHeldTexture : public Texture2D {
public:
    RendererHeldTexture(GraphicsDevice& device, int width, int height,
                        std::shared_ptr<VRA::Testing::FakeTextureRenderer> renderer)
        : Texture2D(device, width, height, SurfaceFormat::Color, 1, std::move(renderer))
    {
    }
};

std::vector<Color> ColorsCounting(int count)
{
    std::vector<Color> colors;
    for (int i = 0; i < count; ++i) {
        colors.emplace_back(i, i + 1, i + 2, 255 - i);
    }
    return colors;
}

class Texture2DTypedTransferTest : public VraTest::TextureFixture {
protected:
    std::unique_ptr<GraphicsDevice> MakeDeviceTaking(std::initializer_list<SurfaceFormat> formats)
    {
        auto device = MakeDevice();
        for (const SurfaceFormat format : formats) {
            renderer().surfaceFormatClasses[static_cast<int>(format)] = 1;
        }
        return device;
    }
};

TEST_F(Texture2DTypedTransferTest, ElementsAreRawLittleEndianSlicesOfTheTexel)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 4, 4);
    texture.SetData(ColorsCounting(16).data(), 16);
    unsigned short halves[32] = {};
    texture.GetData(halves, 32);
    EXPECT_EQ(halves[0], 0 | 1 << 8);     // R then G of texel (0, 0)
    EXPECT_EQ(halves[1], 2 | 255 << 8);   // B then A
    EXPECT_EQ(halves[2], 1 | 2 << 8);

    // Writing the halves back changes nothing.
    texture.SetData(halves, 32);
    std::vector<Color> colors(16);
    texture.GetData(colors.data(), 16);
    EXPECT_EQ(colors, ColorsCounting(16));
}

TEST_F(Texture2DTypedTransferTest, ElementWidthDecidesHowManyElementsATexelHolds)
{
    auto device = MakeDeviceTaking({SurfaceFormat::Vector4, SurfaceFormat::Bgr565, SurfaceFormat::Dxt1});
    Texture2D vectors(*device, 2, 2, false, SurfaceFormat::Vector4);
    Texture2D packed(*device, 4, 4, false, SurfaceFormat::Bgr565);
    Texture2D blocks(*device, 4, 4, false, SurfaceFormat::Dxt1);
    std::vector<float> floats(16);
    std::vector<Vector2> pairs(8);
    std::vector<Vector4> quads(4);
    std::vector<Color> colors(16);
    std::vector<unsigned short> shorts(16);
    const std::string widthRefusal = "Texture2D::GetData: element width does not divide the uncompressed texture format";
    const struct {
        const char* what;
        std::function<void()> read;
        bool refused;
    } rows[] = {
        {"vector4 as float", [&] { vectors.GetData(floats.data(), 16); }, false},
        {"vector4 as vector2", [&] { vectors.GetData(pairs.data(), 8); }, false},
        {"vector4 as vector4", [&] { vectors.GetData(quads.data(), 4); }, false},
        {"bgr565 as color", [&] { packed.GetData(colors.data(), 16); }, true},
        {"bgr565 as color rectangle", [&] { packed.GetData(0, nullptr, colors.data(), 0, 16); }, true},
        {"dxt1 as short", [&] { blocks.GetData(shorts.data(), 16); }, true},
    };
    for (const auto& row : rows) {
        if (row.refused) {
            EXPECT_TRUE(FailsWith<System::ArgumentException>(row.read, "", widthRefusal)) << row.what;
        } else {
            EXPECT_NO_THROW(row.read()) << row.what;
        }
    }
    quads[3] = Vector4(1.5f, -2.0f, 0.25f, 8.0f);
    vectors.SetData(quads.data(), 4);
    vectors.GetData(floats.data(), 16);
    EXPECT_EQ(std::vector<float>(floats.begin() + 12, floats.end()), (std::vector<float>{1.5f, -2.0f, 0.25f, 8.0f}));
}

TEST_F(Texture2DTypedTransferTest, PackedVectorsMoveTheirPackedValues)
{
    using PackedVector::Bgr565;
    using PackedVector::HalfVector4;
    auto device = MakeDeviceTaking({SurfaceFormat::Bgr565, SurfaceFormat::HalfVector4});
    Texture2D packed(*device, 2, 1, false, SurfaceFormat::Bgr565);
    const Bgr565 written[] = {Bgr565(1, 0, 0), Bgr565(0, 0, 1)};
    packed.SetData(written, 2);
    unsigned short raw[2] = {};
    packed.GetData(raw, 2);
    EXPECT_EQ(raw[0], 0xF800);
    EXPECT_EQ(raw[1], 0x001F);
    Bgr565 read[2];
    packed.GetData(read, 2);
    EXPECT_EQ(read[0], written[0]);
    EXPECT_EQ(read[1], written[1]);

    Texture2D halves(*device, 1, 1, false, SurfaceFormat::HalfVector4);
    const HalfVector4 texel(1, 2, 3, 4);
    halves.SetData(&texel, 1);
    HalfVector4 back;
    halves.GetData(&back, 1);
    EXPECT_EQ(back.ToVector4(), Vector4(1, 2, 3, 4));
}

TEST_F(Texture2DTypedTransferTest, FailedReadLeavesTheCallersElementsAlone)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 4, 4);
    std::vector<Color> colors(16, Color(9, 9, 9, 9));
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { texture.GetData(colors.data(), 0, 15); }, "",
                                                     "Texture2D::GetData: total data size does not match"));
    EXPECT_EQ(colors, std::vector<Color>(16, Color(9, 9, 9, 9)));
}

// The whole-level Color write gives a handle a renderer texture of its own
// when another handle shares the old one, so copies stop seeing its writes.
TEST_F(Texture2DTypedTransferTest, WholeLevelColorWriteUpdatesInPlaceOnlyWhenThisHandleAloneHoldsOneLevel)
{
    auto device = MakeDevice();
    const std::vector<Color> colors = ColorsCounting(16);
    Texture2D single(*device, 4, 4);
    const auto* before = single.GetTextureRendererInternal().get();
    single.SetData(colors.data(), 16);
    EXPECT_EQ(single.GetTextureRendererInternal().get(), before);
    EXPECT_EQ(renderer().createdTextures.size(), 1U);

    Texture2D mipmapped(*device, 4, 4, true, SurfaceFormat::Color);
    const auto* mipBefore = mipmapped.GetTextureRendererInternal().get();
    mipmapped.SetData(colors.data(), 16);
    EXPECT_NE(mipmapped.GetTextureRendererInternal().get(), mipBefore);

    const Texture2D copy = single;
    const auto copyPixels = copy.GetCpuPixelsInternal();
    const Bytes copyBytes = *copyPixels;
    single.SetData(ColorsCounting(16).data() + 0, 16);
    EXPECT_NE(single.GetTextureRendererInternal(), copy.GetTextureRendererInternal());
    EXPECT_EQ(copy.GetCpuPixelsInternal(), copyPixels);
    EXPECT_EQ(*copy.GetCpuPixelsInternal(), copyBytes);
}

TEST_F(Texture2DTypedTransferTest, WholeLevelColorWriteWithoutADeviceKeepsThePixels)
{
    Texture2D cpuOnly = Texture2D::CreateCpuOnlyForTests(2, 1, SurfaceFormat::Color, {Color(), Color()});
    const std::vector<Color> colors = {Color(1, 2, 3, 4), Color(5, 6, 7, 8)};
    cpuOnly.SetData(colors.data(), 2);
    std::vector<Color> read(2);
    cpuOnly.GetData(read.data(), 2);
    EXPECT_EQ(read, colors);
}

TEST_F(Texture2DTypedTransferTest, ColorReadsOfAShortCpuCopyAreRefusedNotOverRead)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 2);
    const std::uint8_t onePixel[4] = {1, 2, 3, 4};
    texture.storeCpuPixels(onePixel, 1);
    std::vector<Color> colors(4);
    const Rectangle lastRow(0, 1, 2, 1);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>([&] { texture.GetData(0, &lastRow, colors.data(), 0, 2); },
                                                          "", "Texture2D::GetData: CPU-side packed pixel storage is incomplete"));
    EXPECT_TRUE(FailsWith<System::NotSupportedException>([&] { texture.GetData(colors.data(), 4); }, "",
                                                          "Texture2D::GetData: no CPU-side pixel data available"));
}

TEST_F(Texture2DTypedTransferTest, ColorReadsNameTheirSourceInTheTrace)
{
    environment.Set("VRA_TEXTURE_TRANSFER_TRACE", "1");
    auto device = MakeDevice();
    Texture2D texture(*device, 4, 4, true, SurfaceFormat::Color);
    const Color pixel(7, 8, 9, 10);
    texture.SetData(2, nullptr, &pixel, 0, 1);
    Color read;
    ::testing::internal::CaptureStderr();
    texture.GetData(2, nullptr, &read, 0, 1);
    const std::string trace = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, pixel);
    EXPECT_NE(trace.find("overload=rectangle(cpu) resource=1x1 level=2"), std::string::npos) << trace;
    EXPECT_NE(trace.find("source=mipShadow"), std::string::npos) << trace;

    auto fake = std::make_shared<VRA::Testing::FakeTextureRenderer>(1, 1);
    fake->levelBytes[0] = {1, 2, 3, 4};
    RendererHeldTexture target(*device, 1, 1, fake);
    ::testing::internal::CaptureStderr();
    target.GetData(&read, 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("overload=whole-level(gpu)"), std::string::npos);
    EXPECT_EQ(read, Color(1, 2, 3, 4));

    fake->readable = false;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(FailsWith<System::NotSupportedException>([&] { target.GetData(&read, 1); }, "",
                                                          "Texture2D::GetData: this graphics renderer cannot read a "
                                                          "render target's colour attachment back to the CPU"));
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
