// The scene programs on Mesa: every text compiles and links in both dialects,
// the geometry pass writes the facet normal, view depth and reflection weight
// it promises, the Ultra relief and particle programs light as specified, and
// the relief program adds its point lights and reads each shadow cascade where it weighs in.

#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/EffectPass.h"
#include "framework/graphics/EffectTechnique.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/RenderTargetUsage.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "framework/graphics/Viewport.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/math/Color.h"
#include "framework/math/Vector4.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "game/render/SceneFrame.h"
#include "game/render/ScenePointLight.h"
#include "game/render/SceneShaders.h"
#include "game/render/UltraSceneAssets.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using OmbrixDravlin::Game::SceneFrame;
using OmbrixDravlin::Game::SceneShaders;
using Profile = VraTest::HeadlessGlDevice::GlProfile;

constexpr int TargetSize = 16;
constexpr float CameraDistance = 10.0f;

struct ProfileCase {
    Profile profile;
    const char* name;
};

void PrintTo(const ProfileCase& profileCase, std::ostream* out)
{
    *out << profileCase.name;
}

class SceneProgramsOnMesaTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(SceneProgramsOnMesaTest, EveryProgramCompilesAndLinks)
{
    VraTest::HeadlessGlDevice headless(TargetSize, TargetSize, GetParam().profile);
    SceneShaders shaders;
    testing::internal::CaptureStdout();
    const bool ready = shaders.Prepare(headless.Device()) && shaders.PrepareUltra(headless.Device());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "");
    ASSERT_TRUE(ready);
    for (ShaderEffect* optional :
        {shaders.GeometryWater(), shaders.UltraSpriteProgram(), shaders.UltraParticleProgram()})
        EXPECT_NE(optional, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Profiles, SceneProgramsOnMesaTest,
    ::testing::Values(
        ProfileCase{Profile::OpenGL33Core, "OpenGL33Core"}, ProfileCase{Profile::OpenGLES30, "OpenGLES30"}));

// A camera 10 blocks out on +z looking at the origin, 90 degrees wide.
SceneFrame GeometryFrame()
{
    SceneFrame frame;
    frame.view = Matrix::CreateLookAt(Vector3(0, 0, CameraDistance), Vector3(), Vector3(0, 1, 0));
    frame.projection = Matrix::CreatePerspectiveFieldOfView(3.14159265f / 2, 1.0f, 1.0f, 100.0f);
    frame.hasWorld = true;
    frame.ultraOn = true;
    return frame;
}

// A square of side 12 about the origin in the z = 0 plane, facing +z.
std::array<VertexPositionNormalTexture, 6> Square()
{
    const std::array<Vector3, 4> corners{Vector3(-6, -6, 0), Vector3(-6, 6, 0), Vector3(6, 6, 0), Vector3(6, -6, 0)};
    std::array<VertexPositionNormalTexture, 6> vertices;
    const std::array<int, 6> order{0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i < order.size(); ++i)
        vertices[i] = VertexPositionNormalTexture(corners[order[i]], Vector3(0, 0, 1), Vector2(0.5f, 0.5f));
    return vertices;
}

class UltraProgramsOnMesaTest : public ::testing::Test {
protected:
    UltraProgramsOnMesaTest()
        : headless(TargetSize, TargetSize),
          target(headless.Device(), TargetSize, TargetSize, false, SurfaceFormat::Vector4, DepthFormat::Depth24, 0,
              RenderTargetUsage::DiscardContents)
    {
    }

    GraphicsDevice& Device() { return headless.Device(); }

    bool Begin()
    {
        testing::internal::CaptureStdout();
        const bool begun = shaders.BeginGeometry(Device(), frame);
        testing::internal::GetCapturedStdout();
        return begun;
    }

    std::vector<Vector4> Draw(ShaderEffect& program, const Matrix& world) { return Draw(program, world, Square()); }

