#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/SpriteBatch.h"
#include "framework/graphics/SpriteQuads.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "framework/graphics/tests/EffectTestSupport.h"
#include "framework/graphics/tests/SpriteTestSupport.h"
#include "framework/graphics/tests/StockEffectTestSupport.h"
#include "runtime/InvalidCastException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;

struct Corner {
    float x, y, u, v;
};

SpriteInfo MakeSprite(Rectangle source, float x, float y, float width, float height)
{
    SpriteInfo sprite;
    sprite.sourceRectangle = source;
    sprite.destinationX = x;
    sprite.destinationY = y;
    sprite.destinationWidth = width;
    sprite.destinationHeight = height;
    return sprite;
}

TEST(SpriteQuads, CornersFollowSourceDestinationOriginAndFlips)
{
    struct Case {
        const char* name;
        SpriteInfo sprite;
        Corner corners[4];
    };
    const SpriteInfo plain = MakeSprite(Rectangle(0, 0, 32, 32), 100, 50, 64, 64);
    SpriteInfo flippedH = plain;
    flippedH.effects = SpriteEffects::FlipHorizontally;
    SpriteInfo flippedV = plain;
    flippedV.effects = SpriteEffects::FlipVertically;
    SpriteInfo centred = plain;
    centred.origin = Vector2(16, 16);
    const SpriteInfo emptyWidth = MakeSprite(Rectangle(8, 16, 0, 32), 100, 50, 64, 64);
    const SpriteInfo offset = MakeSprite(Rectangle(16, 48, 16, 16), 0, 0, 16, 16);

    const Case cases[] = {
        {"plain", plain, {{100, 50, 0, 0}, {164, 50, 0.5f, 0}, {100, 114, 0, 0.5f}, {164, 114, 0.5f, 0.5f}}},
        {"flip horizontally", flippedH,
         {{100, 50, 0.5f, 0}, {164, 50, 0, 0}, {100, 114, 0.5f, 0.5f}, {164, 114, 0, 0.5f}}},
        {"flip vertically", flippedV,
         {{100, 50, 0, 0.5f}, {164, 50, 0.5f, 0.5f}, {100, 114, 0, 0}, {164, 114, 0.5f, 0}}},
        {"origin at the centre, scale 2", centred,
         {{68, 18, 0, 0}, {132, 18, 0.5f, 0}, {68, 82, 0, 0.5f}, {132, 82, 0.5f, 0.5f}}},
        {"empty source width", emptyWidth,
         {{100, 50, 0.125f, 0.25f}, {100, 50, 0.125f, 0.25f}, {100, 114, 0.125f, 0.75f}, {100, 114, 0.125f, 0.75f}}},
        {"source away from the corner", offset,
         {{0, 0, 0.25f, 0.75f}, {16, 0, 0.5f, 0.75f}, {0, 16, 0.25f, 1}, {16, 16, 0.5f, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpriteQuads quads = SpriteQuads::Build(std::span<const SpriteInfo>(&c.sprite, 1), 64, 64);
        ASSERT_EQ(quads.vertices.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const SpriteQuadVertex& vertex = quads.vertices[k];
            EXPECT_EQ(vertex.x, c.corners[k].x);
            EXPECT_EQ(vertex.y, c.corners[k].y);
            EXPECT_EQ(vertex.u, c.corners[k].u);
            EXPECT_EQ(vertex.v, c.corners[k].v);
        }
    }
}

TEST(SpriteQuads, RotationTurnsTheQuadClockwiseOnScreenAboutTheOrigin)
{
    SpriteInfo sprite = MakeSprite(Rectangle(0, 0, 10, 20), 100, 50, 10, 20);
    sprite.rotation = std::numbers::pi_v<float> / 2;
    sprite.layerDepth = 0.25f;
    const SpriteQuads quads = SpriteQuads::Build(std::span<const SpriteInfo>(&sprite, 1), 10, 20);
    // +x of the sprite goes to +y of the screen, +y to -x.
    const Corner expected[4] = {{100, 50, 0, 0}, {100, 60, 1, 0}, {80, 50, 0, 1}, {80, 60, 1, 1}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(quads.vertices[k].x, expected[k].x, 1e-4f);
        EXPECT_NEAR(quads.vertices[k].y, expected[k].y, 1e-4f);
        EXPECT_EQ(quads.vertices[k].z, 0.25f);
    }
}

// Compiled, so that Apply latches no matrices for it.
std::unique_ptr<Effect::ICompiledEffectRuntime> MakeRuntime(int passes)
{
    VRA::Internal::Renderers::CompiledEffectDescription description;
    description.techniques.push_back(VraTest::DescribeTechnique("Sprites", passes));
    return std::make_unique<VraTest::RecordingEffectRuntime>(std::move(description));
}

// A stock-kind effect of `passes` passes over a recording runtime, with its own matrices.
class MultiPassSpriteEffect : public Effect, public IEffectMatrices {
public:
    MultiPassSpriteEffect(GraphicsDevice& device, int passes)
        : Effect(device, MakeRuntime(passes), nullptr),
          runtime(static_cast<VraTest::RecordingEffectRuntime*>(getCompiledRuntimeInternal()))
    {
    }
    std::uint8_t GetStockEffectKindInternal() const override { return 1; }
    bool IsStockEffectEXT() const override { return true; }
    Matrix getWorldProperty() const override { return world; }
    void setWorldProperty(const Matrix& value) override { world = value; }
    Matrix getViewProperty() const override { return view; }
    void setViewProperty(const Matrix& value) override { view = value; }
    Matrix getProjectionProperty() const override { return projection; }
    void setProjectionProperty(const Matrix& value) override { projection = value; }

    VraTest::RecordingEffectRuntime* runtime;
    Matrix world = Matrix::CreateTranslation(1, 2, 3);
    Matrix view = Matrix::CreateScale(2);
    Matrix projection = Matrix::CreateTranslation(-4, 0, 0);

};

// A stock-kind effect that offers no matrices at all.
class MatrixlessStockEffect : public Effect {
public:
    explicit MatrixlessStockEffect(GraphicsDevice& device) : Effect(device, MakeRuntime(1), nullptr) {}
    std::uint8_t GetStockEffectKindInternal() const override { return 1; }
    bool IsStockEffectEXT() const override { return true; }
};

class SpriteStockEffectTest : public VraTest::SpriteDeviceFixture {
protected:
    void SetUp() override
    {
        SpriteDeviceFixture::SetUp();
        texturePointer = std::make_unique<Texture2D>(*device, 64, 64);
        batchPointer = std::make_unique<SpriteBatch>(*device);
    }

    void BeginWith(Effect& effect, SpriteSortMode mode = SpriteSortMode::Deferred)
    {
        // The Begin matrix must play no part on this path.
        batch().Begin(mode, nullptr, nullptr, nullptr, nullptr, &effect, Matrix::CreateScale(7));
    }

    std::vector<std::string> DrawCalls() const { return CallsStartingWith("DrawIndexedPrimitivesEx"); }
    Texture2D& texture() { return *texturePointer; }
    SpriteBatch& batch() { return *batchPointer; }

private:
    std::unique_ptr<Texture2D> texturePointer;
    std::unique_ptr<SpriteBatch> batchPointer;
};

float FloatAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::vector<std::uint16_t> Indices(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint16_t> indices(bytes.size() / 2);
    std::memcpy(indices.data(), bytes.data(), indices.size() * 2);
    return indices;
}

TEST_F(SpriteStockEffectTest, ARunBecomesOneIndexedDrawWithTheEffectsMatricesAndRecord)
{
    BasicEffect effect(*device);
    effect.setTextureEnabledProperty(true);
    effect.setWorldProperty(Matrix::CreateTranslation(5, 6, 7));
    effect.setProjectionProperty(Matrix::CreateOrthographicOffCenter(0, 800, 480, 0, 0, 1));
    BeginWith(effect);
    const Color tint(10, 20, 30, 40);
    batch().Draw(texture(), Rectangle(100, 50, 64, 64), Rectangle(0, 0, 32, 32), tint, 0.0f, Vector2(), SpriteEffects::None,
               0.5f);
    batch().Draw(texture(), Vector2(0, 0), Color::White);
    batch().Draw(texture(), Vector2(8, 8), Color::White);
    renderer().clearCalls();
    batch().End();

    EXPECT_EQ(DrawCalls(), std::vector<std::string>{"DrawIndexedPrimitivesEx 0 6"});
    ASSERT_EQ(renderer().draws.size(), 1u);
    const VRA::Testing::RecordedDraw& draw = renderer().draws[0];
    EXPECT_EQ(draw.declaration, &VertexPositionColorTexture::getVertexDeclarationStatic());
    ASSERT_EQ(draw.vertexBytes.size(), 12u * 24u);
    // The first vertex, byte for byte: position, colour R G B A, texture coordinate.
    EXPECT_EQ(FloatAt(draw.vertexBytes, 0), 100.0f);
    EXPECT_EQ(FloatAt(draw.vertexBytes, 4), 50.0f);
    EXPECT_EQ(FloatAt(draw.vertexBytes, 8), 0.5f);
    EXPECT_EQ(std::vector<std::uint8_t>(draw.vertexBytes.begin() + 12, draw.vertexBytes.begin() + 16),
              (std::vector<std::uint8_t>{10, 20, 30, 40}));
    EXPECT_EQ(FloatAt(draw.vertexBytes, 16), 0.0f);
    EXPECT_EQ(FloatAt(draw.vertexBytes, 20), 0.0f);
    // The last vertex: bottom-right corner of the third sprite, whole texture.
    EXPECT_EQ(FloatAt(draw.vertexBytes, 11 * 24 + 0), 72.0f);
    EXPECT_EQ(FloatAt(draw.vertexBytes, 11 * 24 + 4), 72.0f);
    EXPECT_EQ(FloatAt(draw.vertexBytes, 11 * 24 + 16), 1.0f);
    EXPECT_EQ(FloatAt(draw.vertexBytes, 11 * 24 + 20), 1.0f);
    EXPECT_EQ(Indices(draw.indexBytes),
              (std::vector<std::uint16_t>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6, 8, 9, 10, 9, 11, 10}));

    EXPECT_TRUE(VraTest::MatrixHasBits(draw.world, effect.getWorldProperty()));
    EXPECT_TRUE(VraTest::MatrixHasBits(draw.view, effect.getViewProperty()));
    EXPECT_TRUE(VraTest::MatrixHasBits(draw.projection, effect.getProjectionProperty()));
    EXPECT_EQ(draw.params.texture0, texture().GetTextureRendererInternal().get());
    EXPECT_TRUE(draw.params.textureEnabled);
    EXPECT_EQ(device->getTexturesProperty()[0], &texture());
    // Sampler slot 0 reaches the renderer too, before the draw.
    const auto sampler0 = std::find_if(renderer().calls.begin(), renderer().calls.end(),
                                       [](const std::string& call) { return call.rfind("ApplySamplerState 0", 0) == 0; });
    const auto drawn = std::find(renderer().calls.begin(), renderer().calls.end(), "DrawIndexedPrimitivesEx 0 6");
    EXPECT_LT(sampler0, drawn);
    EXPECT_TRUE(log->sprites.empty());
}

TEST_F(SpriteStockEffectTest, APlainCopyOfABasicEffectDrawsThroughItWithTheCopysMatrices)
{
    BasicEffect basic(*device);
    basic.setTextureEnabledProperty(true);
    basic.setWorldProperty(Matrix::CreateTranslation(5, 6, 7));
    basic.setProjectionProperty(Matrix::CreateOrthographicOffCenter(0, 800, 480, 0, 0, 1));
    basic.Apply();
    Effect copy(basic);
    // Changed after the copy: only the copy's own values may reach the draw.
    basic.setWorldProperty(Matrix::CreateScale(3));
    basic.Apply();
    const Matrix copyWorldViewProj = copy.getParametersProperty()["WorldViewProj"]->GetValueMatrix();
    ASSERT_FALSE(VraTest::MatrixHasBits(copyWorldViewProj, Matrix::getIdentityProperty()));
    BeginWith(copy);
    batch().Draw(texture(), Vector2(1, 2), Color::White);
    ASSERT_NO_THROW(batch().End());

    EXPECT_EQ(DrawCalls(), std::vector<std::string>{"DrawIndexedPrimitivesEx 0 2"});
    ASSERT_EQ(renderer().draws.size(), 1u);
    const VRA::Testing::RecordedDraw& draw = renderer().draws[0];
    const Matrix product = draw.world * draw.view * draw.projection;
    EXPECT_TRUE(VraTest::MatrixHasBits(product, copyWorldViewProj));
    EXPECT_TRUE(draw.params.textureEnabled);
    EXPECT_EQ(draw.params.texture0, texture().GetTextureRendererInternal().get());
    EXPECT_TRUE(log->sprites.empty()) << "the copy went to the renderer's sprite batcher";
}

TEST_F(SpriteStockEffectTest, RunsSplitAtATextureChangeAndAfter2048Sprites)
{
    BasicEffect effect(*device);
    Texture2D other(*device, 8, 8);
    BeginWith(effect);
    for (int k = 0; k < 2049; ++k) {
        batch().Draw(texture(), Vector2(static_cast<float>(k), 0), Color::White);
    }
    batch().Draw(other, Vector2(0, 0), Color::White);
    batch().End();

    EXPECT_EQ(DrawCalls(), (std::vector<std::string>{"DrawIndexedPrimitivesEx 0 4096", "DrawIndexedPrimitivesEx 0 2",
                                                     "DrawIndexedPrimitivesEx 0 2"}));
    ASSERT_EQ(renderer().draws.size(), 3u);
    const std::vector<std::uint16_t> full = Indices(renderer().draws[0].indexBytes);
    ASSERT_EQ(full.size(), 2048u * 6u);
    EXPECT_EQ(full.back(), 8190);
    EXPECT_EQ(FloatAt(renderer().draws[1].vertexBytes, 0), 2048.0f);
    EXPECT_EQ(Indices(renderer().draws[1].indexBytes), (std::vector<std::uint16_t>{0, 1, 2, 1, 3, 2}));
    EXPECT_EQ(renderer().draws[2].params.texture0, other.GetTextureRendererInternal().get());
}

TEST_F(SpriteStockEffectTest, EveryPassDrawsTheSameBuffersAfterItsApply)
{
    MultiPassSpriteEffect effect(*device, 2);
    std::vector<std::size_t> passesAppliedAtDraw;
    renderer().duringDraw = [&] { passesAppliedAtDraw.push_back(effect.runtime->passCalls.size()); };
    BeginWith(effect);
    batch().Draw(texture(), Vector2(1, 2), Color::White);
    batch().End();

    EXPECT_EQ(passesAppliedAtDraw, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(effect.runtime->passCalls, (std::vector<unsigned>{0, 1}));
    ASSERT_EQ(renderer().draws.size(), 2u);
    EXPECT_EQ(renderer().draws[0].vertices, renderer().draws[1].vertices);
    EXPECT_EQ(renderer().draws[0].vertexBytes, renderer().draws[1].vertexBytes);
    EXPECT_EQ(renderer().draws[0].indexBytes, renderer().draws[1].indexBytes);
    for (const VRA::Testing::RecordedDraw& draw : renderer().draws) {
        EXPECT_TRUE(VraTest::MatrixHasBits(draw.world, effect.world));
        EXPECT_TRUE(VraTest::MatrixHasBits(draw.view, effect.view));
        EXPECT_TRUE(VraTest::MatrixHasBits(draw.projection, effect.projection));
        // Whatever the effect put there, the sprite's texture is drawn.
        EXPECT_EQ(draw.params.texture0, texture().GetTextureRendererInternal().get());
    }
}

TEST_F(SpriteStockEffectTest, ImmediateModeDrawsEachSpriteAloneAtItsCall)
{
    BasicEffect effect(*device);
    BeginWith(effect, SpriteSortMode::Immediate);
    batch().Draw(texture(), Vector2(1, 2), Color::White);
    EXPECT_EQ(DrawCalls().size(), 1u);
    batch().Draw(texture(), Vector2(3, 4), Color::White);
    EXPECT_EQ(DrawCalls().size(), 2u);
    batch().End();
    EXPECT_EQ(DrawCalls().size(), 2u);
    EXPECT_EQ(FloatAt(renderer().draws[1].vertexBytes, 0), 3.0f);
    // The renderer's sprite batcher never sees the sprites.
    EXPECT_TRUE(log->sprites.empty());
}

TEST_F(SpriteStockEffectTest, AnEffectWithoutMatricesFailsWithAnInvalidCastAfterTheFirstPassAndLeavesTheBatchBegun)
{
    MatrixlessStockEffect effect(*device);
    BeginWith(effect);
    batch().Draw(texture(), Vector2(), Color::White);
    EXPECT_THROW(batch().End(), System::InvalidCastException);
    EXPECT_EQ(device->GetCurrentEffect(), &effect);
    EXPECT_TRUE(renderer().draws.empty());
    EXPECT_TRUE(batch().IsBegunInternal());
    EXPECT_EQ(log->calls.back(), "Discard");
}

TEST_F(SpriteStockEffectTest, ARendererThatCannotMakeTheBuffersIsReported)
{
    BasicEffect effect(*device);
    BeginWith(effect);
    batch().Draw(texture(), Vector2(), Color::White);
    renderer().makesBuffers = false;
    try {
        batch().End();
        FAIL() << "End drew without buffers";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "SpriteBatch: the renderer could not make the buffers to draw sprites through the effect.");
    }
    EXPECT_TRUE(renderer().draws.empty());
}

}  // namespace
