#pragma once

#include "framework/graphics/AlphaModeEXT.h"
#include "framework/graphics/DirectionalLight.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectFog.h"
#include "framework/graphics/IEffectLights.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/ImageBasedLightEXT.h"
#include "framework/graphics/StockShadowReceiver.h"
#include "framework/graphics/TextureTransformEXT.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class Texture2D;
}

namespace VRA::Internal::Graphics {

// The metallic-roughness material shared by the plain and the skinned
// physically based effects. It is never latched: each draw describes the
// effect as it is at that moment, to the renderer's PBR programs.
class PbrEffectBase : public Microsoft::Xna::Framework::Graphics::Effect,
                      public Microsoft::Xna::Framework::Graphics::IEffectMatrices,
                      public Microsoft::Xna::Framework::Graphics::IEffectFog,
                      public Microsoft::Xna::Framework::Graphics::IEffectLights,
                      public StockShadowReceiver {
public:
    using AlphaModeEXT = Microsoft::Xna::Framework::Graphics::AlphaModeEXT;
    using DirectionalLight = Microsoft::Xna::Framework::Graphics::DirectionalLight;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using ImageBasedLightEXT = Microsoft::Xna::Framework::Graphics::ImageBasedLightEXT;
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using Texture2D = Microsoft::Xna::Framework::Graphics::Texture2D;
    using TextureTransformEXT = Microsoft::Xna::Framework::Graphics::TextureTransformEXT;
    using Vector3 = Microsoft::Xna::Framework::Vector3;

    // Map slots with a texture coordinate set and a transform of their own.
    static constexpr int TransformedMapSlots = 5;

    PbrEffectBase& operator=(const PbrEffectBase&) = delete;
    ~PbrEffectBase() override;

    void FillGpuDrawParams(Renderers::GpuDrawParams& params) const override;

    Matrix getWorldProperty() const override { return world_; }
    void setWorldProperty(const Matrix& value) override;
    Matrix getViewProperty() const override { return view_; }
    void setViewProperty(const Matrix& value) override;
    Matrix getProjectionProperty() const override { return projection_; }
    void setProjectionProperty(const Matrix& value) override;

    Vector3 getAmbientLightColorProperty() const override { return ambientLightColor_; }
    void setAmbientLightColorProperty(const Vector3& value) override { ambientLightColor_ = value; }
    // The PBR programs are always lit.
    bool getLightingEnabledProperty() const override { return true; }
    void setLightingEnabledProperty(bool value) override;
    DirectionalLight* getDirectionalLight0Property() override { return &lights_[0]; }
    DirectionalLight* getDirectionalLight1Property() override { return &lights_[1]; }
    DirectionalLight* getDirectionalLight2Property() override { return &lights_[2]; }
    // Leaves the lights' specular colours alone: the PBR programs have none.
    void EnableDefaultLighting() override;

    // The fog colour lives only in its parameter.
    Vector3 getFogColorProperty() const override;
    void setFogColorProperty(const Vector3& value) override;
    bool getFogEnabledProperty() const override { return fogEnabled_; }
    void setFogEnabledProperty(bool value) override;
    float getFogStartProperty() const override { return fogStart_; }
    void setFogStartProperty(float value) override;
    float getFogEndProperty() const override { return fogEnd_; }
    void setFogEndProperty(float value) override;

    Vector3 getDiffuseColorProperty() const { return diffuseColor_; }
    void setDiffuseColorProperty(const Vector3& value);
    float getAlphaProperty() const { return alpha_; }
    void setAlphaProperty(float value);
    Vector3 getEmissiveFactorProperty() const { return emissiveFactor_; }
    void setEmissiveFactorProperty(const Vector3& value) { emissiveFactor_ = value; }
    float getMetallicFactorProperty() const { return metallicFactor_; }
    void setMetallicFactorProperty(float value) { metallicFactor_ = value; }
    float getRoughnessFactorProperty() const { return roughnessFactor_; }
    void setRoughnessFactorProperty(float value) { roughnessFactor_ = value; }
    float getIorEXTProperty() const { return ior_; }
    void setIorEXTProperty(float value) { ior_ = value; }
    float getSpecularFactorEXTProperty() const { return specularFactor_; }
    void setSpecularFactorEXTProperty(float value) { specularFactor_ = value; }
    Vector3 getSpecularColorFactorEXTProperty() const { return specularColorFactor_; }
    void setSpecularColorFactorEXTProperty(const Vector3& value) { specularColorFactor_ = value; }
    float getNormalScaleEXTProperty() const { return normalScale_; }
    void setNormalScaleEXTProperty(float value) { normalScale_ = value; }
    float getOcclusionStrengthEXTProperty() const { return occlusionStrength_; }
    void setOcclusionStrengthEXTProperty(float value) { occlusionStrength_ = value; }

    bool getBaseColorTextureIsSrgbEXTProperty() const { return baseColorTextureIsSrgb_; }
    void setBaseColorTextureIsSrgbEXTProperty(bool value) { baseColorTextureIsSrgb_ = value; }
    bool getEmissiveTextureIsSrgbEXTProperty() const { return emissiveTextureIsSrgb_; }
    void setEmissiveTextureIsSrgbEXTProperty(bool value) { emissiveTextureIsSrgb_ = value; }
    bool getSpecularColorTextureIsSrgbEXTProperty() const { return specularColorTextureIsSrgb_; }
    void setSpecularColorTextureIsSrgbEXTProperty(bool value) { specularColorTextureIsSrgb_ = value; }
    bool getEncodeOutputToSrgbEXTProperty() const { return encodeOutputToSrgb_; }
    void setEncodeOutputToSrgbEXTProperty(bool value) { encodeOutputToSrgb_ = value; }

    Texture2D* getTextureProperty() const { return maps_[BaseColor]; }
    void setTextureProperty(Texture2D* value) { maps_[BaseColor] = value; }
    Texture2D* getNormalMapProperty() const { return maps_[Normal]; }
    void setNormalMapProperty(Texture2D* value) { maps_[Normal] = value; }
    Texture2D* getMetallicRoughnessMapProperty() const { return maps_[MetallicRoughness]; }
    void setMetallicRoughnessMapProperty(Texture2D* value) { maps_[MetallicRoughness] = value; }
    Texture2D* getEmissiveMapProperty() const { return maps_[Emissive]; }
    void setEmissiveMapProperty(Texture2D* value) { maps_[Emissive] = value; }
    Texture2D* getOcclusionMapProperty() const { return maps_[Occlusion]; }
    void setOcclusionMapProperty(Texture2D* value) { maps_[Occlusion] = value; }
    Texture2D* getSpecularMapEXTProperty() const { return maps_[Specular]; }
    void setSpecularMapEXTProperty(Texture2D* value) { maps_[Specular] = value; }
    Texture2D* getSpecularColorMapEXTProperty() const { return maps_[SpecularColor]; }
    void setSpecularColorMapEXTProperty(Texture2D* value) { maps_[SpecularColor] = value; }

    // Each keeps the texture alive until the next call for that map or the
    // effect's end, and draws it; an empty pointer clears the map.
    void SetOwnedTexture(std::shared_ptr<Texture2D> texture) { setOwnedMap(BaseColor, std::move(texture)); }
    void SetOwnedNormalMap(std::shared_ptr<Texture2D> texture) { setOwnedMap(Normal, std::move(texture)); }
    void SetOwnedMetallicRoughnessMap(std::shared_ptr<Texture2D> texture)
    {
        setOwnedMap(MetallicRoughness, std::move(texture));
    }
    void SetOwnedEmissiveMap(std::shared_ptr<Texture2D> texture) { setOwnedMap(Emissive, std::move(texture)); }
    void SetOwnedOcclusionMap(std::shared_ptr<Texture2D> texture) { setOwnedMap(Occlusion, std::move(texture)); }
    void SetOwnedSpecularMapEXT(std::shared_ptr<Texture2D> texture) { setOwnedMap(Specular, std::move(texture)); }
    void SetOwnedSpecularColorMapEXT(std::shared_ptr<Texture2D> texture)
    {
        setOwnedMap(SpecularColor, std::move(texture));
    }

    // Slots 0-4: base colour, normal, metallic-roughness, emissive, occlusion.
    const std::array<int, TransformedMapSlots>& getTextureCoordinateSetsEXTProperty() const
    {
        return textureCoordinateSets_;
    }
    void setTextureCoordinateSetEXTProperty(int slot, int set);
    const std::array<TextureTransformEXT, TransformedMapSlots>& getTextureTransformsEXTProperty() const
    {
        return textureTransforms_;
    }
    void setTextureTransformEXTProperty(int slot, const TextureTransformEXT& value);
    int getSpecularTextureCoordinateSetEXTProperty() const { return specularTextureCoordinateSet_; }
    void setSpecularTextureCoordinateSetEXTProperty(int value);
    int getSpecularColorTextureCoordinateSetEXTProperty() const { return specularColorTextureCoordinateSet_; }
    void setSpecularColorTextureCoordinateSetEXTProperty(int value);
    TextureTransformEXT getSpecularTextureTransformEXTProperty() const { return specularTextureTransform_; }
    void setSpecularTextureTransformEXTProperty(const TextureTransformEXT& value) { specularTextureTransform_ = value; }
    TextureTransformEXT getSpecularColorTextureTransformEXTProperty() const { return specularColorTextureTransform_; }
    void setSpecularColorTextureTransformEXTProperty(const TextureTransformEXT& value)
    {
        specularColorTextureTransform_ = value;
    }

    // Modes other than mask draw opaque unless the caller blends.
    AlphaModeEXT getAlphaModeEXTProperty() const { return alphaMode_; }
    void setAlphaModeEXTProperty(AlphaModeEXT value) { alphaMode_ = value; }
    float getAlphaCutoffEXTProperty() const { return alphaCutoff_; }
    void setAlphaCutoffEXTProperty(float value) { alphaCutoff_ = value; }
    bool getDoubleSidedEXTProperty() const { return doubleSided_; }
    void setDoubleSidedEXTProperty(bool value) { doubleSided_ = value; }
    bool getVertexColorEnabledProperty() const { return vertexColorEnabled_; }

    // Used only when all three maps are set, the mip count is positive and
    // the intensity is not negative; it then replaces the ambient colour.
    void setImageBasedLightEXT(const ImageBasedLightEXT& value) { imageBasedLight_ = value; }
    const ImageBasedLightEXT& getImageBasedLightEXT() const { return imageBasedLight_; }

protected:
    // `withBones` adds the "Bones" parameter after the four of every PBR effect.
    PbrEffectBase(GraphicsDevice& device, bool withBones);
    // A fresh effect on the source's device with the source's material,
    // lights and fog; shadows and the punctual light are not copied.
    PbrEffectBase(const PbrEffectBase& source, bool withBones);

    void OnApply() override;
    Microsoft::Xna::Framework::Graphics::EffectParameter* bonesParameter() const { return bonesParam_; }

private:
    enum MapSlot { BaseColor, Normal, MetallicRoughness, Emissive, Occlusion, Specular, SpecularColor, MapCount };
    static constexpr std::uint32_t DirtyWorldViewProj = 0x01;
    static constexpr std::uint32_t DirtyDiffuseColor = 0x08;
    static constexpr std::uint32_t DirtyFogVector = 0x10;
    static constexpr std::uint32_t DirtyFogEnabled = 0x20;

    void cacheEffectParameters(bool withBones);
    void setOwnedMap(MapSlot slot, std::shared_ptr<Texture2D> texture);
    void fillMaterial(Renderers::GpuDrawParams& params) const;
    void fillTextureCoordinates(Renderers::GpuDrawParams& params) const;
    void fillImageBasedLight(Renderers::GpuDrawParams& params) const;

    std::array<DirectionalLight, 3> lights_;
    bool vertexColorEnabled_ = false;
    ImageBasedLightEXT imageBasedLight_;
    std::array<Texture2D*, MapCount> maps_{};
    // Released from the specular-colour map down to the base colour.
    std::array<std::shared_ptr<Texture2D>, MapCount> ownedMaps_;
    Microsoft::Xna::Framework::Graphics::EffectParameter* diffuseColorParam_ = nullptr;
    Microsoft::Xna::Framework::Graphics::EffectParameter* fogColorParam_ = nullptr;
    Microsoft::Xna::Framework::Graphics::EffectParameter* fogVectorParam_ = nullptr;
    Microsoft::Xna::Framework::Graphics::EffectParameter* worldViewProjParam_ = nullptr;
    Microsoft::Xna::Framework::Graphics::EffectParameter* bonesParam_ = nullptr;
    bool fogEnabled_ = false;
    float normalScale_ = 1;
    float occlusionStrength_ = 1;
    bool baseColorTextureIsSrgb_ = true;
    bool emissiveTextureIsSrgb_ = true;
    bool specularColorTextureIsSrgb_ = true;
    bool encodeOutputToSrgb_ = true;
    std::array<int, TransformedMapSlots> textureCoordinateSets_{};
    std::array<TextureTransformEXT, TransformedMapSlots> textureTransforms_{};
    int specularTextureCoordinateSet_ = 0;
    int specularColorTextureCoordinateSet_ = 0;
    TextureTransformEXT specularTextureTransform_;
    TextureTransformEXT specularColorTextureTransform_;
    Matrix world_ = Matrix::getIdentityProperty();
    Matrix view_ = Matrix::getIdentityProperty();
    Matrix projection_ = Matrix::getIdentityProperty();
    Matrix worldView_;
    Vector3 diffuseColor_{1, 1, 1};
    float alpha_ = 1;
    Vector3 ambientLightColor_{};
    Vector3 emissiveFactor_{};
    float metallicFactor_ = 1;
    float roughnessFactor_ = 1;
    float ior_ = 1.5f;
    float specularFactor_ = 1;
    Vector3 specularColorFactor_{1, 1, 1};
    float fogStart_ = 0;
    float fogEnd_ = 1;
    AlphaModeEXT alphaMode_ = AlphaModeEXT::Opaque;
    float alphaCutoff_ = 0.5f;
    bool doubleSided_ = false;
    std::uint32_t dirtyFlags_ = 0xFFFFFFFFu;
};

}  // namespace VRA::Internal::Graphics
