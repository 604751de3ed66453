#include "framework/graphics/Effect.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/CompiledEffectDeviceState.h"
#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ICompiledEffectRuntime.h"
#include "framework/graphics/StockCloneParameterSnapshot.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Graphics {

Effect::Effect(GraphicsDevice& device) : GraphicsResource(&device)
{
    techniques_.Add(EffectTechnique(this, "Default"));
    currentTechnique_ = techniques_[0];
}

Effect::Effect(GraphicsDevice& device, const std::string& techniqueName) : GraphicsResource(&device)
{
    addSingleTechnique(techniqueName, "");
}

Effect::Effect(GraphicsDevice& device, std::unique_ptr<ICompiledEffectRuntime> runtime, const Effect* source)
    : GraphicsResource(&device), compiledRuntime_(std::move(runtime))
{
    if (!compiledRuntime_) {
        throw System::ArgumentNullException("runtime");
    }
    buildCompiledObjectGraph();
    if (source != nullptr) {
        AdoptCloneState(*source);
    }
}

Effect::~Effect()
{
    DisposeFromDestructor();
}

void Effect::addSingleTechnique(const std::string& techniqueName, const std::string& passName)
{
    EffectTechnique technique(this, techniqueName, 0, false);
    technique.getPassesProperty().Add(EffectPass(this, passName, technique.getIdInternal(), 0));
    techniques_.Add(std::move(technique));
    currentTechnique_ = techniques_[0];
}

const std::string& Effect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.Effect";
    return name;
}

void Effect::Dispose(bool disposing)
{
    if (!getIsDisposedProperty()) {
        leaveDevice();
        compiledRuntime_.reset();
    }
    GraphicsResource::Dispose(disposing);
}

void Effect::ThrowIfDisposedInternal() const
{
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(VRA::Internal::Graphics::DisposedObjectName(GetTypeName()));
    }
}

void Effect::setCurrentTechniqueProperty(EffectTechnique* value)
{
    ThrowIfDisposedInternal();
    if (value == nullptr) {
        throw System::ArgumentNullException("value");
    }
    if (value->getEffectInternal() != this) {
        throw System::InvalidOperationException();
    }
    if (value == currentTechnique_) {
        return;
    }
    if (compiledRuntime_) {
        compiledRuntime_->SetTechnique(value->getIndexInternal());
    }
    currentTechnique_ = value;
}

void Effect::Apply()
{
    ApplyPassInternal(0);
}

void Effect::ApplyPassInternal(unsigned pass)
{
    ThrowIfDisposedInternal();
    OnApply();
    if (compiledRuntime_) {
        if (currentTechnique_ == nullptr) {
            throw System::InvalidOperationException("A compiled effect cannot be applied with a null CurrentTechnique.");
        }
        if (pass >= static_cast<unsigned>(currentTechnique_->getPassesProperty().getCountProperty())) {
            throw System::InvalidOperationException("The compiled effect pass index is outside the current technique.");
        }
        syncCompiledParameters();
        compiledRuntime_->SetTechnique(currentTechnique_->getIndexInternal());
        applyCompiledPassState(pass);
    } else if (stockCloneKind_ != 0 && GetStockEffectKindInternal() == 0) {
        ApplyStockClonePassInternal();
    }
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->SetCurrentEffect(this);
    }
    if (GetStockEffectKindInternal() != 0 && !compiledRuntime_) {
        LatchStockClassDrawInternal();
    }
}

void Effect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    params.compiledEffect = compiledRuntime_.get();
    GraphicsDevice* device = getGraphicsDeviceProperty();
    if (compiledRuntime_ && device != nullptr) {
        // The renderer binds the compiled effect's samplers from these.
        params.textures = &device->getTexturesProperty();
        params.samplerStates = &device->getSamplerStatesProperty();
        params.vertexTextures = &device->getVertexTexturesProperty();
        params.vertexSamplerStates = &device->getVertexSamplerStatesProperty();
    }
    if (!compiledRuntime_ && stockCloneKind_ != 0 && GetStockEffectKindInternal() == 0) {
        FillStockCloneDrawParamsInternal(params);
    }
}

bool Effect::GetStockCloneDrawMatricesInternal(Matrix& world, Matrix& view, Matrix& projection) const
{
    if (!stockCloneSnapshot_ || !stockCloneSnapshot_->latched) {
        return stockCloneDrawMatrices(world, view, projection);
    }
    world = stockCloneSnapshot_->drawWorld;
    view = stockCloneSnapshot_->drawView;
    projection = stockCloneSnapshot_->drawProjection;
    return true;
}

void Effect::AdoptCloneState(const Effect& source)
{
    const int count = std::min(parameters_.getCountProperty(), source.parameters_.getCountProperty());
    for (int i = 0; i < count; ++i) {
        parameters_[i]->CopyMutableValueFromInternal(*source.parameters_[i]);
    }
}

void Effect::leaveDevice() noexcept
{
    // A draw must never reach an effect that is gone.
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->ClearCurrentEffectIf(this);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
