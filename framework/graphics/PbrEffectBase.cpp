#include "framework/graphics/PbrEffectBase.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDefaultLighting.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockFogVector.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "framework/math/Vector4.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::EffectParameterClass;
using Microsoft::Xna::Framework::Graphics::EffectParameterType;

namespace {

constexpr const char* kPackedSetMessage = "PBR packed texture-coordinate set must be 0 or 1.";

void requirePbrCoordinateSet(int set)
{
    if (static_cast<unsigned>(set) > 1u) {
        throw System::ArgumentOutOfRangeException(std::string("set"), std::string(kPackedSetMessage));
    }
}

void requirePbrMapSlot(int slot, const char* message)
{
    if (static_cast<unsigned>(slot) >= static_cast<unsigned>(PbrEffectBase::TransformedMapSlots)) {
        throw System::ArgumentOutOfRangeException(std::string("slot"), std::string(message));
    }
}

void addPbrParameter(Microsoft::Xna::Framework::Graphics::EffectParameterCollection& parameters, const char* name,
                     int rows, int columns, EffectParameterClass parameterClass)
{
    parameters.Add(Microsoft::Xna::Framework::Graphics::EffectParameter(name, "", rows, columns, parameterClass,
                                                                        EffectParameterType::Single));
}

// Two rows of an affine map of (u, v, 1): scale, then rotate, then offset.
void fillPbrTransformRows(float (&rows)[2][4],
                          const Microsoft::Xna::Framework::Graphics::TextureTransformEXT& transform)
{
    const float c = std::cos(transform.Rotation);
    const float s = std::sin(transform.Rotation);
    const float sx = transform.Scale.X;
    const float sy = transform.Scale.Y;
    rows[0][0] = sx * c;
    // 0 - x keeps an exact zero positive, as in the identity rows.
    rows[0][1] = 0.0f - sy * s;
    rows[0][2] = transform.Offset.X;
    rows[0][3] = 0;
    rows[1][0] = sx * s;
    rows[1][1] = sy * c;
    rows[1][2] = transform.Offset.Y;
    rows[1][3] = 0;
}

Renderers::ITextureCubeRenderer* pbrCubeRenderer(const Microsoft::Xna::Framework::Graphics::TextureCube* cube)
{
    return cube->GetCubeRendererInternal().get();
}

}  // namespace

PbrEffectBase::PbrEffectBase(GraphicsDevice& device, bool withBones) : Effect(device)
{
    cacheEffectParameters(withBones);
}

PbrEffectBase::PbrEffectBase(const PbrEffectBase& source, bool withBones)
    : Effect(*source.getGraphicsDeviceInternal()),
      IEffectMatrices(),
      IEffectFog(),
      IEffectLights(),
      StockShadowReceiver(),
      lights_(source.lights_),
      vertexColorEnabled_(source.vertexColorEnabled_),
      imageBasedLight_(source.imageBasedLight_),
      maps_(source.maps_),
      ownedMaps_(source.ownedMaps_),
      fogEnabled_(source.fogEnabled_),
      normalScale_(source.normalScale_),
      occlusionStrength_(source.occlusionStrength_),
      baseColorTextureIsSrgb_(source.baseColorTextureIsSrgb_),
      emissiveTextureIsSrgb_(source.emissiveTextureIsSrgb_),
      specularColorTextureIsSrgb_(source.specularColorTextureIsSrgb_),
      encodeOutputToSrgb_(source.encodeOutputToSrgb_),
      textureCoordinateSets_(source.textureCoordinateSets_),
      textureTransforms_(source.textureTransforms_),
      specularTextureCoordinateSet_(source.specularTextureCoordinateSet_),
      specularColorTextureCoordinateSet_(source.specularColorTextureCoordinateSet_),
      specularTextureTransform_(source.specularTextureTransform_),
      specularColorTextureTransform_(source.specularColorTextureTransform_),
      world_(source.world_),
      view_(source.view_),
      projection_(source.projection_),
      diffuseColor_(source.diffuseColor_),
      alpha_(source.alpha_),
      ambientLightColor_(source.ambientLightColor_),
      emissiveFactor_(source.emissiveFactor_),
      metallicFactor_(source.metallicFactor_),
      roughnessFactor_(source.roughnessFactor_),
      ior_(source.ior_),
      specularFactor_(source.specularFactor_),
      specularColorFactor_(source.specularColorFactor_),
      fogStart_(source.fogStart_),
      fogEnd_(source.fogEnd_),
      alphaMode_(source.alphaMode_),
      alphaCutoff_(source.alphaCutoff_),
      doubleSided_(source.doubleSided_)
{
    cacheEffectParameters(withBones);
    setFogColorProperty(source.getFogColorProperty());
}

