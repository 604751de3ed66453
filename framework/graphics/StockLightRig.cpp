#include "framework/graphics/StockLightRig.h"

#include "framework/graphics/EffectParameterCollection.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDefaultLighting.h"
#include "framework/graphics/StockDrawRecord.h"

#include <string>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::DirectionalLight;
using Microsoft::Xna::Framework::Graphics::EffectParameterCollection;

namespace {

DirectionalLight boundStockLight(EffectParameterCollection& parameters, const std::string& prefix, bool withSpecular,
                                 const DirectionalLight* source)
{
    return DirectionalLight(parameters[prefix + "Direction"], parameters[prefix + "DiffuseColor"],
                            withSpecular ? parameters[prefix + "SpecularColor"] : nullptr, source);
}

}  // namespace

void StockLightRig::Bind(EffectParameterCollection& parameters, bool withSpecular, const StockLightRig* source)
{
    light0_ = boundStockLight(parameters, "DirLight0", withSpecular, source != nullptr ? &source->light0_ : nullptr);
    light1_ = boundStockLight(parameters, "DirLight1", withSpecular, source != nullptr ? &source->light1_ : nullptr);
    light2_ = boundStockLight(parameters, "DirLight2", withSpecular, source != nullptr ? &source->light2_ : nullptr);
}

void StockLightRig::EnableDefaults()
{
    ApplyStockDefaultLights(light0_, light1_, light2_);
}

bool StockLightRig::OnlyFirstMayShine() const
{
    return !light1_.getEnabledProperty() && !light2_.getEnabledProperty();
}

void StockLightRig::Fill(Renderers::GpuDrawParams& params, bool withSpecular) const
{
    StockDrawRecord::FillLight(light0_, params.light0Direction, params.light0Diffuse,
                               withSpecular ? params.light0Specular : nullptr);
    StockDrawRecord::FillLight(light1_, params.light1Direction, params.light1Diffuse,
                               withSpecular ? params.light1Specular : nullptr);
    StockDrawRecord::FillLight(light2_, params.light2Direction, params.light2Diffuse,
                               withSpecular ? params.light2Specular : nullptr);
}

}  // namespace VRA::Internal::Graphics
