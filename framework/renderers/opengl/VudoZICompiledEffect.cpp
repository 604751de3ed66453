#include "framework/renderers/opengl/VudoZICompiledEffect.h"

#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/Texture3D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/renderers/opengl/VraShaderEffectShaderContext.h"
#include "framework/renderers/opengl/VudoZIRenderTargetCubeRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/VudoZITexture3DRenderer.h"
#include "framework/renderers/opengl/VudoZITextureCubeRenderer.h"
#include "framework/renderers/opengl/VudoZITextureRenderer.h"
#include "framework/renderers/opengl/vrashader_effect/EffectDescriptionBuilder.h"
#include "framework/renderers/opengl/vrashader_effect/LegacyBumpMapEnvTable.h"
#include "framework/renderers/opengl/vrashader_effect/NativeEffectValidation.h"
#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"
#include "framework/renderers/opengl/vrashader_effect/RenderStateTranslation.h"
#include "framework/renderers/opengl/vrashader_effect/SamplerStateTranslation.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::Texture;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using namespace VraShaderEffect;

constexpr const char* kTechniqueOutOfRange = "VudoZI compiled effect: technique index is out of range.";

bool ChangeListWithinLimit(unsigned count, const void* entries)
{
    return count <= NativeTableLimit && (count == 0 || entries != nullptr);
}

bool HoldsObject(const VRASHADER_effectParam& parameter)
{
    const auto type = static_cast<unsigned>(parameter.value.type.parameter_type);
    return static_cast<unsigned>(parameter.value.type.parameter_class) == NativeObjectClass
        || type == NativeStringType || IsNativeTextureType(type) || IsNativeHiddenType(type);
}

}  // namespace

VudoZICompiledEffect::VudoZICompiledEffect(VudoZIRenderer& renderer, const unsigned char* bytes, std::size_t size)
    : renderer_(&renderer)
{
    if (bytes == nullptr || size == 0 || size > 0xFFFFFFFFu) {
        throw std::invalid_argument("VudoZI compiled effect: invalid bytecode buffer.");
    }
    bytecode_ = std::make_shared<const std::vector<unsigned char>>(bytes, bytes + size);
    CreateNativeEffectEXT();
    try {
        parameterTextures_.assign(NativeParameterCount(), nullptr);
        parameterValues_.assign(NativeParameterCount(), {});
        renderer_->RegisterCompiledEffectEXT(this);
        registered_ = true;
    } catch (...) {
        DeleteNativeEffect();
        throw;
    }
}

VudoZICompiledEffect::VudoZICompiledEffect(VudoZIRenderer& renderer, const VudoZICompiledEffect& source)
    : renderer_(&renderer)
    , bytecode_(source.bytecode_)
    , parameterValues_(source.parameterValues_)
    , currentTechnique_(source.currentTechnique_)
{
    CreateNativeEffectEXT();
    try {
        CopySlotStateFrom(source);
        RestoreValuesAndTechnique();
        renderer_->RegisterCompiledEffectEXT(this);
        registered_ = true;
    } catch (...) {
        DeleteNativeEffect();
        throw;
    }
}

VudoZICompiledEffect::~VudoZICompiledEffect()
{
    if (registered_ && renderer_ != nullptr) {
        renderer_->UnregisterCompiledEffectEXT(this);
    }
    EndActivePass();
    DeleteNativeEffect();
}

void VudoZICompiledEffect::EndActivePass() noexcept
{
    if (nativeEffect_ != nullptr && passActive_) {
        VRASHADER_effectEndPass(nativeEffect_);
        VRASHADER_effectEnd(nativeEffect_);
    }
    passActive_ = false;
}

void VudoZICompiledEffect::CopySlotStateFrom(const VudoZICompiledEffect& source)
{
    parameterTextures_ = source.parameterTextures_;
    parameterTextures_.resize(NativeParameterCount(), nullptr);
    parameterValues_.resize(NativeParameterCount());
    pixelSlotTextures_ = source.pixelSlotTextures_;
    vertexSlotTextures_ = source.vertexSlotTextures_;
    pixelRenderers_ = source.pixelRenderers_;
    vertexRenderers_ = source.vertexRenderers_;
    pixelSlotSamplerStates_ = source.pixelSlotSamplerStates_;
    vertexSlotSamplerStates_ = source.vertexSlotSamplerStates_;
    pixelSlotSamplerStateAssigned_ = source.pixelSlotSamplerStateAssigned_;
    vertexSlotSamplerStateAssigned_ = source.vertexSlotSamplerStateAssigned_;
}