PbrEffectBase::~PbrEffectBase() = default;

void PbrEffectBase::cacheEffectParameters(bool withBones)
{
    auto& parameters = getParametersProperty();
    addPbrParameter(parameters, "DiffuseColor", 1, 4, EffectParameterClass::Vector);
    addPbrParameter(parameters, "FogColor", 1, 3, EffectParameterClass::Vector);
    addPbrParameter(parameters, "FogVector", 1, 4, EffectParameterClass::Vector);
    addPbrParameter(parameters, "WorldViewProj", 4, 4, EffectParameterClass::Matrix);
    if (withBones) {
        addPbrParameter(parameters, "Bones", 72, 4, EffectParameterClass::Matrix);
    }
    diffuseColorParam_ = parameters["DiffuseColor"];
    fogColorParam_ = parameters["FogColor"];
    fogVectorParam_ = parameters["FogVector"];
    worldViewProjParam_ = parameters["WorldViewProj"];
    bonesParam_ = withBones ? parameters["Bones"] : nullptr;
}

// ---- Properties

void PbrEffectBase::setWorldProperty(const Matrix& value)
{
    world_ = value;
    dirtyFlags_ |= DirtyWorldViewProj | DirtyFogVector;
}

void PbrEffectBase::setViewProperty(const Matrix& value)
{
    view_ = value;
    dirtyFlags_ |= DirtyWorldViewProj | DirtyFogVector;
}

void PbrEffectBase::setProjectionProperty(const Matrix& value)
{
    projection_ = value;
    dirtyFlags_ |= DirtyWorldViewProj;
}

void PbrEffectBase::setLightingEnabledProperty(bool value)
{
    if (!value) {
        const std::string message = DisposedObjectName(GetTypeName()) +
                                    " does not support setting LightingEnabled to false.";
        throw System::InvalidOperationException(message.c_str());
    }
}

void PbrEffectBase::EnableDefaultLighting()
{
    // Only direction, diffuse colour and the switch: the rig's specular
    // colours would have nowhere to go.
    DirectionalLight rig[3];
    ApplyStockDefaultLights(rig[0], rig[1], rig[2]);
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        lights_[i].setDirectionProperty(rig[i].getDirectionProperty());
        lights_[i].setDiffuseColorProperty(rig[i].getDiffuseColorProperty());
        lights_[i].setEnabledProperty(true);
    }
    setAmbientLightColorProperty(StockDefaultAmbientLightColor());
}

Microsoft::Xna::Framework::Vector3 PbrEffectBase::getFogColorProperty() const
{
    return fogColorParam_ != nullptr ? fogColorParam_->GetValueVector3() : Vector3();
}

void PbrEffectBase::setFogColorProperty(const Vector3& value)
{
    if (fogColorParam_ != nullptr) {
        fogColorParam_->SetValue(value);
    }
}

void PbrEffectBase::setFogEnabledProperty(bool value)
{
    if (fogEnabled_ != value) {
        fogEnabled_ = value;
        dirtyFlags_ |= DirtyFogEnabled;
    }
}

void PbrEffectBase::setFogStartProperty(float value)
{
    fogStart_ = value;
    dirtyFlags_ |= DirtyFogVector;
}

void PbrEffectBase::setFogEndProperty(float value)
{
    fogEnd_ = value;
    dirtyFlags_ |= DirtyFogVector;
}

void PbrEffectBase::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    dirtyFlags_ |= DirtyDiffuseColor;
}

void PbrEffectBase::setAlphaProperty(float value)
{
    alpha_ = value;
    dirtyFlags_ |= DirtyDiffuseColor;
}

void PbrEffectBase::setOwnedMap(MapSlot slot, std::shared_ptr<Texture2D> texture)
{
    ownedMaps_[slot] = std::move(texture);
    maps_[slot] = ownedMaps_[slot].get();
}

void PbrEffectBase::setTextureCoordinateSetEXTProperty(int slot, int set)
{
    requirePbrMapSlot(slot, "PBR texture-coordinate slot must be in range [0, 4].");
    requirePbrCoordinateSet(set);
    textureCoordinateSets_[static_cast<std::size_t>(slot)] = set;
}