    template <typename Vertex>
    std::vector<Vector4> Draw(ShaderEffect& program, const Matrix& world, const std::array<Vertex, 6>& vertices)
    {
        GraphicsDevice& device = Device();
        device.SetRenderTarget(&target);
        device.Clear(ClearOptions::Target | ClearOptions::DepthBuffer, Vector4(0, 0, 0, 0), 1.0f, 0);
        device.setBlendStateProperty(BlendState::Opaque);
        device.setDepthStencilStateProperty(DepthStencilState::Default);
        device.setRasterizerStateProperty(RasterizerState::CullNone);
        program.setWorldProperty(world);
        for (EffectPass* pass : program.getCurrentTechniqueProperty()->getPassesProperty()) {
            pass->Apply();
            device.DrawUserPrimitives(
                PrimitiveType::TriangleList, vertices.data(), 0, 2, Vertex::getVertexDeclarationStatic());
        }
        device.SetRenderTarget(nullptr);
        std::vector<Vector4> pixels(TargetSize * TargetSize);
        target.GetData(pixels.data(), static_cast<int>(pixels.size()));
        return pixels;
    }

    static const Vector4& At(const std::vector<Vector4>& pixels, int x, int y)
    {
        return pixels[static_cast<std::size_t>(y * TargetSize + x)];
    }

    // The distance along the view axis at which pixel column x meets the plane
    // through the origin whose view-space normal is (sine, 0, cosine).
    static float PlaneDepth(int x, float sine, float cosine)
    {
        const float ndcX = (static_cast<float>(x) + 0.5f) / (TargetSize / 2.0f) - 1.0f;
        return cosine * CameraDistance / (cosine - sine * ndcX);
    }

    VraTest::HeadlessGlDevice headless;
    RenderTarget2D target;
    SceneFrame frame = GeometryFrame();
    SceneShaders shaders;
};

// Turned 36.87 degrees about y, the square's normal is (0.6, 0, 0.8), which the
// octahedral code writes as (0.6, 0) / 1.4.
TEST_F(UltraProgramsOnMesaTest, SolidProgramWritesTheFacetNormalViewDepthAndWeight)
{
    ASSERT_TRUE(Begin());
    ShaderEffect& solid = *shaders.GeometrySolid();
    solid.SetUniformFloat("uReflect", 0.5f);
    const std::vector<Vector4> pixels = Draw(solid, Matrix::CreateRotationY(std::atan2(0.6f, 0.8f)));
    for (int y = 6; y <= 9; ++y) {
        for (int x = 6; x <= 9; ++x) {
            const Vector4& texel = At(pixels, x, y);
            EXPECT_NEAR(texel.X, 0.6f / 1.4f, 1e-3) << x << ", " << y;
            EXPECT_NEAR(texel.Y, 0.0f, 1e-3) << x << ", " << y;
            EXPECT_NEAR(texel.Z, PlaneDepth(x, 0.6f, 0.8f), 1e-3) << x << ", " << y;
            EXPECT_EQ(texel.W, 0.5f) << x << ", " << y;
        }
    }
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{15, 15}, std::pair{15, 0}}) {
        const Vector4& texel = At(pixels, x, y);
        EXPECT_EQ(texel, Vector4(0, 0, 0, 0)) << "uncovered " << x << ", " << y;
    }
}

// A surface texel of roughness 128/255 and metalness 128/255 reflects
// 0.50196 x 0.49804 x 1.1 = 0.2750; nothing is added below roughness 0.42.
TEST_F(UltraProgramsOnMesaTest, ReliefProgramReflectsByItsSurfaceMap)
{
    ASSERT_TRUE(Begin());
    Texture2D surface(Device(), 1, 1);
    const Color texel(128, 128, 0, 255);
    surface.SetData(&texel, 1);
    ShaderEffect& relief = *shaders.GeometryRelief();
    relief.SetTexture(4, surface);
    Device().getSamplerStatesProperty()(4, SamplerState::LinearWrap);
    const std::vector<Vector4> pixels = Draw(relief, Matrix::getIdentityProperty());
    const float expected = (128.0f / 255) * (1 - 128.0f / 255) * 1.1f;
    for (const auto& [x, y] : {std::pair{7, 7}, std::pair{8, 8}, std::pair{3, 12}}) {
        const Vector4& written = At(pixels, x, y);
        EXPECT_NEAR(written.X, 0.0f, 1e-4) << x << ", " << y;
        EXPECT_NEAR(written.Y, 0.0f, 1e-4) << x << ", " << y;
        EXPECT_NEAR(written.Z, CameraDistance, 1e-3) << x << ", " << y;
        EXPECT_NEAR(written.W, expected, 1e-3) << x << ", " << y;
    }
}

