#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/ContextHasS3tcEXT.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/VudoZITexture3DRenderer.h"
#include "framework/renderers/opengl/VudoZITextureCubeRenderer.h"
#include "framework/renderers/opengl/VudoZITextureRenderer.h"

#include "framework/graphics/Texture2D.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using VRA::Internal::Graphics::ImageData;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZITexture3DRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZITextureCubeRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZITextureRenderer;
using Texel = std::array<float, 4>;

template <typename T>
std::vector<std::uint8_t> TexelBytesOf(std::initializer_list<T> values)
{
    std::vector<std::uint8_t> bytes(values.size() * sizeof(T));
    std::memcpy(bytes.data(), values.begin(), bytes.size());
    return bytes;
}

// width x height texels of zero bytes with `texel` at (x, y).
std::vector<std::uint8_t> ImageWithTexelAt(
    int width, int height, int x, int y, const std::vector<std::uint8_t>& texel)
{
    std::vector<std::uint8_t> image(static_cast<std::size_t>(width * height) * texel.size(), 0);
    std::memcpy(image.data() + static_cast<std::size_t>(y * width + x) * texel.size(), texel.data(), texel.size());
    return image;
}

// One Dxt1 block of a single colour (both endpoints equal, every index 0).
std::vector<std::uint8_t> SolidDxt1Block(std::uint16_t rgb565)
{
    return {static_cast<std::uint8_t>(rgb565), static_cast<std::uint8_t>(rgb565 >> 8),
        static_cast<std::uint8_t>(rgb565), static_cast<std::uint8_t>(rgb565 >> 8), 0, 0, 0, 0};
}

// A Dxt5 block: opaque alpha, one colour.
std::vector<std::uint8_t> SolidDxt5Block(std::uint16_t rgb565)
{
    std::vector<std::uint8_t> block = {255, 255, 0, 0, 0, 0, 0, 0};
    const std::vector<std::uint8_t> color = SolidDxt1Block(rgb565);
    block.insert(block.end(), color.begin(), color.end());
    return block;
}

ImageData MakeImage(int width, int height, int format, std::vector<std::uint8_t> pixels, int levels = 1)
{
    ImageData image;
    image.width = width;
    image.height = height;
    image.format = format;
    image.pixels = std::move(pixels);
    image.levelCount = levels;
    return image;
}

void ExpectTexelNear(const Texel& actual, const Texel& expected, const std::string& what)
{
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_NEAR(actual[c], expected[c], 0.01f) << what << " channel " << c;
    }
}

class TextureRendererRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    void Start(bool hideS3tc = false) { StartRenderer(GetParam(), hideS3tc); }

    std::unique_ptr<VudoZITextureRenderer> Create(const ImageData& image)
    {
        auto made = renderer->CreateTexture(image);
        return std::unique_ptr<VudoZITextureRenderer>(static_cast<VudoZITextureRenderer*>(made.release()));
    }

    Texel SampleTexel(const VudoZITextureRenderer& texture, int x, int y, int level = 0) const
    {
        texture.BindGL(0);
        const int width = std::max(1, texture.GetWidth() >> level);
        const int height = std::max(1, texture.GetHeight() >> level);
        return probe->Sample2D((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
            (static_cast<float>(y) + 0.5f) / static_cast<float>(height), static_cast<float>(level));
    }

    std::unique_ptr<VudoZITextureCubeRenderer> CreateCube(int size, bool mipMap, int format)
    {
        auto made = renderer->CreateTextureCube(size, mipMap, format);
        return std::unique_ptr<VudoZITextureCubeRenderer>(static_cast<VudoZITextureCubeRenderer*>(made.release()));
    }

    std::unique_ptr<VudoZITexture3DRenderer> CreateVolume(int width, int height, int depth, bool mipMap, int format)
    {
        auto made = renderer->CreateTexture3D(width, height, depth, mipMap, format);
        return std::unique_ptr<VudoZITexture3DRenderer>(static_cast<VudoZITexture3DRenderer*>(made.release()));
    }

    // Texel (x, y) of face +X of an edge x edge level: +X maps s to -z and t to -y.
    Texel SamplePositiveXFace(const VudoZITextureCubeRenderer& cube, int x, int y, int edge) const
    {
        cube.BindGL(0);
        const float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(edge) * 2.0f - 1.0f;
        const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(edge) * 2.0f - 1.0f;
        return probe->SampleCube(1.0f, -t, -s);
    }

    static int MaxLevelOfBound2D()
    {
        metagl::GLint value = -1;
        metagl::glGetTexParameteriv(
            metagl::TextureTarget::TEXTURE_2D, metagl::TextureParameterQuery::TEXTURE_MAX_LEVEL, &value);
        return value;
    }

};

