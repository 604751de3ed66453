#include "game/render/realgl/tests/GeneratedScene.h"

#include "engine/UvRect.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/AnimationClipEXT.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/BufferUsage.h"
#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/DirectionalLight.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/graphics/PresentationParameters.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionNormalTextureSkinned.h"
#include "framework/math/Color.h"
#include "framework/math/Matrix.h"
#include "game/render/EffectParticles.h"
#include "game/render/ParticleKind.h"
#include "game/render/PostProcess.h"
#include "game/render/SceneShaders.h"
#include "game/render/UltraFinish.h"
#include "game/render/UltraSun.h"
#include "game/render/WorldRenderer.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"
#include "runtime/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace GameRenderTest {

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using VraEngine::Graphics::UvRect;

constexpr std::uint16_t kStone = 1;
constexpr std::uint16_t kGrassTop = 107;
constexpr std::uint16_t kWater = 96;
constexpr std::uint16_t kLava = 68;
constexpr std::uint16_t kGlass = 142;
constexpr std::uint16_t kCrate = 3;
constexpr int kGround = 5;
// The plain tile sheet: 20 x 22 tiles on a 65-pixel grid.
constexpr int kSheetWidth = 1301;
constexpr int kSheetHeight = 1431;
const UvRect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// Colours from the channels in [0, 1], as the Ultra maps store them.
Color Unit(float r, float g, float b)
{
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Color(byte(r), byte(g), byte(b));
}

Texture2D Painted(GraphicsDevice& device, int width, int height,
    const std::function<Color(int x, int y)>& paint)
{
    std::vector<Color> texels;
    texels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texels.push_back(paint(x, y));
    }
    Texture2D texture(device, width, height);
    texture.SetData(texels.data(), static_cast<int>(texels.size()));
    return texture;
}

Color Scaled(const Color& c, int percent)
{
    return Color(c.getRProperty() * percent / 100, c.getGProperty() * percent / 100, c.getBProperty() * percent / 100,
        static_cast<int>(c.getAProperty()));
}

// The tiles of the scene's blocks in colours that say what they are (grey
// stone, green grass, blue water, orange lava, pale glass) with a coarse
// checker so that texturing shows; every other tile a dull purple.
Texture2D TileSheet(GraphicsDevice& device, const TileAtlas& atlas)
{
    constexpr int grid = 65;
    std::array<Color, TileAtlas::Columns * TileAtlas::Rows> tileColours;
    tileColours.fill(Color(110, 70, 120));
    const std::array<std::pair<std::uint16_t, Color>, 6> tiles = {{{kStone, Color(128, 128, 132)},
        {kGrassTop, Color(70, 150, 50)}, {kWater, Color(40, 90, 200, 160)}, {kLava, Color(240, 110, 20)},
        {kGlass, Color(200, 230, 240, 90)}, {kCrate, Color(170, 110, 40)}}};
    const auto paintTile = [&](int type, const Color& colour) {
        const UvRect uv = atlas.GetTileUv(type);
        if (uv.right <= uv.left)
            return;
        const int column = static_cast<int>(uv.left * kSheetWidth) / grid;
        const int row = static_cast<int>(uv.top * kSheetHeight) / grid;
        tileColours[static_cast<std::size_t>(row * TileAtlas::Columns + column)] = colour;
    };
    const auto& blocks = OmbrixDravlin::BlockDefinitionRegistry::Instance();
    for (const auto& [type, colour] : tiles) {
        paintTile(type, colour);
        // Water and lava draw the icons of their animation frames.
        for (int frame = 0; frame < 64; ++frame) {
            const int icon = blocks.ResolveAnimationIcon(type, frame);
            if (icon >= 0)
                paintTile(icon, colour);
        }
    }
    // Filled in runs of a checker cell: the sheet has two million texels.
    constexpr int cell = 16;
    std::vector<Color> texels(static_cast<std::size_t>(kSheetWidth) * kSheetHeight);
    for (int y = 0; y < kSheetHeight; ++y) {
        const int row = std::min(y / grid, TileAtlas::Rows - 1);
        for (int x = 0; x < kSheetWidth;) {
            const int column = std::min(x / grid, TileAtlas::Columns - 1);
            const int end = std::min({(x / cell + 1) * cell, (x / grid + 1) * grid, kSheetWidth});
            const Color& colour = tileColours[static_cast<std::size_t>(row * TileAtlas::Columns + column)];
            std::fill(texels.begin() + y * kSheetWidth + x, texels.begin() + y * kSheetWidth + end,
                (x / cell + y / cell) % 2 == 0 ? colour : Scaled(colour, 80));
            x = end;
        }
    }
    Texture2D sheet(device, kSheetWidth, kSheetHeight);
    sheet.SetData(texels.data(), static_cast<int>(texels.size()));
    return sheet;
}