// The inverse of the octahedral code, to compare written normals by direction.
Vector3 OctDecode(float x, float y)
{
    const float z = 1.0f - std::abs(x) - std::abs(y);
    if (z < 0.0f) {
        const float folded = (1.0f - std::abs(y)) * (x >= 0.0f ? 1.0f : -1.0f);
        y = (1.0f - std::abs(x)) * (y >= 0.0f ? 1.0f : -1.0f);
        x = folded;
    }
    return Vector3::Normalize(Vector3(x, y, z));
}

TEST_F(UltraProgramsOnMesaTest, WaterWavesOnlyOnLevelFaces)
{
    frame.animationTime = 3.25f;
    ASSERT_TRUE(Begin());
    ShaderEffect& water = *shaders.GeometryWater();
    water.SetUniformFloat("uReflect", 0.85f);

    // Facing the camera head-on, the face is a waterfall: its facet normal stays.
    const std::vector<Vector4> steep = Draw(water, Matrix::getIdentityProperty());
    for (const auto& [x, y] : {std::pair{7, 7}, std::pair{9, 5}}) {
        const Vector4& texel = At(steep, x, y);
        EXPECT_NEAR(texel.X, 0.0f, 1e-4) << x << ", " << y;
        EXPECT_NEAR(texel.Y, 0.0f, 1e-4) << x << ", " << y;
        EXPECT_EQ(texel.W, 0.85f) << x << ", " << y;
    }

    // Seen from 45 degrees above, a level face's facet normal is (0, 0.707, 0.707)
    // in view space; the waves tilt it a little, differently from pixel to pixel.
    frame.view = Matrix::CreateLookAt(Vector3(0, CameraDistance, CameraDistance), Vector3(), Vector3(0, 1, 0));
    ASSERT_TRUE(Begin());
    water.SetUniformFloat("uReflect", 0.85f);
    const std::vector<Vector4> level = Draw(water, Matrix::CreateRotationX(-3.14159265f / 2));
    const Vector3 facet = Vector3::Normalize(Vector3(0, 1, 1));
    int tilted = 0;
    for (int y = 6; y <= 9; ++y) {
        for (int x = 6; x <= 9; ++x) {
            const Vector4& texel = At(level, x, y);
            const Vector3 normal = OctDecode(texel.X, texel.Y);
            EXPECT_GT(Vector3::Dot(normal, facet), 0.9f) << x << ", " << y;
            tilted += Vector3::Dot(normal, facet) < 0.99999f ? 1 : 0;
        }
    }
    EXPECT_GT(tilted, 0) << "no pixel was waved";
}

