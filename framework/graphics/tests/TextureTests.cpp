#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/RenderTarget2D.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FailsWith;
using VraTest::FakeTexture;

struct FormatRow {
    SurfaceFormat format;
    int size;
    int blockSizeSquared;
    int alignment;
};

class FormatTableTest : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatTableTest, SizeBlockAndAlignmentComeFromOneTable)
{
    const FormatRow& row = GetParam();
    EXPECT_EQ(Texture::GetFormatSizeEXT(row.format), row.size);
    EXPECT_EQ(Texture::GetBlockSizeSquaredEXT(row.format), row.blockSizeSquared);
    EXPECT_EQ(Texture::GetPixelStoreAlignment(row.format), row.alignment);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatTableTest,
    ::testing::Values(FormatRow{SurfaceFormat::Color, 4, 1, 4}, FormatRow{SurfaceFormat::Dxt1, 8, 16, 8},
        FormatRow{SurfaceFormat::Dxt5, 16, 16, 8}, FormatRow{SurfaceFormat::Alpha8, 1, 1, 1},
        FormatRow{SurfaceFormat::Vector4, 16, 1, 8}, FormatRow{SurfaceFormat::HdrBlendable, 8, 1, 8},
        FormatRow{SurfaceFormat::Dxt5SrgbEXT, 16, 16, 8}, FormatRow{SurfaceFormat::Bc7SrgbEXT, 16, 16, 8},
        FormatRow{SurfaceFormat::ByteEXT, 1, 1, 1}, FormatRow{SurfaceFormat::UShortEXT, 2, 1, 2}));

// Every cell of the format table: size, block compression and the four
// profile rules. A slip in one row would pass the sampled tests above.
struct FullFormatRow {
    int size;
    bool blocks;
    bool reach2D;
    bool hiDef2D;
    bool cube;
    bool hiDefVolume;
    bool reachTarget;
    bool hiDefTarget;
};

TEST(TextureFormatTest, EveryRowOfTheFormatTable)
{
    constexpr bool y = true;
    constexpr bool n = false;
    const FullFormatRow table[27] = {
        {4, n, y, y, y, y, y, y},  {2, n, y, y, y, y, y, y},  {2, n, y, y, y, y, y, y},
        {2, n, y, y, y, y, y, y},  {8, y, y, y, y, n, n, n},  {16, y, y, y, y, n, n, n},
        {16, y, y, y, y, n, n, n}, {2, n, y, y, n, n, y, y},  {4, n, y, y, n, n, y, y},
        {4, n, n, y, y, y, n, y},  {4, n, n, y, y, y, n, y},  {8, n, n, y, y, y, n, y},
        {1, n, n, y, y, y, n, y},  {4, n, n, y, y, y, n, y},  {8, n, n, y, y, y, n, y},
        {16, n, n, y, y, y, n, y}, {2, n, n, y, y, y, n, y},  {4, n, n, y, y, y, n, y},
        {8, n, n, y, y, y, n, y},  {8, n, n, y, y, y, n, y},  {4, n, y, y, y, n, y, y},
        {4, n, y, y, y, n, y, y},  {16, y, y, y, y, n, y, y}, {16, y, y, y, y, n, y, y},
        {16, y, y, y, y, n, y, y}, {1, n, y, y, y, n, y, y},  {2, n, y, y, y, n, y, y},
    };
    const GraphicsProfile reach = GraphicsProfile::Reach;
    const GraphicsProfile hiDef = GraphicsProfile::HiDef;
    for (int value = 0; value < 27; ++value) {
        const auto format = static_cast<SurfaceFormat>(value);
        const FullFormatRow& row = table[value];
        SCOPED_TRACE(value);
        EXPECT_EQ(Texture::GetFormatSizeEXT(format), row.size);
        EXPECT_EQ(Texture::GetBlockSizeSquaredEXT(format), row.blocks ? 16 : 1);
        EXPECT_EQ(Texture::GetPixelStoreAlignment(format), std::min(row.size, 8));
        EXPECT_EQ(Texture::IsFormatAllowedByProfileEXT(reach, format), row.reach2D);
        EXPECT_EQ(Texture::IsFormatAllowedByProfileEXT(hiDef, format), row.hiDef2D);
        EXPECT_EQ(Texture::IsCubeFormatAllowedByProfileEXT(reach, format), row.cube);
        EXPECT_EQ(Texture::IsCubeFormatAllowedByProfileEXT(hiDef, format), row.cube);
        EXPECT_FALSE(Texture::IsVolumeFormatAllowedByProfileEXT(reach, format));
        EXPECT_EQ(Texture::IsVolumeFormatAllowedByProfileEXT(hiDef, format), row.hiDefVolume);
        EXPECT_EQ(Texture::IsRenderTargetFormatAllowedByProfileEXT(reach, format), row.reachTarget);
        EXPECT_EQ(Texture::IsRenderTargetFormatAllowedByProfileEXT(hiDef, format), row.hiDefTarget);
    }
}