// A soft round spot, white in the middle and clear at the rim.
Texture2D Spot(GraphicsDevice& device, const Color& colour)
{
    constexpr int side = 16;
    return Painted(device, side, side, [&](int x, int y) {
        const float dx = (static_cast<float>(x) + 0.5f) / side * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / side * 2.0f - 1.0f;
        const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        return Color(static_cast<int>(colour.getRProperty()), static_cast<int>(colour.getGProperty()),
            static_cast<int>(colour.getBProperty()),
            static_cast<int>(std::lround(255.0f * std::min(1.0f, 2.0f * fade))));
    });
}

// A hard-edged white disc: a lamp bright enough to glow.
Texture2D Lamp(GraphicsDevice& device)
{
    constexpr int side = 16;
    return Painted(device, side, side, [](int x, int y) {
        const int dx = 2 * x + 1 - side;
        const int dy = 2 * y + 1 - side;
        return dx * dx + dy * dy < side * side * 3 / 4 ? Color(255, 255, 255) : Color(0, 0, 0, 0);
    });
}

// Two colours in stripes, opaque: a sign or a box's skin.
Texture2D Stripes(GraphicsDevice& device, const Color& a, const Color& b)
{
    return Painted(device, 8, 8, [&](int x, int y) { return (x + y) / 2 % 2 == 0 ? a : b; });
}

void Set(OmbrixDravlin::Worlds::World& world, int x, int y, int z, std::uint16_t type)
{
    world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
        OmbrixDravlin::Worlds::Block::ofType(type));
}

void Fill(OmbrixDravlin::Worlds::World& world, int x0, int y0, int z0, int x1, int y1, int z1, std::uint16_t type)
{
    for (int z = z0; z <= z1; ++z) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                Set(world, x, y, z, type);
        }
    }
}

// A box of 24 vertices with outward normals, every vertex on bone 0.
std::unique_ptr<Microsoft::Xna::Framework::Graphics::SkinnedModelEXT> BoxModel(
    GraphicsDevice& device, const Vector3& half, Texture2D skin)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    auto model = std::make_unique<SkinnedModelEXT>();
    model->BoneCount = 1;
    model->SkeletonHierarchy = {-1};
    model->BindPose = {Matrix::getIdentityProperty()};
    model->InverseBindPose = {Matrix::getIdentityProperty()};
    AnimationClipEXT clip;
    clip.Duration = System::TimeSpan::FromSeconds(1.0);
    model->Clips["idle"] = clip;

    std::vector<VertexPositionNormalTextureSkinned> vertices;
    std::vector<std::uint16_t> indices;
    const std::array<Vector3, 6> normals = {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0),
        Vector3(0, 0, 1), Vector3(0, 0, -1)};
    for (const Vector3& n : normals) {
        // Two axes across the face, ordered so that the corners wind clockwise seen from outside.
        const Vector3 side = std::abs(n.Y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 across = Vector3::Cross(n, side);
        const auto base = static_cast<std::uint16_t>(vertices.size());
        const std::array<Vector2, 4> corners = {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)};
        for (const Vector2& c : corners) {
            const Vector3 p = n + side * c.X + across * c.Y;
            vertices.emplace_back(Vector3(p.X * half.X, p.Y * half.Y, p.Z * half.Z), n,
                Vector2((c.X + 1.0f) * 0.5f, (c.Y + 1.0f) * 0.5f), Vector4(1, 0, 0, 0),
                std::array<std::uint8_t, 4>{0, 0, 0, 0});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(base + corner));
    }
    auto vertexBuffer = std::make_unique<VertexBuffer>(device,
        VraEngine::Graphics::VertexLayout::PositionNormalTextureSkinned().Declaration(),
        static_cast<int>(vertices.size()), BufferUsage::None);
    vertexBuffer->SetData(vertices.data(), static_cast<int>(vertices.size()));
    auto indexBuffer = std::make_unique<IndexBuffer>(device, static_cast<int>(indices.size()));
    indexBuffer->SetData(indices.data(), static_cast<int>(indices.size()));
    auto part = std::make_unique<ModelMeshPart>(vertexBuffer.get(), indexBuffer.get(),
        static_cast<int>(vertices.size()), static_cast<int>(indices.size() / 3), 0, 0);
    model->AddPartEXT("body", std::move(vertexBuffer), std::move(indexBuffer), std::move(part), std::move(skin));
    return model;
}