void VudoZICompiledEffect::CreateNativeEffectEXT()
{
    VRASHADER_glContext* context = renderer_->GetVraShaderContextEXT();
    if (context == nullptr) {
        vraShaderContext_ = nullptr;
        throw std::runtime_error("VudoZI compiled effect: VraShader has no context for this device.");
    }
    vraShaderContext_ = context;
    VRASHADER_glMakeContextCurrent(context);
    const VRASHADER_effectShaderContext shaderContext = MakeEffectShaderContext(context);
    nativeEffect_ = VRASHADER_compileEffect(
        bytecode_->data(), static_cast<unsigned>(bytecode_->size()), nullptr, 0, nullptr, 0, &shaderContext);
    try {
        ValidateNativeEffect(nativeEffect_, "create");
        description_ = BuildDescription(nativeEffect_);
        samplerTextureParameters_ = BuildSamplerTextureParameterMap(nativeEffect_);
    } catch (...) {
        DeleteNativeEffect();
        throw;
    }
    VRASHADER_effectSetTechnique(nativeEffect_, &nativeEffect_->techniques[0]);
}

void VudoZICompiledEffect::DeleteNativeEffect() noexcept
{
    if (nativeEffect_ != nullptr && CanSafelyDeleteNativeEffect(nativeEffect_)) {
        VRASHADER_deleteEffect(nativeEffect_);
    }
    nativeEffect_ = nullptr;
    vraShaderContext_ = nullptr;
    passActive_ = false;
}

void VudoZICompiledEffect::RequireLiveEXT() const
{
    if (renderer_ == nullptr) {
        throw System::InvalidOperationException(
            "VudoZI compiled effect: the renderer that created the effect was destroyed.");
    }
    if (nativeEffect_ == nullptr) {
        throw System::InvalidOperationException(
            "VudoZI compiled effect: the effect was released with its GL context and has not been rebuilt.");
    }
}

unsigned VudoZICompiledEffect::NativeParameterCount() const noexcept
{
    return nativeEffect_ == nullptr ? 0 : static_cast<unsigned>(nativeEffect_->param_count);
}

unsigned VudoZICompiledEffect::NativeTechniqueCount() const noexcept
{
    return nativeEffect_ == nullptr ? 0 : static_cast<unsigned>(nativeEffect_->technique_count);
}

std::unique_ptr<ICompiledEffectRuntime> VudoZICompiledEffect::Clone() const
{
    RequireLiveEXT();
    return std::make_unique<VudoZICompiledEffect>(*renderer_, *this);
}

const CompiledEffectDescription& VudoZICompiledEffect::GetDescription() const
{
    return description_;
}

void VudoZICompiledEffect::SetTechnique(unsigned technique)
{
    RequireLiveEXT();
    if (technique >= NativeTechniqueCount()) {
        throw std::out_of_range(kTechniqueOutOfRange);
    }
    currentTechnique_ = technique;
    VRASHADER_effectSetTechnique(nativeEffect_, &nativeEffect_->techniques[technique]);
}

void VudoZICompiledEffect::SetParameterValue(unsigned parameter, const void* data, std::size_t bytes)
{
    RequireLiveEXT();
    if (parameter >= NativeParameterCount()) {
        throw std::out_of_range("VudoZI compiled effect: parameter index is out of range.");
    }
    const VRASHADER_effectParam& native = nativeEffect_->params[parameter];
    // Object parameters hold sampler states or object slots, never raw values.
    if (HoldsObject(native)) {
        throw std::invalid_argument("VudoZI compiled effect: parameter holds an object, not a value.");
    }
    const std::size_t capacity = 4u * static_cast<std::size_t>(native.value.value_count);
    if (bytes > capacity) {
        throw std::invalid_argument("VudoZI compiled effect: parameter value is too large.");
    }
    if (bytes == 0) {
        return;
    }
    if (data == nullptr) {
        throw std::invalid_argument("VudoZI compiled effect: parameter data is null.");
    }
    std::vector<unsigned char> stored(capacity);
    VRASHADER_effectSetRawValueHandle(&native, data, 0, static_cast<unsigned>(bytes));
    std::memcpy(stored.data(), native.value.values, capacity);
    parameterValues_[parameter] = std::move(stored);
}