TEST(TextureFormatTest, ValuesOutsideTheEnumerationAreRefusedByEveryFormatFunction)
{
    const std::string sizeText = "Texture::GetFormatSizeEXT: format is not a valid SurfaceFormat value";
    for (const int value : {27, -1}) {
        const auto format = static_cast<SurfaceFormat>(value);
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { Texture::GetFormatSizeEXT(format); },
                                                                    sizeText, ""));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { Texture::GetPixelStoreAlignment(format); },
                                                                    sizeText, ""));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
            [&] { Texture::ValidateGetDataFormat(format, 4); }, sizeText, ""));
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
            [&] { Texture::GetBlockSizeSquaredEXT(format); },
            "Texture::GetBlockSizeSquaredEXT: format is not a valid SurfaceFormat value", ""));
        EXPECT_FALSE(Texture::IsFormatAllowedByProfileEXT(GraphicsProfile::HiDef, format));
    }
}

TEST(TextureFormatTest, ElementSizeMustDivideTheFormatSize)
{
    EXPECT_EQ(Texture::ValidateGetDataFormat(SurfaceFormat::Color, 4), 1);
    EXPECT_EQ(Texture::ValidateGetDataFormat(SurfaceFormat::Color, 1), 4);
    EXPECT_EQ(Texture::ValidateGetDataFormat(SurfaceFormat::HalfVector4, 2), 4);
    EXPECT_EQ(Texture::ValidateGetDataFormat(SurfaceFormat::Dxt1, 8), 1);
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [] { Texture::ValidateGetDataFormat(SurfaceFormat::Color, 3); }, "",
        "Texture::ValidateGetDataFormat: the type used for the destination element is an invalid size"));
}

struct ProfileRuleRow {
    const char* rule;
    GraphicsProfile profile;
    SurfaceFormat format;
    bool allowed;
};

bool Allows(const ProfileRuleRow& row)
{
    const std::string rule = row.rule;
    if (rule == "2D") {
        return Texture::IsFormatAllowedByProfileEXT(row.profile, row.format);
    }
    if (rule == "cube") {
        return Texture::IsCubeFormatAllowedByProfileEXT(row.profile, row.format);
    }
    if (rule == "volume") {
        return Texture::IsVolumeFormatAllowedByProfileEXT(row.profile, row.format);
    }
    return Texture::IsRenderTargetFormatAllowedByProfileEXT(row.profile, row.format);
}

TEST(TextureFormatTest, ProfileRules)
{
    const GraphicsProfile reach = GraphicsProfile::Reach;
    const GraphicsProfile hiDef = GraphicsProfile::HiDef;
    const ProfileRuleRow rows[] = {
        {"2D", reach, SurfaceFormat::Rgba1010102, false},
        {"2D", reach, SurfaceFormat::ColorSrgbEXT, true},
        {"2D", hiDef, SurfaceFormat::HdrBlendable, true},
        {"cube", reach, SurfaceFormat::NormalizedByte4, false},
        {"cube", hiDef, SurfaceFormat::NormalizedByte4, false},
        {"cube", reach, SurfaceFormat::Vector4, true},
        {"cube", hiDef, SurfaceFormat::Vector4, true},
        {"volume", reach, SurfaceFormat::Color, false},
        {"volume", hiDef, SurfaceFormat::Dxt1, false},
        {"volume", hiDef, SurfaceFormat::Vector4, true},
        {"volume", hiDef, SurfaceFormat::ColorBgraEXT, false},
        {"target", hiDef, SurfaceFormat::Dxt5, false},
        {"target", reach, SurfaceFormat::NormalizedByte4, true},
        {"target", reach, SurfaceFormat::Alpha8, false},
        {"target", hiDef, SurfaceFormat::Bc7EXT, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Allows(row), row.allowed) << row.rule << " " << static_cast<int>(row.format);
    }
}