// The fixed light of every effect that draws blocks.
BasicEffect* LitLikeBlocks(BasicEffect& effect)
{
    effect.setLightingEnabledProperty(true);
    effect.setAmbientLightColorProperty(Vector3(0.63f, 0.63f, 0.63f));
    effect.setSpecularColorProperty(Vector3(0, 0, 0));
    auto& sun = *effect.getDirectionalLight0Property();
    sun.setEnabledProperty(true);
    sun.setDiffuseColorProperty(Vector3(0.42f, 0.42f, 0.42f));
    sun.setDirectionProperty(Vector3::Normalize(Vector3(0.3f, -1.0f, -0.45f)));
    sun.setSpecularColorProperty(Vector3(0, 0, 0));
    effect.getDirectionalLight1Property()->setEnabledProperty(false);
    effect.getDirectionalLight2Property()->setEnabledProperty(false);
    return &effect;
}

SceneModel Standing(
    Microsoft::Xna::Framework::Graphics::SkinnedModelEXT& model, const Vector3& feet, float height, float turn)
{
    SceneModel instance;
    instance.model = &model;
    instance.clip = "idle";
    instance.world = Matrix::CreateRotationY(turn) * Matrix::CreateTranslation(feet + Vector3(0, height * 0.5f, 0));
    instance.cullCentre = feet + Vector3(0, height * 0.5f, 0);
    instance.cullRadius = height;
    instance.counted = true;
    return instance;
}

// Block coordinates to the world's, where the grid is centred on the origin.
Vector3 Place(float x, float y, float z)
{
    return Vector3(x - static_cast<float>(OmbrixDravlin::Worlds::WorldCells::kGridOffset), y,
        z - static_cast<float>(OmbrixDravlin::Worlds::WorldCells::kGridOffset));
}

// Seeded so that every run scatters the same things; the standard
// distributions differ between libraries.
class Scattering {
public:
    explicit Scattering(std::uint64_t seed) : state_(seed) {}

    // In [low, high).
    float Between(float low, float high)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto unit = static_cast<float>(state_ >> 40) / static_cast<float>(1ULL << 24);
        return low + (high - low) * unit;
    }

private:
    std::uint64_t state_;
};

SceneQuad Facing(const Vector3& position, const Vector2& size, const Matrix& camera)
{
    SceneQuad quad;
    quad.position = position;
    quad.size = size;
    quad.right = camera.getRightProperty();
    quad.up = camera.getUpProperty();
    quad.uv = kWholeTexture;
    return quad;
}

} // namespace

GeneratedScene::GeneratedScene(GraphicsDevice& device, int width, int height)
    : GeneratedScene(device, width, height, Contents{})
{
}

GeneratedScene::GeneratedScene(GraphicsDevice& device, int width, int height, const Contents& contents)
    : width_(width), height_(height), contents_(contents), coverage_(441, kCoverageOpaque)
{
    BuildTerrain(device);
    BuildEffects(device);
    BuildModels(device);
    BuildFrame();
    BuildUltraAssets(device);
    Scatter();
}

GeneratedScene::~GeneratedScene() = default;