void PbrEffectBase::setTextureTransformEXTProperty(int slot, const TextureTransformEXT& value)
{
    requirePbrMapSlot(slot, "PBR texture-transform slot must be in range [0, 4].");
    textureTransforms_[static_cast<std::size_t>(slot)] = value;
}

void PbrEffectBase::setSpecularTextureCoordinateSetEXTProperty(int value)
{
    requirePbrCoordinateSet(value);
    specularTextureCoordinateSet_ = value;
}

void PbrEffectBase::setSpecularColorTextureCoordinateSetEXTProperty(int value)
{
    requirePbrCoordinateSet(value);
    specularColorTextureCoordinateSet_ = value;
}

// ---- Apply

void PbrEffectBase::OnApply()
{
    if ((dirtyFlags_ & DirtyWorldViewProj) != 0) {
        worldView_ = world_ * view_;
        if (worldViewProjParam_ != nullptr) {
            worldViewProjParam_->SetValue(worldView_ * projection_);
        }
        dirtyFlags_ &= ~DirtyWorldViewProj;
    }
    if (fogEnabled_) {
        if ((dirtyFlags_ & (DirtyFogVector | DirtyFogEnabled)) != 0) {
            if (fogVectorParam_ != nullptr) {
                fogVectorParam_->SetValue(StockFogVector(true, fogStart_, fogEnd_, worldView_));
            }
            dirtyFlags_ &= ~(DirtyFogVector | DirtyFogEnabled);
        }
    } else if ((dirtyFlags_ & DirtyFogEnabled) != 0) {
        if (fogVectorParam_ != nullptr) {
            fogVectorParam_->SetValue(Vector4(0, 0, 0, 0));
        }
        dirtyFlags_ &= ~DirtyFogEnabled;
    }
    if ((dirtyFlags_ & DirtyDiffuseColor) != 0) {
        if (diffuseColorParam_ != nullptr) {
            diffuseColorParam_->SetValue(Vector4(diffuseColor_.X, diffuseColor_.Y, diffuseColor_.Z, alpha_));
        }
        dirtyFlags_ &= ~DirtyDiffuseColor;
    }
}

// ---- Draw record

void PbrEffectBase::FillGpuDrawParams(Renderers::GpuDrawParams& params) const
{
    shadows_.Fill(params);
    params.pbrEnabled = true;
    params.textureEnabled = true;
    params.lightingEnabled = true;
    params.vertexColorEnabled = vertexColorEnabled_;

    // Taken from the effect itself, never from the device's texture slots.
    Renderers::ITextureRenderer* const maps[MapCount] = {
        StockDrawRecord::Texture2DRenderer(maps_[BaseColor]),
        StockDrawRecord::Texture2DRenderer(maps_[Normal]),
        StockDrawRecord::Texture2DRenderer(maps_[MetallicRoughness]),
        StockDrawRecord::Texture2DRenderer(maps_[Emissive]),
        StockDrawRecord::Texture2DRenderer(maps_[Occlusion]),
        StockDrawRecord::Texture2DRenderer(maps_[Specular]),
        StockDrawRecord::Texture2DRenderer(maps_[SpecularColor]),
    };
    params.texture0 = maps[BaseColor];
    params.pbrNormalMap = maps[Normal];
    params.pbrMetallicRoughnessMap = maps[MetallicRoughness];
    params.pbrEmissiveMap = maps[Emissive];
    params.pbrOcclusionMap = maps[Occlusion];
    params.pbrSpecularMap = maps[Specular];
    params.pbrSpecularColorMap = maps[SpecularColor];

    params.diffuseColor[0] = diffuseColor_.X;
    params.diffuseColor[1] = diffuseColor_.Y;
    params.diffuseColor[2] = diffuseColor_.Z;
    params.diffuseColor[3] = alpha_;
    StockDrawRecord::CopyVector3(params.ambientColor, ambientLightColor_);
    fillImageBasedLight(params);
    fillMaterial(params);
    fillTextureCoordinates(params);

    StockDrawRecord::FillLight(lights_[0], params.light0Direction, params.light0Diffuse, nullptr);
    StockDrawRecord::FillLight(lights_[1], params.light1Direction, params.light1Diffuse, nullptr);
    StockDrawRecord::FillLight(lights_[2], params.light2Direction, params.light2Diffuse, nullptr);
    StockDrawRecord::CopyVector3(params.eyePosition, StockDrawRecord::EyePosition(view_));
    world_.ToColumnMajor(params.world);
    StockDrawRecord::FillFog(params, fogEnabled_, getFogColorProperty(), fogStart_, fogEnd_, world_ * view_);
}