// The relief light texture seen through the indirect-light debug view, which
// shows gi / 2, that is the texel itself. The camera looks straight down on
// the top faces of the chunk's y = 1 cells: x to the right, z downwards.
TEST_F(UltraProgramsOnMesaTest, UltraReliefReadsItsLightTexelPerCellAndFacing)
{
    VraTest::ScopedEnvironment environment;
    environment.Set("OMBRIX_EFFECTS_DEBUG", "gi");
    frame.view = Matrix::CreateLookAt(Vector3(4, 12, 4), Vector3(4, 2, 4), Vector3(0, 0, -1));
    frame.projection = Matrix::CreateOrthographic(8, 8, 1, 100);
    frame.fieldOfView = 1.0f;
    BasicEffect basic(Device());
    OmbrixDravlin::Game::UltraSceneAssets assets;
    testing::internal::CaptureStdout();
    shaders.Prepare(Device());
    shaders.SetFrame(Device(), frame, basic, &assets);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(shaders.UltraActive());

    // Column x + 8z, row band * 8 + y; only the +y band (rows 24 to 31) should be read.
    std::vector<Color> texels(64 * 48);
    for (int row = 0; row < 48; ++row) {
        for (int column = 0; column < 64; ++column)
            texels[static_cast<std::size_t>(row * 64 + column)]
                = Color(column * 4, row * 5, row / 8 == 3 ? 200 : 0, 255);
    }
    Texture2D light(Device(), 64, 48);
    light.SetData(texels.data(), static_cast<int>(texels.size()));
    shaders.SetReliefGi(&light, Vector3(0, 0, 0));

    std::array<VertexPositionNormalTexture, 6> top;
    const std::array<Vector3, 4> corners{Vector3(0, 2, 0), Vector3(8, 2, 0), Vector3(8, 2, 8), Vector3(0, 2, 8)};
    const std::array<int, 6> order{0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i < order.size(); ++i)
        top[i] = VertexPositionNormalTexture(corners[order[i]], Vector3(0, 1, 0), Vector2(0.5f, 0.5f));
    const std::vector<Vector4> pixels = Draw(*shaders.UltraRelief(), Matrix::getIdentityProperty(), top);

    for (int py = 0; py < TargetSize; ++py) {
        for (int px = 0; px < TargetSize; ++px) {
            const int cellX = px / 2;
            const int cellZ = py / 2;
            const Vector4& written = At(pixels, px, py);
            EXPECT_NEAR(written.X, (cellX + 8 * cellZ) * 4 / 255.0f, 1e-4) << px << ", " << py;
            EXPECT_NEAR(written.Y, (3 * 8 + 1) * 5 / 255.0f, 1e-4) << px << ", " << py;
            EXPECT_NEAR(written.Z, 200 / 255.0f, 1e-4) << px << ", " << py;
        }
    }
}

// Particles carrying their indirect light in the colour: lit by the sun (0.7516)
// and the sky's irradiance from above (0.282095 per unit of the first
// coefficient) times that light, or self-lit once the glow passes 1.
TEST_F(UltraProgramsOnMesaTest, UltraParticlesAreLitUpToAGlowOfOneAndSelfLitBeyond)
{
    OmbrixDravlin::Game::UltraSceneAssets assets;
    assets.skyIrradiance[0] = Vector3(1, 1, 1);
    BasicEffect basic(Device());
    testing::internal::CaptureStdout();
    shaders.Prepare(Device());
    shaders.SetFrame(Device(), frame, basic, &assets);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(shaders.UltraActive());

    Texture2D puff(Device(), 1, 1);
    const Color texel(200, 100, 50, 255);
    puff.SetData(&texel, 1);
    const Vector3 tex(200 / 255.0f, 100 / 255.0f, 50 / 255.0f);
    std::array<VertexPositionColorTexture, 6> quad;
    const auto squareCorners = Square();
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = VertexPositionColorTexture(squareCorners[i].Position, Color(128, 64, 0, 255), Vector2(0.5f, 0.5f));
    const Vector3 colourLight(128 / 255.0f * 2, 64 / 255.0f * 2, 0);

    struct Case {
        float glow;
        Vector3 expected;
    };
    const auto display = [](float linear) { return std::pow(linear, 1 / 2.2f); };
    const std::vector<Case> cases = {
        {1.0f,
            Vector3(tex.X * display(0.7516f + 0.282095f * colourLight.X),
                tex.Y * display(0.7516f + 0.282095f * colourLight.Y), tex.Z * display(0.7516f))},
        {1.01f, tex * display(1.01f)},
    };
    for (const Case& c : cases) {
        ShaderEffect* particle = shaders.UltraParticleWith(&puff, c.glow, Vector3(), true, 0.5f);
        ASSERT_NE(particle, nullptr);
        const std::vector<Vector4> pixels = Draw(*particle, Matrix::getIdentityProperty(), quad);
        const Vector4& written = At(pixels, 8, 8);
        EXPECT_NEAR(written.X, c.expected.X, 2e-3) << c.glow;
        EXPECT_NEAR(written.Y, c.expected.Y, 2e-3) << c.glow;
        EXPECT_NEAR(written.Z, c.expected.Z, 2e-3) << c.glow;
        EXPECT_NEAR(written.W, 0.5f, 1e-6) << c.glow;
    }
}

// The Ultra shading written out on the processor, term by term as the
// programs have it, for one surface lit by the sun and a white sky.
struct UltraSurface {
    Vector3 albedo; // linear
    Vector3 n;
    Vector3 v;
    float roughness;
    Vector3 sh0;
    Vector3 shZ;
};