// One render chunk: a stone and grass floor at height 5 with a water pool on
// the left, a lava pool on the right, a glass wall and a stone tower.
void GeneratedScene::BuildTerrain(GraphicsDevice& device)
{
    coverage_[kGlass] = kCoverageTransparent;
    world_ = std::make_unique<OmbrixDravlin::Worlds::World>(contents_.chunksPerAxis);
    OmbrixDravlin::Worlds::World& world = *world_;
    const int n = world.blocksPerAxis();
    Fill(world, 0, 0, 0, n - 1, kGround - 1, n - 1, kStone);
    Fill(world, 0, kGround, 0, n - 1, kGround, n - 1, kGrassTop);
    Fill(world, 3, kGround - 2, 16, 10, kGround, 24, kWater);
    Fill(world, 21, kGround, 16, 27, kGround, 22, kLava);
    Fill(world, 13, kGround + 1, 14, 17, kGround + 2, 14, kGlass);
    Fill(world, 22, kGround + 1, 7, 24, kGround + 8, 9, kStone);
    terrain_ = std::make_unique<TerrainRenderer>(device, world, atlas_, coverage_, false,
        std::vector<std::uint16_t>{}, nullptr, true, nullptr);
    // Meshes the water and lava of the first tick.
    terrain_->Update(device, 1, true);
}

void GeneratedScene::BuildEffects(GraphicsDevice& device)
{
    const auto make = [&](Texture2D* texture) {
        basicEffects_.push_back(std::make_unique<BasicEffect>(device));
        BasicEffect& effect = *basicEffects_.back();
        effect.setVertexColorEnabledProperty(false);
        effect.setTextureEnabledProperty(true);
        effect.setTextureProperty(texture);
        return &effect;
    };
    const auto keep = [&](Texture2D texture) {
        textures_.push_back(std::make_unique<Texture2D>(std::move(texture)));
        return textures_.back().get();
    };

    // A sky from deep blue at the top to pale at the horizon.
    assets_.skyEffect = make(keep(Painted(device, 4, 32, [](int, int y) {
        return Color(60 + y * 4, 110 + y * 3, 200 + y);
    })));
    Texture2D* tileSheet = keep(TileSheet(device, atlas_));
    assets_.terrainEffect = LitLikeBlocks(*make(tileSheet));
    assets_.grassEffect = LitLikeBlocks(*make(keep(Stripes(device, Color(60, 170, 40), Color(90, 200, 60)))));
    assets_.cubeEffect = LitLikeBlocks(*make(tileSheet));

    // Sheets: 0 signs, 1 a lamp and 2 particles (white, so that they glow), 3 to 5 spare.
    const std::array<Texture2D*, 6> sheets = {keep(Stripes(device, Color(220, 40, 40), Color(250, 240, 230))),
        keep(Lamp(device)), keep(Spot(device, Color(255, 255, 255))),
        keep(Spot(device, Color(255, 200, 0))), keep(Spot(device, Color(0, 255, 0))),
        keep(Spot(device, Color(255, 0, 255)))};
    for (std::size_t i = 0; i < sheets.size(); ++i)
        assets_.sheetEffects[i] = make(sheets[i]);

    modelEffect_ = std::make_unique<SkinnedEffect>(device);
    modelEffect_->EnableDefaultLighting();
    assets_.modelEffect = modelEffect_.get();
    assets_.terrain = terrain_.get();
}

void GeneratedScene::BuildModels(GraphicsDevice& device)
{
    models_.push_back(BoxModel(device, Vector3(0.5f, 1.0f, 0.4f),
        Stripes(device, Color(30, 60, 200), Color(230, 230, 240))));
    models_.push_back(BoxModel(device, Vector3(1.2f, 0.6f, 0.8f),
        Stripes(device, Color(200, 60, 30), Color(40, 40, 40))));
}