TEST(TextureFormatTest, DefaultGateAcceptsOnlyColorAndNamesTheFormatNumber)
{
    EXPECT_NO_THROW(Texture::ValidateFormat(SurfaceFormat::Color));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [] { Texture::ValidateFormat(SurfaceFormat::Bgr565); }, "",
        "Texture: SurfaceFormat 1 is not implemented by the selected graphics renderer"));
}

class TextureDeviceTest : public VraTest::TextureFixture {};

TEST_F(TextureDeviceTest, InUseGuardRefusesBoundTargetsAlwaysAndSampledTexturesOnlyForWrites)
{
    auto device = MakeDevice();
    RenderTarget2D target(*device, 4, 4);
    FakeTexture sampled(device.get(), SurfaceFormat::Color);
    device->SetRenderTarget(&target);
    device->getTexturesProperty()(3, &sampled);

    for (const bool writing : {false, true}) {
        EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
            [&] { target.ThrowIfDataTransferResourceInUseEXT(writing); }, "",
            "The render target must be resolved before its data can be transferred."));
    }
    EXPECT_NO_THROW(sampled.ThrowIfDataTransferResourceInUseEXT(false));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { sampled.ThrowIfDataTransferResourceInUseEXT(true); }, "", "The texture resource is in use."));
}

TEST_F(TextureDeviceTest, VertexSlotsCountForTheInUseGuardOnlyOnHiDef)
{
    auto device = MakeDeviceFor(GraphicsProfile::HiDef);
    FakeTexture texture(device.get(), SurfaceFormat::Single);
    device->getVertexTexturesProperty()(0, &texture);
    EXPECT_THROW(texture.ThrowIfDataTransferResourceInUseEXT(true), System::InvalidOperationException);
    device->SetGraphicsProfileEXT(GraphicsProfile::Reach);
    EXPECT_NO_THROW(texture.ThrowIfDataTransferResourceInUseEXT(true));
}

TEST_F(TextureDeviceTest, DisposingEmptiesEverySlotThatHoldsTheTexture)
{
    auto device = MakeDevice();
    FakeTexture texture(device.get(), SurfaceFormat::Single);
    FakeTexture other(device.get(), SurfaceFormat::Color);
    device->getTexturesProperty()(0, &texture);
    device->getTexturesProperty()(5, &texture);
    device->getTexturesProperty()(6, &other);
    device->getVertexTexturesProperty()(2, &texture);

    texture.Dispose();
    EXPECT_EQ(SlotsHolding(*device, &texture), std::vector<int>{});
    EXPECT_EQ(device->getVertexTexturesProperty()[2], nullptr);
    EXPECT_EQ(SlotsHolding(*device, &other), std::vector<int>{6});
}

// A texture without a device may sit in a device's slots; the slots must not
// keep its address once it is gone.
TEST_F(TextureDeviceTest, DevicelessTextureLeavesForeignSlotsWhenDestroyedAndFollowsWhenMoved)
{
    auto device = MakeDevice();
    auto first = std::make_unique<FakeTexture>(nullptr, SurfaceFormat::Color);
    auto second = std::make_unique<FakeTexture>(nullptr, SurfaceFormat::Color);
    device->getTexturesProperty()(1, first.get());
    device->getTexturesProperty()(2, second.get());

    FakeTexture moved(std::move(*first));
    first.reset();
    EXPECT_EQ(SlotsHolding(*device, &moved), std::vector<int>{1});
    second.reset();
    EXPECT_EQ(device->getTexturesProperty()[2], nullptr);

    moved.Dispose();
    EXPECT_EQ(device->getTexturesProperty()[1], nullptr);
}

TEST_F(TextureDeviceTest, DevicelessTextureOutlivingTheDeviceWhoseSlotItSatInIsSafe)
{
    FakeTexture texture(nullptr, SurfaceFormat::Color);
    {
        auto device = MakeDevice();
        device->getTexturesProperty()(0, &texture);
    }
    EXPECT_NO_THROW(texture.Dispose());
}

}  // namespace