// Each format's texel sits at (2, 1) of a 3 x 2 image, so a wrong unpack
// alignment or row order moves it away from where it is sampled.
TEST_P(TextureRendererRealGlTest, EachUncompressedFormatSamplesAsUploaded)
{
    Start();
    struct Case {
        const char* name;
        int format;
        std::vector<std::uint8_t> texel;
        Texel expected;
    };
    const Case cases[] = {
        {"Color", 0, {255, 128, 0, 64}, {1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f}},
        {"Bgr565 red", 1, TexelBytesOf<std::uint16_t>({0xF800}), {1, 0, 0, 1}},
        {"Bgra5551 opaque black", 2, TexelBytesOf<std::uint16_t>({0x8000}), {0, 0, 0, 1}},
        {"Bgra5551 clear red", 2, TexelBytesOf<std::uint16_t>({0x7C00}), {1, 0, 0, 0}},
        {"Bgra4444 opaque black", 3, TexelBytesOf<std::uint16_t>({0xF000}), {0, 0, 0, 1}},
        {"Bgra4444 clear blue", 3, TexelBytesOf<std::uint16_t>({0x000F}), {0, 0, 1, 0}},
        {"NormalizedByte2", 7, TexelBytesOf<std::int8_t>({127, -127}), {1, -1, 1, 1}},
        {"NormalizedByte4", 8, TexelBytesOf<std::int8_t>({0, 127, -127, 127}), {0, 1, -1, 1}},
        {"Rgba1010102", 9, TexelBytesOf<std::uint32_t>({0xC00003FFu}), {1, 0, 0, 1}},
        {"Alpha8", 12, {0x80}, {0, 0, 0, 128.0f / 255.0f}},
        {"Single", 13, TexelBytesOf<float>({0.25f}), {0.25f, 1, 1, 1}},
        {"Vector2", 14, TexelBytesOf<float>({0.25f, -2.0f}), {0.25f, -2.0f, 1, 1}},
        {"Vector4", 15, TexelBytesOf<float>({0.5f, 2.0f, -1.0f, 0.75f}), {0.5f, 2.0f, -1.0f, 0.75f}},
        {"HalfSingle", 16, TexelBytesOf<std::uint16_t>({0x3800}), {0.5f, 1, 1, 1}},
        {"HalfVector2", 17, TexelBytesOf<std::uint16_t>({0x3800, 0xC000}), {0.5f, -2.0f, 1, 1}},
        {"HalfVector4", 18, TexelBytesOf<std::uint16_t>({0x3400, 0x3C00, 0x4000, 0x0000}), {0.25f, 1, 2, 0}},
        {"HdrBlendable", 19, TexelBytesOf<std::uint16_t>({0x4400, 0, 0x3C00, 0x3C00}), {4, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const auto texture = Create(MakeImage(3, 2, c.format, ImageWithTexelAt(3, 2, 2, 1, c.texel)));
        ExpectTexelNear(SampleTexel(*texture, 2, 1), c.expected, c.name);
        EXPECT_EQ(metagl::glGetError(), 0u) << c.name;
    }
}

// 16-bit normalized textures are core in desktop GL and an extension on ES.
TEST_P(TextureRendererRealGlTest, SixteenBitNormalizedFormatsSampleOrReportTheRefusal)
{
    Start();
    const bool norm16 = GetParam() == GlProfile::OpenGL33Core || metagl::HasExtension("GL_EXT_texture_norm16");
    const auto rg32 = TexelBytesOf<std::uint16_t>({65535, 0});
    const auto rgba64 = TexelBytesOf<std::uint16_t>({0, 65535, 0, 65535});
    if (!norm16) {
        EXPECT_THROW((void)Create(MakeImage(3, 2, 10, ImageWithTexelAt(3, 2, 2, 1, rg32))), std::runtime_error);
        return;
    }
    ExpectTexelNear(SampleTexel(*Create(MakeImage(3, 2, 10, ImageWithTexelAt(3, 2, 2, 1, rg32))), 2, 1),
        {1, 0, 1, 1}, "Rg32");
    ExpectTexelNear(SampleTexel(*Create(MakeImage(3, 2, 11, ImageWithTexelAt(3, 2, 2, 1, rgba64))), 2, 1),
        {0, 1, 0, 1}, "Rgba64");
}

TEST_P(TextureRendererRealGlTest, MipLevelsAreAllocatedAndReplacedOneByOne)
{
    Start();
    const auto texture = Create(MakeImage(4, 4, 0, std::vector<std::uint8_t>(64, 255), 3));
    texture->BindGL(0);
    EXPECT_EQ(MaxLevelOfBound2D(), 2);
    const std::vector<std::uint8_t> level1 = ImageWithTexelAt(2, 2, 1, 1, {0, 255, 0, 255});
    texture->UpdatePixelsLevel(1, level1.data(), 2, 2, level1.size());
    ExpectTexelNear(SampleTexel(*texture, 1, 1, 1), {0, 1, 0, 1}, "written level 1");
    ExpectTexelNear(SampleTexel(*texture, 0, 0, 1), {0, 0, 0, 0}, "rest of level 1");
    ExpectTexelNear(SampleTexel(*texture, 3, 3, 0), {1, 1, 1, 1}, "level 0 untouched");
    EXPECT_FALSE(texture->HasDefinedMipLevel(1)) << "only DXT levels are kept as blocks";
}

TEST_P(TextureRendererRealGlTest, RowPitchWiderThanARowIsRepacked)
{
    Start();
    const auto texture = Create(MakeImage(2, 2, 0, {}));
    // Rows of 8 texel bytes, 12 bytes apart.
    const std::vector<std::uint8_t> padded = {
        10, 0, 0, 255, 20, 0, 0, 255, 99, 99, 99, 99, 30, 0, 0, 255, 40, 0, 0, 255, 99, 99, 99, 99};
    texture->UpdatePixels(padded.data(), 12);
    EXPECT_NEAR(SampleTexel(*texture, 0, 1)[0], 30.0f / 255.0f, 0.002f);
    EXPECT_NEAR(SampleTexel(*texture, 1, 1)[0], 40.0f / 255.0f, 0.002f);
}

TEST_P(TextureRendererRealGlTest, ShortBuffersAreRefusedBeforeGlReadsThem)
{
    Start();
    EXPECT_THROW((void)Create(MakeImage(2, 2, 0, std::vector<std::uint8_t>(15))), std::invalid_argument);
    EXPECT_THROW((void)Create(MakeImage(3, 2, 15, std::vector<std::uint8_t>(95))), std::invalid_argument);
    try {
        (void)Create(MakeImage(5, 3, 4, std::vector<std::uint8_t>(15)));
        ADD_FAILURE() << "a 5 x 3 Dxt1 level needs 16 bytes";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "VudoZI DXT texture level 0 has too few block bytes");
    }
    EXPECT_THROW((void)Create(MakeImage(0, 4, 0, {})), std::invalid_argument);

    const auto texture = Create(MakeImage(4, 4, 16, std::vector<std::uint8_t>(32), 2));
    const std::vector<std::uint8_t> bytes(64, 0x3C);
    EXPECT_THROW(texture->UpdatePixelsBytes(bytes.data(), 31), std::invalid_argument);
    EXPECT_THROW(texture->UpdatePixelsLevel(1, bytes.data(), 2, 2, 7), std::invalid_argument);
    EXPECT_THROW(texture->UpdatePixelsLevel(1, bytes.data(), 0, 2, 64), std::invalid_argument);
    EXPECT_THROW(texture->UpdatePixels(bytes.data(), 7), std::invalid_argument) << "a row of 4 halves is 8 bytes";
    EXPECT_NO_THROW(texture->UpdatePixelsBytes(bytes.data(), 32));
    EXPECT_NO_THROW(texture->UpdatePixelsLevel(1, bytes.data(), 2, 2, 8));
}

TEST_P(TextureRendererRealGlTest, UploadsGlRefusesRaiseAndLeaveNothingRegistered)
{
    Start();
    metagl::GLint maxSize = 0;
    metagl::glGetIntegerv(metagl::GetParameter::MAX_TEXTURE_SIZE, &maxSize);
    try {
        (void)Create(MakeImage(maxSize + 1, 1, 0, {}));
        ADD_FAILURE() << "GL takes no texture wider than its limit";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("InvalidValue"), std::string::npos) << error.what();
    }
    EXPECT_EQ(metagl::glGetError(), 0u);

    const auto texture = Create(MakeImage(4, 4, 0, {}));
    const std::vector<std::uint8_t> pixels(4, 0);
    EXPECT_THROW(texture->UpdatePixelsLevel(-1, pixels.data(), 1, 1, pixels.size()), std::runtime_error);
}