void VudoZICompiledEffect::SetParameterTexture(unsigned parameter, Texture* texture)
{
    RequireLiveEXT();
    if (parameter >= parameterTextures_.size()) {
        throw std::out_of_range("VudoZI compiled effect: texture parameter index is out of range.");
    }
    if (!IsNativeTextureType(static_cast<unsigned>(nativeEffect_->params[parameter].value.type.parameter_type))) {
        throw std::invalid_argument("VudoZI compiled effect: parameter is not a texture.");
    }
    if (texture != nullptr && !ResolveSamplerTexture(texture).Resolved()) {
        throw std::invalid_argument("VudoZI compiled effect: texture was not created by the active VudoZI renderer.");
    }
    parameterTextures_[parameter] = texture;
}

void VudoZICompiledEffect::ApplyPass(
    unsigned pass, const CompiledEffectDeviceState& device, CompiledEffectPassStateChanges& changes)
{
    RequireLiveEXT();
    if (pass >= nativeEffect_->techniques[currentTechnique_].pass_count) {
        throw std::out_of_range("VudoZI compiled effect: pass index is out of range.");
    }
    EndActivePass();
    stateChanges_ = {};
    unsigned passCount = 0;
    VRASHADER_effectBegin(nativeEffect_, &passCount, 0, &stateChanges_);
    nativeEffect_->current_vert_raw = nullptr;
    nativeEffect_->current_pixel_raw = nullptr;
    VRASHADER_effectBeginPass(nativeEffect_, pass);
    passActive_ = true;

    VRASHADER_glShader* boundVertex = nullptr;
    VRASHADER_glShader* boundPixel = nullptr;
    VRASHADER_glGetBoundShaders(&boundVertex, &boundPixel);
    if (nativeEffect_->current_vert != nullptr && nativeEffect_->current_pixel != nullptr
        && (nativeEffect_->current_vert != boundVertex || nativeEffect_->current_pixel != boundPixel)) {
        const char* error = VRASHADER_glGetError();
        throw System::NotSupportedException(
            std::string("VRA VudoZI: this compiled effect's pass could not be made current -- linking its vertex and "
                        "pixel shader pair failed, so the previously bound program is still the current one. GL "
                        "reported: ")
            + (error != nullptr && *error != '\0' ? error : "(no message)"));
    }
    CheckPassStateChangeLimits();
    TranslateRenderStates(stateChanges_, device, changes);
    TranslateSamplers(stateChanges_.sampler_state_changes, stateChanges_.sampler_state_change_count, false,
        kSlotCount, samplerTextureParameters_, parameterTextures_, device, changes);
    TranslateSamplers(stateChanges_.vertex_sampler_state_changes, stateChanges_.vertex_sampler_state_change_count,
        true, kSlotCount, samplerTextureParameters_, parameterTextures_, device, changes);
    TranslateLegacySamplerAssignments(
        nativeEffect_, stateChanges_, kSlotCount, samplerTextureParameters_, parameterTextures_, device, changes);
    ApplyLegacyBumpMapEnvChanges(renderer_->LegacyBumpMapEnvEXT(), changes.legacyBumpMapEnvChanges);
    RecordSamplerChanges(changes);
}

void VudoZICompiledEffect::CheckPassStateChangeLimits() const
{
    if (!ChangeListWithinLimit(stateChanges_.render_state_change_count, stateChanges_.render_state_changes)
        || !ChangeListWithinLimit(stateChanges_.sampler_state_change_count, stateChanges_.sampler_state_changes)
        || !ChangeListWithinLimit(
            stateChanges_.vertex_sampler_state_change_count, stateChanges_.vertex_sampler_state_changes)) {
        throw std::runtime_error("VudoZI compiled effect: native pass state changes exceed the safety limit.");
    }
}

