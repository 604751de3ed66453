#pragma once

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/ITextureCubeRenderer.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/realgl/tests/ShadingReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

// The maps that the punctual-shadow tests of every program read, made on the
// GPU and redone on the CPU. Distances over range: the point light's cube
// holds 128/255 on its -z face (so that only the middle of a surface below
// the light is nearer than that) and the far value on the others; the spot
// light's map holds an occluder over its left half.
namespace VraTest::PunctualShadowScene {

namespace Reference = VraTest::ShadingReference;

constexpr double kBias = 0.004;
constexpr int kCubeNegativeZ = 5;
constexpr int kPointCubeUnit = 8;
constexpr int kSpotMapUnit = 9;
// The spot map's projection moves x by 0.1, so that no tap lands on a texel edge.
constexpr float kSpotViewProj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.1f, 0, 0, 1};

// An occluder at depth 0 over the left half, the far value over the right.
inline Reference::RedMap LeftHalfOccluded(int width, int height)
{
    Reference::RedMap map{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        map.red.push_back(i % width < width / 2 ? 0 : 255);
    }
    return map;
}

inline const Reference::RedMap& SpotMap()
{
    static const Reference::RedMap map = LeftHalfOccluded(8, 8);
    return map;
}

// Unfiltered, like every map of these tests.
inline std::unique_ptr<VRA::Internal::Renderers::ITextureRenderer> MakeMap(
    VRA::Internal::Renderers::VudoZI::VudoZIRenderer& renderer, const Reference::RedMap& map, int unit)
{
    VRA::Internal::Graphics::ImageData image;
    image.width = map.width;
    image.height = map.height;
    image.pixels = map.Rgba();
    renderer.ApplySamplerState(unit, 1, 1, 1, 0);
    return renderer.CreateTexture(image);
}

// Unfiltered: GL ES always filters across cube faces, which would blend the faces of a one-texel cube.
inline std::unique_ptr<VRA::Internal::Renderers::ITextureCubeRenderer> MakeDistanceCube(
    VRA::Internal::Renderers::VudoZI::VudoZIRenderer& renderer)
{
    renderer.ApplySamplerState(kPointCubeUnit, 1, 1, 1, 0);
    auto cube = renderer.CreateTextureCube(1, false, 0);
    for (int face = 0; face < 6; ++face) {
        const std::uint8_t red = face == kCubeNegativeZ ? 128 : 255;
        const std::uint8_t texel[4] = {red, 0, 0, 255};
        EXPECT_TRUE(cube->SetData(face, 0, 0, 0, 1, 1, texel, 4));
    }
    return cube;
}

inline void WriteLight(VRA::Internal::Renderers::GpuDrawParams& params, const Reference::PunctualLight& light)
{
    params.punctualKind = static_cast<std::uint32_t>(light.kind);
    for (std::size_t i = 0; i < 3; ++i) {
        params.punctualPosition[i] = static_cast<float>(light.position[i]);
        params.punctualDirection[i] = static_cast<float>(light.direction[i]);
        params.punctualDiffuse[i] = static_cast<float>(light.diffuse[i]);
    }
    params.punctualRange = static_cast<float>(light.range);
    params.punctualCosInner = static_cast<float>(light.cosInner);
    params.punctualCosOuter = static_cast<float>(light.cosOuter);
}

// The light with the map of its kind as its shadow.
inline void WriteShadowedLight(VRA::Internal::Renderers::GpuDrawParams& params, const Reference::PunctualLight& light,
    VRA::Internal::Renderers::ITextureCubeRenderer& cube, VRA::Internal::Renderers::ITextureRenderer& spotMap)
{
    WriteLight(params, light);
    params.punctualBias = static_cast<float>(kBias);
    params.punctualCube = light.kind == 1 ? &cube : nullptr;
    params.punctualMap = light.kind == 2 ? &spotMap : nullptr;
    std::copy(kSpotViewProj, kSpotViewProj + 16, params.punctualViewProj);
}

// The share of the light that its shadow lets through at `world`, for a light
// above the surface; nothing where a pixel may go either way (a cube face
// edge, or a distance at the stored one).
inline std::optional<double> ExpectedShadow(
    const Reference::PunctualLight& light, const Reference::PunctualArrival& arrival, const Reference::Vec3& world)
{
    if (arrival.distance > light.range || arrival.distance < 1e-5) {
        return 1.0;
    }
    const double here = std::clamp(arrival.distance / light.range, 0.0, 1.0);
    if (light.kind == 2) {
        const Reference::Vec3 uv{(world[0] + 0.1) * 0.5 + 0.5, world[1] * 0.5 + 0.5, here};
        if (uv[0] < 0 || uv[0] > 1 || uv[1] < 0 || uv[1] > 1) {
            return 1.0;
        }
        return Reference::ShadowTap(SpotMap(), uv, {0, 0}, {1, 1}, 1, kBias);
    }
    // The cube is read in the direction from the light to the point, which points down here.
    const double down = std::abs(arrival.toLight[2]);
    const double across = std::max(std::abs(arrival.toLight[0]), std::abs(arrival.toLight[1]));
    const double occluder = down > across ? 128.0 / 255.0 : 1.0;
    if (std::abs(down - across) < 1e-3 || std::abs(here - kBias - occluder) < 2e-3) {
        return std::nullopt;
    }
    return here - kBias <= occluder ? 1.0 : 0.0;
}

}  // namespace VraTest::PunctualShadowScene