TEST_P(TextureRendererRealGlTest, DxtSamplesTheSameWithAndWithoutS3tc)
{
    for (const bool hide : {false, true}) {
        Start(hide);
        if (!hide) {
            ASSERT_TRUE(VRA::Internal::Renderers::VudoZI::ContextHasS3tcEXT()) << "this driver takes S3TC";
        } else {
            ASSERT_FALSE(VRA::Internal::Renderers::VudoZI::ContextHasS3tcEXT());
        }
        const auto dxt1 = Create(MakeImage(4, 4, 4, SolidDxt1Block(0xF800)));
        ExpectTexelNear(SampleTexel(*dxt1, 1, 2), {1, 0, 0, 1}, hide ? "decoded Dxt1" : "S3TC Dxt1");

        std::vector<std::uint8_t> level0;
        for (int block = 0; block < 16; ++block) {
            const auto one = SolidDxt5Block(0x07E0);
            level0.insert(level0.end(), one.begin(), one.end());
        }
        const auto dxt5 = Create(MakeImage(16, 16, 6, level0, 5));
        dxt5->BindGL(0);
        EXPECT_EQ(MaxLevelOfBound2D(), 4);
        EXPECT_FALSE(dxt5->HasDefinedMipLevel(1)) << "levels 1-4 start as zero blocks";
        ExpectTexelNear(SampleTexel(*dxt5, 0, 0, 1), {0, 0, 0, 0}, "zero blocks of level 1");
        std::vector<std::uint8_t> level1;
        for (int block = 0; block < 4; ++block) {
            const auto one = SolidDxt5Block(0x001F);
            level1.insert(level1.end(), one.begin(), one.end());
        }
        dxt5->UpdatePixelsLevel(1, level1.data(), 8, 8, level1.size());
        EXPECT_TRUE(dxt5->HasDefinedMipLevel(1));
        ExpectTexelNear(SampleTexel(*dxt5, 7, 7, 1), {0, 0, 1, 1}, "level 1 after its upload");
        ExpectTexelNear(SampleTexel(*dxt5, 15, 0, 0), {0, 1, 0, 1}, "level 0");
        EXPECT_EQ(metagl::glGetError(), 0u);
        Stop();
    }
}