void VudoZICompiledEffect::RecordSamplerChanges(const CompiledEffectPassStateChanges& changes)
{
    for (const CompiledEffectSamplerChange& change : changes.samplers) {
        if (change.slot >= kSlotCount) {
            continue;
        }
        const unsigned slot = change.slot;
        if (change.hasTexture) {
            const ResolvedSamplerTextureEXT resolved = ResolveSamplerTexture(change.texture);
            if (!resolved.Resolved()) {
                throw std::runtime_error(
                    "VudoZI compiled effect: an applied texture assignment no longer resolves to this graphics "
                    "device.");
            }
            SlotRenderers& renderers = change.vertex ? vertexRenderers_ : pixelRenderers_;
            (change.vertex ? vertexSlotTextures_ : pixelSlotTextures_)[slot] = change.texture;
            renderers.texture2D[slot] = resolved.texture2DOwner;
            renderers.texture3D[slot] = resolved.texture3DOwner;
            renderers.textureCube[slot] = resolved.textureCubeOwner;
        }
        if (change.hasSamplerState) {
            (change.vertex ? vertexSlotSamplerStates_ : pixelSlotSamplerStates_)[slot] = change.samplerState;
            (change.vertex ? vertexSlotSamplerStateAssigned_ : pixelSlotSamplerStateAssigned_)[slot] = true;
        }
    }
}

void VudoZICompiledEffect::GetBoundSamplerEXT(
    unsigned slot, bool vertex, Texture*& texture, SamplerState& state, bool& assigned) const
{
    if (slot >= kSlotCount) {
        texture = nullptr;
        assigned = false;
        return;
    }
    texture = (vertex ? vertexSlotTextures_ : pixelSlotTextures_)[slot];
    state = (vertex ? vertexSlotSamplerStates_ : pixelSlotSamplerStates_)[slot];
    assigned = (vertex ? vertexSlotSamplerStateAssigned_ : pixelSlotSamplerStateAssigned_)[slot];
}

const std::vector<unsigned char>& VudoZICompiledEffect::StoredValueEXT(unsigned parameter) const
{
    return parameterValues_.at(parameter);
}

void VudoZICompiledEffect::ReleaseForContextLossEXT() noexcept
{
    DeleteNativeEffect();
}

void VudoZICompiledEffect::DetachFromRendererEXT() noexcept
{
    DeleteNativeEffect();
    renderer_ = nullptr;
    registered_ = false;
}

void VudoZICompiledEffect::RecreateAfterContextLossEXT()
{
    CreateNativeEffectEXT();
    try {
        RestoreValuesAndTechnique();
    } catch (...) {
        DeleteNativeEffect();
        throw;
    }
}

void VudoZICompiledEffect::RestoreValuesAndTechnique()
{
    for (unsigned p = 0; p < parameterValues_.size() && p < NativeParameterCount(); ++p) {
        const std::vector<unsigned char>& stored = parameterValues_[p];
        if (!stored.empty()) {
            VRASHADER_effectSetRawValueHandle(
                &nativeEffect_->params[p], stored.data(), 0, static_cast<unsigned>(stored.size()));
        }
    }
    if (currentTechnique_ >= NativeTechniqueCount()) {
        throw std::out_of_range(kTechniqueOutOfRange);
    }
    VRASHADER_effectSetTechnique(nativeEffect_, &nativeEffect_->techniques[currentTechnique_]);
}

ResolvedSamplerTextureEXT VudoZICompiledEffect::ResolveSamplerTexture(Texture* texture)
{
    ResolvedSamplerTextureEXT resolved;
    if (texture == nullptr) {
        return resolved;
    }
    if (auto* cube = texture->AsTextureCubeEXT()) {
        ITextureCubeRenderer* renderer = cube->GetCubeRendererInternal().get();
        if (dynamic_cast<VudoZITextureCubeRenderer*>(renderer) != nullptr
            || dynamic_cast<VudoZIRenderTargetCubeRenderer*>(renderer) != nullptr) {
            resolved.textureCubeOwner = renderer->shared_from_this();
            resolved.textureCube = renderer;
        }
        return resolved;
    }
    if (auto* volume = texture->AsTexture3DEXT()) {
        ITexture3DRenderer* renderer = volume->GetVolumeRendererInternal().get();
        if (dynamic_cast<VudoZITexture3DRenderer*>(renderer) != nullptr) {
            resolved.texture3DOwner = renderer->shared_from_this();
            resolved.texture3D = renderer;
        }
        return resolved;
    }
    if (auto* flat = dynamic_cast<Texture2D*>(texture)) {
        ITextureRenderer* renderer = flat->GetTextureRendererInternal().get();
        if (dynamic_cast<VudoZITextureRenderer*>(renderer) != nullptr
            || dynamic_cast<VudoZIRenderTargetRenderer*>(renderer) != nullptr) {
            resolved.texture2DOwner = renderer->shared_from_this();
            resolved.texture2D = renderer;
        }
    }
    return resolved;
}

}  // namespace VRA::Internal::Renderers::VudoZI