void GeneratedScene::BuildFrame()
{
    SceneFrame& frame = base_;
    const Vector3 eye = Place(15.0f, 17.0f, 38.0f);
    const Vector3 target = Place(15.0f, 5.0f, 14.0f);
    frame.cameraPosition = eye;
    frame.cameraTarget = target;
    frame.fieldOfView = std::numbers::pi_v<float> / 3.0f;
    frame.aspectRatio = static_cast<float>(width_) / static_cast<float>(height_);
    frame.view = Matrix::CreateLookAt(eye, target, Vector3::Up);
    frame.projection = Matrix::CreatePerspectiveFieldOfView(frame.fieldOfView, frame.aspectRatio, 0.1f, 2000.0f);
    frame.hasWorld = true;
    frame.drawTerrain = true;
    frame.reliefCentre = target;
    frame.reliefRadius = 24.0f;
    frame.animationTime = 1.5f;
    frame.waterBody1 = Vector4(0.05f, 0.2f, 0.35f, 0.6f);
    frame.waterBody2 = frame.waterBody1;
    frame.fogColour = Vector3(0.55f, 0.7f, 0.85f);
    frame.fogStart = 30.0f;
    frame.fogEnd = 90.0f;

    const float top = static_cast<float>(kGround) + 0.5f;
    frame.models = {Standing(*models_[0], Place(14.0f, top, 22.0f), 2.0f, 0.3f),
        Standing(*models_[0], Place(18.5f, top, 25.0f), 2.0f, -0.6f),
        Standing(*models_[1], Place(16.0f, top, 18.0f), 1.2f, 0.2f)};
    for (const SceneModel& model : frame.models) {
        const Vector3 feet(model.cullCentre.X, top + 0.02f, model.cullCentre.Z);
        frame.blobShadows.push_back(SceneBlobShadow{feet, 1.1f, 0.6f});
    }
    SceneCube crate{Place(11.5f, top + 0.5f, 27.5f), Vector3(1.0f, 1.0f, 1.0f), {}};
    for (VraEngine::Graphics::BoxFaceStyle& face : crate.faces)
        face = {true, atlas_.GetTileUv(kCrate)};
    frame.cubes.push_back(crate);

    const Matrix camera = Matrix::Invert(frame.view);
    SceneBillboardBatch signs;
    signs.sheet = 0;
    signs.quads = {Facing(Place(8.0f, top + 2.5f, 12.0f), Vector2(2.0f, 1.2f), camera),
        Facing(Place(25.0f, top + 1.5f, 26.0f), Vector2(1.0f, 1.0f), camera)};
    frame.billboardBatches.push_back(signs);
    frame.looseBillboards = {Facing(Place(6.0f, top + 6.0f, 10.0f), Vector2(5.0f, 5.0f), camera)};

    EffectParticles particles;
    particles.Advance(0, false);
    particles.Advance(1, false);
    particles.Burst(ParticleKind::Fountain, 1, 2, kWholeTexture, Place(24.0f, top + 0.5f, 19.0f), 24,
        Color(255, 255, 255));
    particles.Advance(16, false);
    particles.Append(frame.particleBatches, camera.getRightProperty(), camera.getUpProperty(), 0.0f);

    frame.pointLights.push_back(ScenePointLight{Place(24.0f, top + 1.5f, 19.5f), Vector3(1.0f, 0.5f, 0.15f), 8.0f});
}

// The extra things of a larger scene, over the floor from the world's left
// edge to its right and from its far edge to the camera.
void GeneratedScene::Scatter()
{
    SceneFrame& frame = base_;
    Scattering at(0x5eed);
    const float n = static_cast<float>(world_->blocksPerAxis());
    const float nearEdge = std::min(n, 38.0f) - 1.0f;
    const float top = static_cast<float>(kGround) + 0.5f;
    const auto onFloor = [&](float height) {
        return Place(at.Between(1.0f, n - 1.0f), top + height, at.Between(1.0f, nearEdge));
    };

    while (static_cast<int>(frame.models.size()) < contents_.models) {
        const std::size_t kind = frame.models.size() % models_.size();
        const float height = kind == 0 ? 2.0f : 1.2f;
        const Vector3 feet = onFloor(0.0f);
        frame.models.push_back(Standing(*models_[kind], feet, height, at.Between(-3.1f, 3.1f)));
        frame.blobShadows.push_back(SceneBlobShadow{feet + Vector3(0, 0.02f, 0), 1.1f, 0.6f});
    }

    const Matrix camera = Matrix::Invert(frame.view);
    std::vector<SceneQuad>& signs = frame.billboardBatches.front().quads;
    while (static_cast<int>(signs.size() + frame.looseBillboards.size()) < contents_.billboards)
        signs.push_back(Facing(onFloor(at.Between(1.0f, 3.0f)), Vector2(1.5f, 1.0f), camera));

    std::size_t particles = 0;
    for (const SceneBillboardBatch& batch : frame.particleBatches)
        particles += batch.quads.size();
    if (static_cast<int>(particles) >= contents_.particles)
        return;
    SceneBillboardBatch sparks;
    sparks.sheet = 2;
    for (; static_cast<int>(particles) < contents_.particles; ++particles) {
        const float size = at.Between(0.1f, 0.4f);
        sparks.quads.push_back(Facing(onFloor(at.Between(0.2f, 4.0f)), Vector2(size, size), camera));
    }
    frame.particleBatches.push_back(std::move(sparks));
}

