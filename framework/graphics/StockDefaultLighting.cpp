#include "framework/graphics/StockDefaultLighting.h"

#include "framework/graphics/DirectionalLight.h"

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::DirectionalLight;

namespace {

void rigStockLight(DirectionalLight& light, const Vector3& direction, const Vector3& diffuse, const Vector3& specular)
{
    light.setDirectionProperty(direction);
    light.setDiffuseColorProperty(diffuse);
    light.setSpecularColorProperty(specular);
    light.setEnabledProperty(true);
}

}  // namespace

void ApplyStockDefaultLights(DirectionalLight& light0, DirectionalLight& light1, DirectionalLight& light2)
{
    rigStockLight(light0, {-0.5265408f, -0.5735765f, -0.6275069f}, {1, 0.9607844f, 0.8078432f},
                  {1, 0.9607844f, 0.8078432f});
    rigStockLight(light1, {0.7198464f, 0.3420201f, 0.6040227f}, {0.9647059f, 0.7607844f, 0.4078432f}, {0, 0, 0});
    rigStockLight(light2, {0.4545195f, -0.7660444f, 0.4545195f}, {0.3231373f, 0.3607844f, 0.3937255f},
                  {0.3231373f, 0.3607844f, 0.3937255f});
}

Vector3 StockDefaultAmbientLightColor()
{
    return {0.05333332f, 0.09882354f, 0.1819608f};
}

}  // namespace VRA::Internal::Graphics