Vector3 ExpectedUltraColour(const UltraSurface& s)
{
    constexpr float pi = 3.14159265f;
    const float roughness = std::clamp(s.roughness, 0.04f, 1.0f);
    const Vector3 f0(0.04f, 0.04f, 0.04f); // no metal, normal specular level
    const float a = roughness * roughness;
    const float nv = std::max(Vector3::Dot(s.n, s.v), 0.0001f);
    const Vector3 l = -SceneShaders::SunDirection();
    Vector3 colour;
    const float nl = std::max(Vector3::Dot(s.n, l), 0.0f);
    if (nl > 0.0f) {
        const Vector3 h = Vector3::Normalize(l + s.v);
        const float nh = std::max(Vector3::Dot(s.n, h), 0.0f);
        const float vh = std::max(Vector3::Dot(s.v, h), 0.0f);
        const Vector3 fresnel = f0 + (Vector3(1, 1, 1) - f0) * std::pow(1.0f - vh, 5.0f);
        const float a2 = a * a;
        const float d = nh * nh * (a2 - 1.0f) + 1.0f;
        const float distribution = a2 / (pi * d * d);
        const float k = a / 2.0f;
        const float visibility = 0.25f / ((nl * (1 - k) + k) * (nv * (1 - k) + k));
        const Vector3 direct
            = (s.albedo * (Vector3(1, 1, 1) - fresnel) + fresnel * (distribution * visibility * pi)) * nl;
        colour += direct * 0.7516f;
    }
    const Vector3 irradiance = s.sh0 * 0.282095f + s.shZ * (0.488603f * s.n.Z);
    colour += s.albedo * irradiance;
    // A white sky picture reflects 1 in every direction; open sky (gi = 1) weighs it 0.9999.
    const float r0 = roughness * -1.0f + 1.0f;
    const float r1 = roughness * -0.0275f + 0.0425f;
    const float r2 = roughness * -0.572f + 1.04f;
    const float r3 = roughness * 0.022f - 0.04f;
    const float a004 = std::min(r0 * r0, std::exp2(-9.28f * nv)) * r0 + r1;
    const float scale = -1.04f * a004 + r2;
    const float bias = 1.04f * a004 + r3;
    colour += (f0 * scale + Vector3(bias, bias, bias)) * 0.9999f;
    return colour;
}

// A relief surface turned towards the sun, with the default surface values
// (roughness 0.75, no metal) and open-sky indirect light.
TEST_F(UltraProgramsOnMesaTest, UltraReliefShadesLikeTheFormulas)
{
    const Vector3 facing = Vector3::Normalize(Vector3(0.2f, 0.5f, 0.84f));
    frame.view = Matrix::CreateLookAt(facing * CameraDistance, Vector3(), Vector3(0, 1, 0));
    frame.cameraPosition = facing * CameraDistance;
    OmbrixDravlin::Game::UltraSceneAssets assets;
    assets.skyIrradiance[0] = Vector3(0.5f, 0.6f, 0.7f);
    assets.skyIrradiance[2] = Vector3(0.1f, 0.2f, 0.3f);
    Texture2D tile(Device(), 1, 1);
    const Color texel(128, 160, 200, 255);
    tile.SetData(&texel, 1);
    BasicEffect basic(Device());
    basic.setTextureProperty(&tile);
    testing::internal::CaptureStdout();
    shaders.Prepare(Device());
    shaders.SetFrame(Device(), frame, basic, &assets);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(shaders.UltraActive());

    const Matrix world = Matrix::CreateWorld(Vector3(), -facing, Vector3(0, 1, 0));
    ShaderEffect& relief = *shaders.UltraRelief();
    const std::vector<Vector4> pixels = Draw(relief, world);

    const Viewport viewport(0, 0, TargetSize, TargetSize);
    for (const auto& [x, y] : {std::pair{8, 8}, std::pair{6, 10}}) {
        const Vector3 nearPoint = viewport.Unproject(
            Vector3(x + 0.5f, y + 0.5f, 0.0f), frame.projection, frame.view, Matrix::getIdentityProperty());
        const Vector3 farPoint = viewport.Unproject(
            Vector3(x + 0.5f, y + 0.5f, 1.0f), frame.projection, frame.view, Matrix::getIdentityProperty());
        const Vector3 ray = farPoint - nearPoint;
        const Vector3 onSurface = nearPoint - ray * (Vector3::Dot(nearPoint, facing) / Vector3::Dot(ray, facing));
        const auto linear = [](float c) { return std::pow(c / 255.0f, 2.2f); };
        const UltraSurface surface{Vector3(linear(128), linear(160), linear(200)), facing,
            Vector3::Normalize(frame.cameraPosition - onSurface), 0.75f, assets.skyIrradiance[0],
            assets.skyIrradiance[2]};
        const Vector3 expected = ExpectedUltraColour(surface);
        const Vector4& written = At(pixels, x, y);
        EXPECT_NEAR(written.X, std::pow(expected.X, 1 / 2.2f), 2e-4) << x << ", " << y;
        EXPECT_NEAR(written.Y, std::pow(expected.Y, 1 / 2.2f), 2e-4) << x << ", " << y;
        EXPECT_NEAR(written.Z, std::pow(expected.Z, 1 / 2.2f), 2e-4) << x << ", " << y;
        EXPECT_NEAR(written.W, 1.0f, 1e-6) << x << ", " << y;
    }
}