SceneFrame GeneratedScene::Frame(Level level) const
{
    SceneFrame frame = base_;
    frame.effectsOn = true;
    const bool mediumOrHigh = level != Level::Low;
    frame.sceneShadersOn = mediumOrHigh;
    frame.surfaceShadersOn = mediumOrHigh;
    frame.postProcessOn = mediumOrHigh;
    const bool high = level == Level::High;
    frame.shadowsOn = high;
    frame.pointLightsOn = high;
    frame.glowOn = high;
    if (!frame.pointLightsOn)
        frame.pointLights.clear();
    return frame;
}

namespace {

// A sky panorama, deep blue overhead to pale at the horizon and grey-green
// below, with every mip level filled so that rough surfaces blur it.
Texture2D SkyPanorama(GraphicsDevice& device)
{
    constexpr int width = 32;
    constexpr int height = 16;
    Texture2D sky(device, width, height, true, Microsoft::Xna::Framework::Graphics::SurfaceFormat::Color);
    for (int level = 0; level < sky.getLevelCountProperty(); ++level) {
        const int w = std::max(1, width >> level);
        const int h = std::max(1, height >> level);
        std::vector<Color> texels;
        for (int y = 0; y < h; ++y) {
            // 1 at the zenith, 0 at the horizon, negative below it.
            const float up = 1.0f - 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            for (int x = 0; x < w; ++x) {
                texels.push_back(up >= 0.0f ? Unit(0.75f - 0.5f * up, 0.85f - 0.4f * up, 0.95f - 0.15f * up)
                                            : Unit(0.45f, 0.5f + 0.1f * up, 0.45f));
            }
        }
        sky.SetData(level, nullptr, texels.data(), 0, static_cast<int>(texels.size()));
    }
    return sky;
}

// Stone and grass rough and dull, a cavity in every tile's rim.
Texture2D SurfaceStandIn(GraphicsDevice& device)
{
    constexpr int perTile = 8;
    return Painted(device, TileAtlas::Columns * perTile, TileAtlas::Rows * perTile, [](int x, int y) {
        const bool rim = x % perTile == 0 || y % perTile == 0;
        return Unit(0.8f, 0.0f, rim ? 0.6f : 1.0f);
    });
}

// Each tile a shallow dome, so that the sun picks out the tiles.
Texture2D NormalStandIn(GraphicsDevice& device)
{
    constexpr int perTile = 8;
    return Painted(device, TileAtlas::Columns * perTile, TileAtlas::Rows * perTile, [](int x, int y) {
        const float u = (static_cast<float>(x % perTile) + 0.5f) / perTile * 2.0f - 1.0f;
        const float v = (static_cast<float>(y % perTile) + 0.5f) / perTile * 2.0f - 1.0f;
        const Vector3 n = Vector3::Normalize(Vector3(0.25f * u, 0.25f * v, 1.0f));
        return Unit(n.X * 0.5f + 0.5f, n.Y * 0.5f + 0.5f, n.Z * 0.5f + 0.5f);
    });
}

} // namespace

