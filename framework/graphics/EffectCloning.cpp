#include "framework/graphics/CompiledEffectParameterDescription.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/ICompiledEffectRuntime.h"
#include "framework/graphics/StockCloneParameterSnapshot.h"
#include "runtime/InvalidOperationException.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace {

// The description a compiled-style parameter would be built from: its own
// slice of the cells and, so that a structure keeps its members, the shape of
// its members (taken from the first element for an array).
VRA::Internal::Renderers::CompiledEffectParameterDescription describeCompiledParameter(const EffectParameter& parameter,
                                                                                       bool withData)
{
    VRA::Internal::Renderers::CompiledEffectParameterDescription description;
    description.name = parameter.getNameProperty();
    description.semantic = parameter.getSemanticProperty();
    description.rows = static_cast<std::uint32_t>(parameter.getRowCountProperty());
    description.columns = static_cast<std::uint32_t>(parameter.getColumnCountProperty());
    description.elements = parameter.getElementCountInternal();
    description.parameterClass = static_cast<std::uint32_t>(parameter.getParameterClassProperty());
    description.parameterType = static_cast<std::uint32_t>(parameter.getParameterTypeProperty());
    const EffectParameter* shape = parameter.getElementsProperty().getCountProperty() > 0
                                       ? parameter.getElementsProperty()[0]
                                       : &parameter;
    for (const EffectParameter* member : shape->getStructureMembersProperty()) {
        description.members.push_back(describeCompiledParameter(*member, false));
    }
    if (withData) {
        const std::uint8_t* first = parameter.GetRawValueInternal();
        if (first != nullptr) {
            description.data.assign(first, first + parameter.GetRawValueSizeInternal());
        }
        description.stringValue = parameter.getCompiledStorageInternal()->stringValue;
    }
    return description;
}

}  // namespace

Effect::Effect(const Effect& source) : GraphicsResource(source.getGraphicsDeviceProperty())
{
    source.ThrowIfDisposedInternal();
    if (source.compiledRuntime_) {
        compiledRuntime_ = source.compiledRuntime_->Clone();
        if (!compiledRuntime_) {
            throw System::InvalidOperationException("The active graphics renderer failed to clone this compiled effect.");
        }
        buildCompiledObjectGraph();
        AdoptCloneState(source);
        return;
    }
    copyUncompiledObjectGraph(source);
    const std::uint8_t ownKind = source.GetStockEffectKindInternal();
    stockCloneKind_ = ownKind != 0 ? ownKind : source.stockCloneKind_;
}

std::unique_ptr<Effect> Effect::Clone() const
{
    ThrowIfDisposedInternal();
    if (!compiledRuntime_) {
        return std::make_unique<Effect>(*this);
    }
    std::unique_ptr<ICompiledEffectRuntime> runtime = compiledRuntime_->Clone();
    if (!runtime) {
        throw System::InvalidOperationException("Cannot construct a compiled Effect clone without a renderer runtime.");
    }
    return std::make_unique<Effect>(*getGraphicsDeviceProperty(), std::move(runtime), this);
}

bool Effect::IsStockEffectEXT() const
{
    return stockCloneKind_ != 0 && GetStockEffectKindInternal() == 0;
}

void Effect::copyUncompiledObjectGraph(const Effect& source)
{
    for (const EffectParameter* parameter : source.parameters_) {
        parameters_.Add(cloneUncompiledParameter(*parameter));
    }
    unsigned techniqueIndex = 0;
    for (const EffectTechnique* sourceTechnique : source.techniques_) {
        EffectTechnique technique(this, sourceTechnique->getNameProperty(), techniqueIndex++, false);
        for (const EffectAnnotation& annotation : sourceTechnique->getAnnotationsProperty()) {
            technique.getAnnotationsProperty().Add(annotation);
        }
        unsigned passIndex = 0;
        for (const EffectPass* sourcePass : sourceTechnique->getPassesProperty()) {
            EffectPass pass(this, sourcePass->getNameProperty(), technique.getIdInternal(), passIndex++);
            for (const EffectAnnotation& annotation : sourcePass->getAnnotationsProperty()) {
                pass.getAnnotationsProperty().Add(annotation);
            }
            technique.getPassesProperty().Add(std::move(pass));
        }
        techniques_.Add(std::move(technique));
    }
    currentTechnique_ = techniques_[0];
}

EffectParameter Effect::cloneUncompiledParameter(const EffectParameter& source)
{
    const EffectParameter::CompiledStorage* storage = source.getCompiledStorageInternal();
    if (storage == nullptr) {
        return source.CloneHeldInternal();
    }
    EffectParameter copy = buildCompiledParameter(describeCompiledParameter(source, true));
    copy.getCompiledStorageInternal()->texture = storage->texture;
    copy.getCompiledStorageInternal()->columnMajor = storage->columnMajor;
    copy.setStrictShapeInternal(source.getStrictShapeInternal());
    for (const EffectAnnotation& annotation : source.getAnnotationsProperty()) {
        copy.getAnnotationsProperty().Add(annotation);
    }
    return copy;
}

}  // namespace Microsoft::Xna::Framework::Graphics