// The standard relief program, as the world renderer lights grass and cubes
// with it, on a white square facing the camera below Ultra.
class ReliefProgramOnMesaTest : public UltraProgramsOnMesaTest {
protected:
    ReliefProgramOnMesaTest()
    {
        frame.ultraOn = false;
        const Color texel(255, 255, 255, 255);
        white.SetData(&texel, 1);
    }

    std::vector<Vector4> DrawLitBy(const std::vector<OmbrixDravlin::Game::ScenePointLight>& lights)
    {
        frame.pointLights = lights;
        testing::internal::CaptureStdout();
        const bool ready = shaders.Prepare(Device());
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ready);
        shaders.SetFrame(Device(), frame, basic, nullptr);
        return Draw(*shaders.LitWith(&white, Matrix::getIdentityProperty()), Matrix::getIdentityProperty());
    }

    // Where pixel (x, y) meets the square in the z = 0 plane.
    Vector3 OnSquare(int x, int y) const
    {
        const Viewport viewport(0, 0, TargetSize, TargetSize);
        const Vector3 nearPoint = viewport.Unproject(
            Vector3(x + 0.5f, y + 0.5f, 0.0f), frame.projection, frame.view, Matrix::getIdentityProperty());
        const Vector3 farPoint = viewport.Unproject(
            Vector3(x + 0.5f, y + 0.5f, 1.0f), frame.projection, frame.view, Matrix::getIdentityProperty());
        const Vector3 ray = farPoint - nearPoint;
        return nearPoint - ray * (nearPoint.Z / ray.Z);
    }

    Texture2D white{Device(), 1, 1};
    BasicEffect basic{Device()};
};

struct PointLightCase {
    const char* name;
    std::vector<OmbrixDravlin::Game::ScenePointLight> lights;
};