void PbrEffectBase::fillImageBasedLight(Renderers::GpuDrawParams& params) const
{
    const ImageBasedLightEXT& ibl = imageBasedLight_;
    // A NaN intensity fails the comparison and leaves the light off.
    if (ibl.IrradianceCube == nullptr || ibl.SpecularCube == nullptr || ibl.BrdfLut == nullptr ||
        ibl.SpecularMipCount <= 0 || !(ibl.Intensity >= 0)) {
        return;
    }
    params.iblEnabled = true;
    params.iblIrradiance = pbrCubeRenderer(ibl.IrradianceCube);
    params.iblSpecular = pbrCubeRenderer(ibl.SpecularCube);
    params.iblBrdfLut = ibl.BrdfLut->GetTextureRendererInternal().get();
    params.iblMipCount = ibl.SpecularMipCount;
    params.iblIntensity = ibl.Intensity;
    // The image-based term replaces the flat ambient colour.
    StockDrawRecord::CopyVector3(params.ambientColor, Vector3());
}

void PbrEffectBase::fillMaterial(Renderers::GpuDrawParams& params) const
{
    StockDrawRecord::CopyVector3(params.emissiveColor, emissiveFactor_);
    params.pbrDoubleSided = doubleSided_;
    params.pbrNormalScale = normalScale_;
    params.pbrOcclusionStrength = occlusionStrength_;
    params.pbrBaseColorIsSrgb = baseColorTextureIsSrgb_;
    params.pbrEmissiveIsSrgb = emissiveTextureIsSrgb_;
    params.pbrSpecularColorIsSrgb = specularColorTextureIsSrgb_;
    params.pbrEncodeOutputToSrgb = encodeOutputToSrgb_;
    params.pbrMetallicFactor = metallicFactor_;
    params.pbrRoughnessFactor = roughnessFactor_;

    // In double precision so that ior 1.5 gives exactly the 0.04 of the defaults.
    const double ratio = (static_cast<double>(ior_) - 1) / (static_cast<double>(ior_) + 1);
    const double f0 = ratio * ratio;
    const float s = specularFactor_;
    const float weighted[3] = {static_cast<float>(f0 * specularColorFactor_.X),
                               static_cast<float>(f0 * specularColorFactor_.Y),
                               static_cast<float>(f0 * specularColorFactor_.Z)};
    for (int i = 0; i < 3; ++i) {
        params.pbrDielectricFresnel[i] = std::min(weighted[i], 1.0f) * s;
        params.pbrSpecularFresnelInputs[i] = weighted[i];
    }
    params.pbrDielectricFresnel[3] = s;
    params.pbrSpecularFresnelInputs[3] = s;

    const bool mask = alphaMode_ == AlphaModeEXT::Mask;
    params.alphaTest[0] = mask ? alphaCutoff_ : 0.0f;
    params.alphaTest[1] = 0;
    params.alphaTest[2] = mask ? -1.0f : 1.0f;
    params.alphaTest[3] = 1;
}

void PbrEffectBase::fillTextureCoordinates(Renderers::GpuDrawParams& params) const
{
    std::int32_t mask = 0;
    for (int slot = 0; slot < TransformedMapSlots; ++slot) {
        if (textureCoordinateSets_[static_cast<std::size_t>(slot)] == 1) {
            mask |= 1 << slot;
        }
        fillPbrTransformRows(params.pbrTextureTransformRows[slot], textureTransforms_[static_cast<std::size_t>(slot)]);
    }
    if (specularTextureCoordinateSet_ == 1) {
        mask |= 1 << Specular;
    }
    if (specularColorTextureCoordinateSet_ == 1) {
        mask |= 1 << SpecularColor;
    }
    params.pbrTextureCoordinateSetMask = mask;
    fillPbrTransformRows(params.pbrSpecularTextureTransformRows[0], specularTextureTransform_);
    fillPbrTransformRows(params.pbrSpecularTextureTransformRows[1], specularColorTextureTransform_);
}

}  // namespace VRA::Internal::Graphics