TEST_P(TextureRendererRealGlTest, HidingBaseVertexDrawsKeepsS3tcHidden)
{
    platform.hideBaseVertexDraws = true;
    Start(true);
    EXPECT_FALSE(VRA::Internal::Renderers::VudoZI::ContextHasS3tcEXT());
    EXPECT_FALSE(metagl::IsFunctionAvailable("glDrawElementsBaseVertex"));
}

TEST_P(TextureRendererRealGlTest, DxtBlockReadsFollowTheBlockGrid)
{
    Start();
    std::vector<std::uint8_t> blocks;
    for (int block = 0; block < 9; ++block) {
        blocks.push_back(static_cast<std::uint8_t>(block));
        blocks.insert(blocks.end(), 7, 0);
    }
    const auto texture = Create(MakeImage(10, 10, 4, blocks));
    struct Case {
        int x, y, width, height, length;
        bool accepted;
        std::uint8_t firstBlock;
    };
    const Case cases[] = {
        {8, 0, 2, 4, 8, true, 2},   // reaches the right edge
        {4, 0, 2, 4, 8, false, 0},  // ends inside a block
        {4, 4, 4, 4, 8, true, 4},
        {0, 8, 10, 2, 24, true, 6}, // the bottom row of partial blocks
        {0, 8, 10, 2, 23, false, 0},
        {2, 0, 4, 4, 8, false, 0},
        {0, 0, 12, 4, 64, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out(64, 0xEE);
        EXPECT_EQ(texture->GetData(0, c.x, c.y, c.width, c.height, out.data(), c.length), c.accepted)
            << c.x << "," << c.y << " " << c.width << "x" << c.height;
        if (c.accepted) {
            EXPECT_EQ(out[0], c.firstBlock);
        }
    }
    std::vector<std::uint8_t> out(8);
    EXPECT_FALSE(Create(MakeImage(4, 4, 0, {}))->GetData(0, 0, 0, 4, 4, out.data(), 64)) << "DXT only";
}

TEST_P(TextureRendererRealGlTest, ContextLossBringsBackKeptPixelsAndZerosOtherwise)
{
    Start();
    const std::vector<std::uint8_t> pixels = {9, 8, 7, 255, 1, 2, 3, 255, 4, 5, 6, 255, 200, 100, 50, 255};
    const auto unshared = Create(MakeImage(2, 2, 0, pixels));
    const auto shared = Create(MakeImage(2, 2, 0, pixels, 2));
    shared->ShareCpuPixels(std::make_shared<std::vector<std::uint8_t>>(pixels));
    const std::vector<std::uint8_t> level1 = {0, 0, 255, 255};
    shared->UpdatePixelsLevel(1, level1.data(), 1, 1, level1.size());
    for (auto* texture : {unshared.get(), shared.get()}) {
        texture->release_gl_handle_only();
        texture->recreate_gl_resource();
    }
    ExpectTexelNear(SampleTexel(*unshared, 1, 1), {0, 0, 0, 0}, "never shared");
    ExpectTexelNear(SampleTexel(*shared, 1, 1), {200.0f / 255, 100.0f / 255, 50.0f / 255, 1}, "shared level 0");
    ExpectTexelNear(SampleTexel(*shared, 0, 0, 1), {0, 0, 1, 1}, "kept level 1");
    EXPECT_FALSE(VudoZITextureRenderer::SampledRowOrderIsBottomUp(shared.get()));
    EXPECT_FALSE(VudoZITextureRenderer::SampledRowOrderIsBottomUp(nullptr));
}

TEST_P(TextureRendererRealGlTest, CubeFacesWriteReadAndSampleInPlace)
{
    Start();
    EXPECT_EQ(CreateCube(64, true, 0)->LevelCount(), 7);
    const auto cube = CreateCube(4, false, 0);
    const std::vector<std::uint8_t> quad = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 9};
    ASSERT_TRUE(cube->SetDataBytesEXT(0, 0, 0, 0, 2, 2, quad.data(), 16));
    std::vector<std::uint8_t> back(16);
    ASSERT_TRUE(cube->GetDataBytesEXT(0, 0, 0, 0, 2, 2, back.data(), 16));
    EXPECT_EQ(back, quad);
    ExpectTexelNear(SamplePositiveXFace(*cube, 1, 0, 4), {0, 1, 0, 1}, "face +X texel (1, 0)");
    ExpectTexelNear(SamplePositiveXFace(*cube, 0, 1, 4), {0, 0, 1, 1}, "face +X texel (0, 1)");
    std::vector<std::uint8_t> other(16, 0xEE);
    ASSERT_TRUE(cube->GetDataBytesEXT(1, 0, 0, 0, 2, 2, other.data(), 16));
    EXPECT_EQ(other, std::vector<std::uint8_t>(16, 0)) << "other faces start zeroed";
}

