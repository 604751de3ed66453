#include "framework/renderers/opengl/StockUniformSlot.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr std::array<const char*, kStockUniformSlotCount> kStockUniformNames{"uWVP", "uNormalMatrix", "uWorld",
    "uDiffuseColor", "uAmbientColor", "uLightingEnabled", "uLight0Dir", "uLight0Diffuse", "uLight1Dir",
    "uLight1Diffuse", "uLight2Dir", "uLight2Diffuse", "uLight0Specular", "uLight1Specular", "uLight2Specular",
    "uSpecularColor", "uSpecularPower", "uTexture", "uTexture2", "uShadowMap", "uLightViewProj", "uShadowsEnabled",
    "uShadowBias", "uShadowTexel", "uShadowPcfRadius", "uCascadeCount", "uCascadeMatrices[0]", "uCascadeSplits",
    "uCascadeViewZ", "uCascadeBlend", "uCascadeDebug", "uPunctualKind", "uPunctualPosition", "uPunctualDirection",
    "uPunctualDiffuse", "uPunctualRange", "uPunctualCosInner", "uPunctualCosOuter", "uPunctualBias",
    "uPunctualHasShadow", "uPunctualCube", "uPunctualMap", "uPunctualViewProj", "uPunctualTexel", "uIblEnabled",
    "uIblIrradiance", "uIblSpecular", "uIblBrdfLut", "uIblMipCount", "uIblIntensity", "uIblCubeFlip", "uEnvMap",
    "uEnvCubeFlip", "uEnvMapAmount", "uEnvMapSpecular", "uFresnelEnabled", "uFresnelFactor", "uEmissiveColor",
    "uEyePosition", "uBones[0]", "uWeightsPerVertex", "uAlphaTest", "uFogVector", "uFogColor",
    "uVertexColorEnabled", "uNormalMap", "uMetallicRoughnessMap", "uEmissiveMap", "uOcclusionMap", "uSpecularMap",
    "uSpecularColorMap", "uMetallicFactor", "uRoughnessFactor", "uSpecularFresnelInputs", "uSrgb", "uNormalScale",
    "uDoubleSided", "uOcclusionStrength", "uTextureCoordinateSets", "uOcclusionTextureCoordinateSet",
    "uSpecularTextureCoordinateSets", "uTextureTransformRows[0]", "uTextureTransformRows[1]",
    "uTextureTransformRows[2]", "uTextureTransformRows[3]", "uTextureTransformRows[4]", "uTextureTransformRows[5]",
    "uTextureTransformRows[6]", "uTextureTransformRows[7]", "uTextureTransformRows[8]", "uTextureTransformRows[9]",
    "uSpecularTextureTransformRows[0]", "uSpecularTextureTransformRows[1]", "uSpecularTextureTransformRows[2]",
    "uSpecularTextureTransformRows[3]", "uRtFlipV", "uRtFlipVHi", "uVraInstanced"};

}  // namespace

const char* StockUniformName(std::size_t slot) noexcept
{
    return slot < kStockUniformNames.size() ? kStockUniformNames[slot] : "";
}

}  // namespace VRA::Internal::Renderers::VudoZI
