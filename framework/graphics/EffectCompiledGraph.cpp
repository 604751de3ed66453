#include "framework/graphics/CompiledEffectDescription.h"
#include "framework/graphics/CompiledEffectDescriptionChecks.h"
#include "framework/graphics/CompiledEffectDeviceState.h"
#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ICompiledEffectRuntime.h"

#include <algorithm>
#include <cstring>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::Internal::Renderers::CompiledEffectParameterDescription;
using VRA::Internal::Renderers::CompiledEffectValueDescription;

// The description carries the public enumerations' numbers.
EffectParameterClass ClassOf(const CompiledEffectValueDescription& description)
{
    return static_cast<EffectParameterClass>(description.parameterClass);
}

EffectParameterType TypeOf(const CompiledEffectValueDescription& description)
{
    return static_cast<EffectParameterType>(description.parameterType);
}

EffectAnnotation annotationFromDescription(const CompiledEffectValueDescription& description)
{
    // Cells are the data rounded up to whole 32-bit words, zero-padded.
    std::vector<float> cells((description.data.size() + 3) / 4, 0.0f);
    if (!description.data.empty()) {
        std::memcpy(cells.data(), description.data.data(), description.data.size());
    }
    return EffectAnnotation(description.name, description.semantic, static_cast<int>(description.rows),
                            static_cast<int>(description.columns), ClassOf(description), TypeOf(description),
                            std::move(cells), description.stringValue);
}

EffectParameter buildCompiledParameterTree(const CompiledEffectParameterDescription& description,
                                           const std::shared_ptr<EffectParameter::CompiledStorage>& storage,
                                           unsigned long long offset, unsigned long long size, bool withElements)
{
    const unsigned long long length = storage->bytes.size();
    const unsigned long long start = std::min(offset, length);
    const unsigned long long span = std::min(size, length - start);
    EffectParameter parameter(description.name, description.semantic, static_cast<int>(description.rows),
                              static_cast<int>(description.columns),
                              withElements ? static_cast<int>(description.elements) : 0,
                              ClassOf(description), TypeOf(description), storage, start, span);
    for (const CompiledEffectValueDescription& annotation : description.annotations) {
        parameter.getAnnotationsProperty().Add(annotationFromDescription(annotation));
    }
    if (!withElements || description.elements == 0) {
        unsigned long long memberOffset = start;
        for (const CompiledEffectParameterDescription& member : description.members) {
            const unsigned long long memberSize = VRA::Internal::Graphics::ReflectedParameterStorageBytes(member);
            parameter.getStructureMembersProperty().Add(
                buildCompiledParameterTree(member, storage, memberOffset, memberSize, true));
            memberOffset += memberSize;
        }
        return parameter;
    }
    const unsigned long long elementSize = span / description.elements;
    CompiledEffectParameterDescription element = description;
    element.name.clear();
    element.semantic.clear();
    element.elements = 0;
    element.annotations.clear();
    for (unsigned long long i = 0; i < description.elements; ++i) {
        parameter.getElementsProperty().Add(
            buildCompiledParameterTree(element, storage, start + i * elementSize, elementSize, false));
    }
    return parameter;
}

}  // namespace

EffectParameter Effect::buildCompiledParameter(const CompiledEffectParameterDescription& description)
{
    auto storage = std::make_shared<EffectParameter::CompiledStorage>();
    storage->bytes = description.data;
    storage->stringValue = description.stringValue;
    storage->runtimeIndex = description.nativeIndex;
    const unsigned long long length = storage->bytes.size();
    return buildCompiledParameterTree(description, storage, 0, length, true);
}

void Effect::buildCompiledObjectGraph()
{
    const VRA::Internal::Renderers::CompiledEffectDescription& description = compiledRuntime_->GetDescription();
    VRA::Internal::Graphics::ValidateCompiledEffectDescription(description);
    for (const CompiledEffectParameterDescription& parameter : description.parameters) {
        parameters_.Add(buildCompiledParameter(parameter));
    }
    unsigned techniqueIndex = 0;
    for (const auto& techniqueDescription : description.techniques) {
        EffectTechnique technique(this, techniqueDescription.name, techniqueIndex++, false);
        for (const CompiledEffectValueDescription& annotation : techniqueDescription.annotations) {
            technique.getAnnotationsProperty().Add(annotationFromDescription(annotation));
        }
        unsigned passIndex = 0;
        for (const auto& passDescription : techniqueDescription.passes) {
            EffectPass pass(this, passDescription.name, technique.getIdInternal(), passIndex++);
            for (const CompiledEffectValueDescription& annotation : passDescription.annotations) {
                pass.getAnnotationsProperty().Add(annotationFromDescription(annotation));
            }
            technique.getPassesProperty().Add(std::move(pass));
        }
        techniques_.Add(std::move(technique));
    }
    currentTechnique_ = techniques_[0];
    compiledRuntime_->SetTechnique(0);
}

void Effect::syncCompiledParameters()
{
    for (EffectParameter* parameter : parameters_) {
        if (!parameter->IsDirtyInternal()) {
            continue;
        }
        const EffectParameterType type = parameter->getParameterTypeProperty();
        if (type >= EffectParameterType::Texture && type <= EffectParameterType::TextureCube) {
            compiledRuntime_->SetParameterTexture(parameter->GetRuntimeIndexInternal(), parameter->GetTextureInternal());
        } else if (type != EffectParameterType::String) {
            compiledRuntime_->SetParameterValue(parameter->GetRuntimeIndexInternal(), parameter->GetRawValueInternal(),
                                                static_cast<std::size_t>(parameter->GetRawValueSizeInternal()));
        }
        parameter->MarkCleanInternal();
    }
}

void Effect::applyCompiledPassState(unsigned pass)
{
    GraphicsDevice* device = getGraphicsDeviceProperty();
    VRA::Internal::Renderers::CompiledEffectDeviceState state;
    if (device != nullptr) {
        state.blendState = &device->getBlendStateProperty();
        state.depthStencilState = &device->getDepthStencilStateProperty();
        state.rasterizerState = &device->getRasterizerStateProperty();
        state.samplerStates = &device->getSamplerStatesProperty();
        state.vertexSamplerStates = &device->getVertexSamplerStatesProperty();
    }
    VRA::Internal::Renderers::CompiledEffectPassStateChanges changes;
    compiledRuntime_->ApplyPass(pass, state, changes);
    if (device == nullptr) {
        return;
    }
    if (changes.hasBlendState) {
        device->setBlendStateProperty(changes.blendState);
    }
    if (changes.hasDepthStencilState) {
        device->setDepthStencilStateProperty(changes.depthStencilState);
    }
    if (changes.hasRasterizerState) {
        device->setRasterizerStateProperty(changes.rasterizerState);
    }
    for (const auto& change : changes.samplers) {
        if (change.hasSamplerState) {
            SamplerStateCollection& samplers =
                change.vertex ? device->getVertexSamplerStatesProperty() : device->getSamplerStatesProperty();
            samplers(change.slot, change.samplerState);
        }
        if (change.hasTexture) {
            TextureCollection& textures =
                change.vertex ? device->getVertexTexturesProperty() : device->getTexturesProperty();
            textures(change.slot, change.texture);
        }
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