TEST_P(TextureRendererRealGlTest, CubeCallsRefuseWhatTheyCannotServe)
{
    Start();
    const auto color = CreateCube(4, true, 0);
    const auto vector4 = CreateCube(4, false, 15);
    const auto dxt5 = CreateCube(8, false, 6);
    const std::vector<std::uint8_t> bytes(256, 1);
    std::vector<std::uint8_t> out(256);
    EXPECT_FALSE(color->SetDataBytesEXT(6, 0, 0, 0, 1, 1, bytes.data(), 4)) << "face 6";
    EXPECT_FALSE(color->SetDataBytesEXT(0, 3, 0, 0, 1, 1, bytes.data(), 4)) << "level 3 of 3";
    EXPECT_FALSE(color->SetDataBytesEXT(0, 1, 1, 0, 2, 1, bytes.data(), 8)) << "past the 2 x 2 level";
    EXPECT_FALSE(color->SetDataBytesEXT(0, 0, 0, 0, 2, 2, bytes.data(), 15)) << "short buffer";
    EXPECT_FALSE(color->SetDataBytesEXT(0, 0, 0, 0, 2, 2, nullptr, 16));
    EXPECT_FALSE(color->GetDataBytesEXT(0, 0, 0, 0, 2, 2, out.data(), 15));
    EXPECT_FALSE(dxt5->SetDataBytesEXT(0, 0, 0, 0, 4, 4, bytes.data(), 256));
    EXPECT_FALSE(vector4->SetData(0, 0, 0, 0, 1, 1, bytes.data(), 16));
    EXPECT_TRUE(vector4->SetDataBytesEXT(0, 0, 0, 0, 1, 1, bytes.data(), 16));
    EXPECT_FALSE(vector4->GetData(0, 0, 0, 0, 1, 1, out.data(), 16));
    EXPECT_THROW((void)CreateCube(4, false, 7), std::runtime_error) << "NormalizedByte2 has no cube row";
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(TextureRendererRealGlTest, DxtCubeKeepsBlocksAndDecodesForReads)
{
    for (const bool hide : {false, true}) {
        Start(hide);
        const auto cube = CreateCube(8, false, 4);
        const std::vector<std::uint8_t> red = SolidDxt1Block(0xF800);
        ASSERT_TRUE(cube->SetCompressedDataEXT(2, 0, 4, 4, 4, 4, red.data(), 8));
        EXPECT_FALSE(cube->SetCompressedDataEXT(2, 0, 2, 0, 4, 4, red.data(), 8)) << "off the block grid";
        EXPECT_FALSE(cube->SetCompressedDataEXT(2, 0, 4, 4, 4, 4, red.data(), 7)) << "short buffer";
        std::vector<std::uint8_t> blocks(8);
        ASSERT_TRUE(cube->GetCompressedDataEXT(2, 0, 4, 4, 4, 4, blocks.data(), 8));
        EXPECT_EQ(blocks, red);
        std::vector<std::uint8_t> rgba(4 * 4 * 4);
        EXPECT_FALSE(cube->GetData(2, 0, 3, 3, 4, 4, rgba.data(), 63)) << "RGBA8 needs w x h x 4";
        ASSERT_TRUE(cube->GetData(2, 0, 3, 3, 4, 4, rgba.data(), 64));
        EXPECT_EQ(
            (std::vector<std::uint8_t>(rgba.begin(), rgba.begin() + 4)), (std::vector<std::uint8_t>{0, 0, 0, 255}))
            << "texel (3, 3) lies in the zero block";
        EXPECT_EQ((std::vector<std::uint8_t>(rgba.begin() + 20, rgba.begin() + 24)),
            (std::vector<std::uint8_t>{255, 0, 0, 255}))
            << "texel (4, 4), second row of the rectangle, lies in the red block";
        EXPECT_EQ(metagl::glGetError(), 0u) << (hide ? "decoded" : "S3TC");
        Stop();
    }
}

// Losing the GL name makes the next write fail on the default texture.
TEST_P(TextureRendererRealGlTest, RejectedWritesLeaveCopiesAndLossRecoveryUsesThem)
{
    Start();
    const auto cube = CreateCube(4, false, 0);
    const auto volume = CreateVolume(2, 2, 2, false, 0);
    const std::vector<std::uint8_t> first(16, 200);
    const std::vector<std::uint8_t> second(16, 50);
    ASSERT_TRUE(cube->SetDataBytesEXT(0, 0, 0, 0, 2, 2, first.data(), 16));
    ASSERT_TRUE(volume->SetDataBytesEXT(0, 0, 0, 1, 2, 2, 1, first.data(), 16));
    cube->release_gl_handle_only();
    volume->release_gl_handle_only();
    EXPECT_FALSE(cube->SetDataBytesEXT(0, 0, 0, 0, 2, 2, second.data(), 16));
    EXPECT_FALSE(volume->SetDataBytesEXT(0, 0, 0, 1, 2, 2, 1, second.data(), 16));
    std::vector<std::uint8_t> back(16);
    ASSERT_TRUE(cube->GetDataBytesEXT(0, 0, 0, 0, 2, 2, back.data(), 16));
    EXPECT_EQ(back, first);
    ASSERT_TRUE(volume->GetDataBytesEXT(0, 0, 0, 1, 2, 2, 1, back.data(), 16));
    EXPECT_EQ(back, first);

    cube->recreate_gl_resource();
    volume->recreate_gl_resource();
    const float kept = 200.0f / 255.0f;
    ExpectTexelNear(SamplePositiveXFace(*cube, 1, 1, 4), {kept, kept, kept, kept}, "cube after recovery");
    volume->BindGL(0);
    ExpectTexelNear(probe->Sample3D(0.25f, 0.75f, 0.75f), {kept, kept, kept, kept}, "volume slice 1");
    ExpectTexelNear(probe->Sample3D(0.25f, 0.75f, 0.25f), {0, 0, 0, 0}, "volume slice 0");
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(TextureRendererRealGlTest, VolumeBoxesWriteAndReadByLevel)
{
    Start();
    const auto volume = CreateVolume(16, 4, 1, true, 13);
    EXPECT_EQ(volume->LevelCount(), 5);
    int width = 0;
    int height = 0;
    int depth = 0;
    volume->GetDimensionsEXT(width, height, depth);
    EXPECT_EQ((std::array<int, 3>{width, height, depth}), (std::array<int, 3>{16, 4, 1}));
    const std::vector<std::uint8_t> texels = TexelBytesOf<float>({0.25f, 0.5f});
    ASSERT_TRUE(volume->SetDataBytesEXT(2, 2, 0, 0, 2, 1, 1, texels.data(), 8));
    std::vector<std::uint8_t> back(16, 0xEE);
    ASSERT_TRUE(volume->GetDataBytesEXT(2, 0, 0, 0, 4, 1, 1, back.data(), 16));
    EXPECT_EQ((std::vector<std::uint8_t>(back.begin() + 8, back.end())), texels);
    EXPECT_EQ((std::vector<std::uint8_t>(back.begin(), back.begin() + 8)), std::vector<std::uint8_t>(8, 0));
    volume->BindGL(0);
    ExpectTexelNear(probe->Sample3D(3.5f / 4.0f, 0.5f, 0.5f, 2.0f), {0.5f, 1, 1, 1}, "Single widened on level 2");

    EXPECT_FALSE(volume->SetDataBytesEXT(2, 3, 0, 0, 2, 1, 1, texels.data(), 8)) << "past the level's width";
    EXPECT_FALSE(volume->SetDataBytesEXT(5, 0, 0, 0, 1, 1, 1, texels.data(), 8)) << "level 5 of 5";
    EXPECT_FALSE(volume->SetDataBytesEXT(2, 0, 0, 0, 2, 1, 1, texels.data(), 7)) << "short buffer";
    EXPECT_FALSE(volume->SetData(2, 0, 0, 0, 1, 1, 1, texels.data(), 8)) << "SetData is for Color";
    EXPECT_THROW((void)CreateVolume(4, 4, 4, false, 4), std::runtime_error) << "no DXT volumes";
    EXPECT_THROW((void)CreateVolume(4, 0, 4, false, 0), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Profiles, TextureRendererRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Core33") : std::string("Es30");
    });

}  // namespace

// A Texture2D handle over a real renderer texture: its byte writes reach GL
// as whole levels, and reads come back from the CPU copy the write left.
class Texture2DOnRealGlTest : public ::testing::Test, protected VraTest::RendererOnHeadlessGl {};

TEST_F(Texture2DOnRealGlTest, ByteWritesUploadAndReadBack)
{
    StartRenderer(GlProfile::OpenGL33Core);
    ImageData image;
    image.width = 2;
    image.height = 2;
    image.pixels.assign(16, 0);
    std::shared_ptr<VRA::Internal::Renderers::ITextureRenderer> made = renderer->CreateTexture(image);
    auto texture = Microsoft::Xna::Framework::Graphics::Texture2D::CreateWithRendererForTests(2, 2, made);
    std::vector<std::uint8_t> pixels(16, 0);
    const std::uint8_t red[4] = {255, 0, 0, 255};
    std::copy_n(red, 4, pixels.begin() + 12);
    texture.SetData(pixels.data(), 16);

    made->BindGL(0);
    ExpectTexelNear(probe->Sample2D(0.75f, 0.75f, 0.0f), {1, 0, 0, 1}, "written texel");
    ExpectTexelNear(probe->Sample2D(0.25f, 0.25f, 0.0f), {0, 0, 0, 0}, "untouched texel");

    std::vector<std::uint8_t> read(16, 9);
    texture.GetData(read.data(), 16);
    EXPECT_EQ(read, pixels);
}
