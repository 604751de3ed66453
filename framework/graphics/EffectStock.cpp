#include "framework/graphics/CompiledEffectParameterDescription.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/StockCloneParameterSnapshot.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace Record = VRA::Internal::Graphics::StockDrawRecord;

void Effect::AddStockParameterInternal(EffectParameterCollection& target, const std::string& name, int rows,
                                       int columns, EffectParameterClass parameterClass, EffectParameterType type)
{
    EffectParameter parameter(name, "", rows, columns, parameterClass, type);
    parameter.setStrictShapeInternal(true);
    target.Add(std::move(parameter));
}

void Effect::AddStockMatrixArrayInternal(const std::string& name, int rows, int columns, int elementCount)
{
    VRA::Internal::Renderers::CompiledEffectParameterDescription description;
    description.name = name;
    description.rows = static_cast<std::uint32_t>(rows);
    description.columns = static_cast<std::uint32_t>(columns);
    description.elements = static_cast<std::uint32_t>(elementCount);
    description.parameterClass = static_cast<std::uint32_t>(EffectParameterClass::Matrix);
    description.parameterType = static_cast<std::uint32_t>(EffectParameterType::Single);
    // One register per matrix column.
    description.data.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(elementCount) * 16, 0);
    EffectParameter parameter = buildCompiledParameter(description);
    parameter.MarkStorageColumnMajorInternal();
    parameters_.Add(std::move(parameter));
}

void Effect::LatchStockClassDrawInternal()
{
    // The fill below must describe the effect as it is, not the old latch.
    stockCloneSnapshot_.reset();
    auto snapshot = std::make_unique<VRA::Internal::Graphics::StockCloneParameterSnapshot>();
    FillGpuDrawParams(snapshot->drawParams);
    snapshot->drawWorld = snapshot->drawView = snapshot->drawProjection = Matrix::getIdentityProperty();
    if (const auto* matrices = dynamic_cast<const IEffectMatrices*>(this)) {
        snapshot->drawWorld = matrices->getWorldProperty();
        snapshot->drawView = matrices->getViewProperty();
        snapshot->drawProjection = matrices->getProjectionProperty();
    }
    snapshot->latched = true;
    stockCloneSnapshot_ = std::move(snapshot);
}

bool Effect::FillLatchedStockDrawParamsInternal(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    if (!stockCloneSnapshot_ || !stockCloneSnapshot_->latched) {
        return false;
    }
    params = stockCloneSnapshot_->drawParams;
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device == nullptr || device->GetCurrentEffect() != this) {
        return true;
    }
    // The user may have rebound the slots since Apply.
    if (params.textureEnabled) {
        params.texture0 = Record::Texture2DRenderer(device->getTexturesProperty()[0]);
    }
    if (params.secondTextureCoordinates) {
        params.texture1 = Record::Texture2DRenderer(device->getTexturesProperty()[1]);
    }
    if (params.environmentMapEnabled) {
        params.environmentMap = Record::CubeRenderer(device->getTexturesProperty()[1]);
    }
    return true;
}

void Effect::BindStockTextureInternal(int slot, Texture* texture)
{
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->getTexturesProperty()(slot, texture);
    }
}

Texture* Effect::SampledStockTextureInternal(int slot, Texture* own) const
{
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device != nullptr && device->GetCurrentEffect() == this) {
        return device->getTexturesProperty()[slot];
    }
    return own;
}

Texture* Effect::ParameterTextureInternal(const EffectParameter& parameter)
{
    return parameter.GetTextureInternal();
}

void Effect::CopyParameterTextureInternal(EffectParameter& target, const EffectParameter& source)
{
    target.CopyTextureFromInternal(source);
}

}  // namespace Microsoft::Xna::Framework::Graphics