// Each live light adds its colour times reach squared times facing; the first
// eight are read and the sum stops at 0.9 a channel.
TEST_F(ReliefProgramOnMesaTest, ReliefProgramAddsTheLivePointLights)
{
    using OmbrixDravlin::Game::ScenePointLight;
    const ScenePointLight warm{Vector3(1, -1, 3), Vector3(0.6f, 0.3f, 0.1f), 8.0f};
    const ScenePointLight faint{Vector3(-2, 1, 2), Vector3(0.05f, 0.02f, 0.01f), 9.0f};
    const std::vector<PointLightCase> cases{
        {"one light", {warm}},
        {"two lights add", {warm, faint}},
        {"nine lights: the ninth is not read", std::vector<ScenePointLight>(9, faint)},
        {"out of reach", {{Vector3(0, 0, 3), Vector3(1, 1, 1), 0.01f}}},
        {"behind the surface", {{Vector3(0, 0, -2), Vector3(1, 1, 1), 8.0f}}},
        {"the sum stops at 0.9", std::vector<ScenePointLight>(3, {Vector3(0, 0, 1), Vector3(0.5f, 0.2f, 0.5f), 30.0f})},
    };
    const std::vector<Vector4> unlit = DrawLitBy({});
    for (const PointLightCase& c : cases) {
        const std::vector<Vector4> lit = DrawLitBy(c.lights);
        for (const auto& [x, y] : {std::pair{8, 8}, std::pair{3, 4}, std::pair{12, 11}}) {
            const Vector3 point = OnSquare(x, y);
            Vector3 sum;
            for (std::size_t i = 0; i < std::min<std::size_t>(c.lights.size(), 8); ++i) {
                const ScenePointLight& light = c.lights[i];
                const Vector3 toLight = light.position - point;
                const float distance = toLight.Length();
                const float reach = std::clamp(1.0f - distance / light.radius, 0.0f, 1.0f);
                sum += light.colour * (reach * reach * std::max(0.0f, toLight.Z / distance));
            }
            const Vector3 expected(std::min(sum.X, 0.9f), std::min(sum.Y, 0.9f), std::min(sum.Z, 0.9f));
            const Vector4 added = At(lit, x, y) - At(unlit, x, y);
            EXPECT_NEAR(added.X, expected.X, 2e-3) << c.name << " at " << x << ", " << y;
            EXPECT_NEAR(added.Y, expected.Y, 2e-3) << c.name << " at " << x << ", " << y;
            EXPECT_NEAR(added.Z, expected.Z, 2e-3) << c.name << " at " << x << ", " << y;
        }
    }
}

// A floor seen from 100 blocks up, 200 blocks across, around the cascades'
// centre: the near map shadows everything, the far one nothing. The near
// cascade decides where it covers the floor, the far one beyond it.
TEST_F(ReliefProgramOnMesaTest, SunLightReadsTheNearMapInsideItAndTheFarMapBeyond)
{
    frame.cameraPosition = Vector3(0, 100, 0);
    frame.cameraTarget = Vector3();
    frame.view = Matrix::CreateLookAt(frame.cameraPosition, frame.cameraTarget, Vector3(0, 0, -1));
    frame.projection = Matrix::CreatePerspectiveFieldOfView(3.14159265f / 2, 1.0f, 1.0f, 500.0f);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(shaders.Prepare(Device()));
    testing::internal::GetCapturedStdout();
    shaders.BeginShadowPass(Device(), frame, 0);
    // Packed depth 0: nearer than every receiver.
    Device().Clear(Color(0, 0, 0, 0));
    shaders.BeginShadowPass(Device(), frame, 1);
    shaders.EndShadowPass(Device());
    ASSERT_TRUE(shaders.ShadowMapsValid());
    shaders.SetFrame(Device(), frame, basic, nullptr);

    std::array<VertexPositionNormalTexture, 6> floor;
    const std::array<Vector3, 4> corners{
        Vector3(-100, 0, -100), Vector3(100, 0, -100), Vector3(100, 0, 100), Vector3(-100, 0, 100)};
    const std::array<int, 6> order{0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i < order.size(); ++i)
        floor[i] = VertexPositionNormalTexture(corners[order[i]], Vector3(0, 1, 0), Vector2(0.5f, 0.5f));
    const std::vector<Vector4> pixels =
        Draw(*shaders.LitWith(&white, Matrix::getIdentityProperty()), Matrix::getIdentityProperty(), floor);

    // Ambient 0.63 plus 0.42 of the sun's slant, of which a full shadow takes 0.55.
    const float slant = -SceneShaders::SunDirection().Y;
    const float lit = 0.63f + 0.42f * slant;
    const float shadowed = 0.63f + 0.42f * slant * 0.45f;
    // Pixels 7 and 8 are 6.25 blocks from the centre; 4 and 11 are 43.75.
    for (const auto& [x, y] : {std::pair{7, 7}, std::pair{8, 8}, std::pair{7, 8}})
        EXPECT_NEAR(At(pixels, x, y).X, shadowed, 1e-3) << "near " << x << ", " << y;
    for (const auto& [x, y] : {std::pair{4, 8}, std::pair{11, 8}, std::pair{8, 4}, std::pair{8, 11}})
        EXPECT_NEAR(At(pixels, x, y).X, lit, 1e-3) << "far " << x << ", " << y;
}

} // namespace