void GeneratedScene::BuildUltraAssets(GraphicsDevice& device)
{
    const auto keep = [&](Texture2D texture) {
        textures_.push_back(std::make_unique<Texture2D>(std::move(texture)));
        return textures_.back().get();
    };
    ultra_.skyPicture = keep(SkyPanorama(device));
    ultra_.skyLevelCount = ultra_.skyPicture->getLevelCountProperty();
    // The sky's light as irradiance over pi: blue from above, darker from the
    // ground, a little warmer from the sun's side.
    const Vector3 mean(0.32f, 0.40f, 0.52f);
    const Vector3 upward(0.10f, 0.14f, 0.24f);
    const Vector3 sunward(0.04f, 0.03f, 0.01f);
    ultra_.skyIrradiance = {};
    ultra_.skyIrradiance[0] = mean / 0.282095f;
    ultra_.skyIrradiance[1] = upward / 0.488603f;
    ultra_.skyIrradiance[3] = sunward / 0.488603f;
    ultra_.terrainColourSheet = assets_.terrainEffect->getTextureProperty();
    ultra_.terrainSurfaceMap = keep(SurfaceStandIn(device));
    ultra_.terrainNormalMap = keep(NormalStandIn(device));
    assets_.ultraAssets = &ultra_;
}

SceneFrame GeneratedScene::UltraFrame() const
{
    SceneFrame frame = Frame(Level::High);
    frame.ultraOn = true;
    return frame;
}

GraphicsDevice& GeneratedScene::WithDepthBuffer(GraphicsDevice& device)
{
    auto parameters = device.getPresentationParametersProperty();
    parameters.setDepthStencilFormatProperty(Microsoft::Xna::Framework::Graphics::DepthFormat::Depth24);
    device.Reset(parameters);
    return device;
}

void GeneratedScene::Draw(
    GraphicsDevice& device, WorldRenderer& renderer, PostProcess& post, Level level, const Color& clear) const
{
    using namespace Microsoft::Xna::Framework::Graphics;
    const SceneFrame frame = Frame(level);
    if (frame.shadowsOn)
        renderer.RenderShadowMap(device, frame, assets_);
    const bool throughPost = (frame.postProcessOn || frame.glowOn) && post.Begin(device, clear, 0, 0);
    if (!throughPost)
        device.Clear(clear);
    device.setBlendStateProperty(BlendState::Opaque);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
    device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
    renderer.Draw(device, frame, assets_, {});
    if (throughPost)
        post.End(device, frame.glowOn);
    renderer.DrawAids(device, frame, assets_);
}

namespace {

UltraSun SunOf(const SceneShaders& shaders)
{
    UltraSun sun;
    sun.nearShadowMap = shaders.ShadowMap(0);
    sun.farShadowMap = shaders.ShadowMap(1);
    sun.nearLight = shaders.LightViewProj(0);
    sun.farLight = shaders.LightViewProj(1);
    sun.shadowsOn = shaders.ShadowMapsValid();
    sun.sunDirection = SceneShaders::SunDirection();
    return sun;
}

} // namespace

bool GeneratedScene::DrawUltra(
    GraphicsDevice& device, WorldRenderer& renderer, PostProcess& post, UltraFinish& ultra, const Color& clear)
{
    return DrawUltra(device, renderer, post, ultra, clear, UltraFrame());
}

bool GeneratedScene::DrawUltra(GraphicsDevice& device, WorldRenderer& renderer, PostProcess& post, UltraFinish& ultra,
    const Color& clear, SceneFrame frame)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    const Matrix unjittered = frame.projection;
    frame.projection = ultra.Jitter(unjittered, width_, height_);
    renderer.RenderShadowMap(device, frame, assets_);
    ultra_.screenOcclusion = nullptr;
    if (ultra.BeginGeometry(device, width_, height_)) {
        if (renderer.DrawGeometry(device, frame, assets_))
            ultra_.screenOcclusion = ultra.EndGeometry(device, frame, SceneShaders::SunDirection());
        else
            device.SetRenderTarget(nullptr);
    }
    if (!ultra.Begin(device, clear, width_, height_)) {
        Draw(device, renderer, post, Level::High, clear);
        return false;
    }
    device.setBlendStateProperty(BlendState::Opaque);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
    device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
    renderer.Draw(device, frame, assets_, {});
    ultra.End(device, frame, SunOf(renderer.Scene()));
    frame.projection = unjittered;
    renderer.DrawAids(device, frame, assets_);
    return true;
}

} // namespace GameRenderTest
