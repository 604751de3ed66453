#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/IRenderTargetCubeRenderer.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/renderers/opengl/TraceBoundTextureUnit.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kEnvironmentUnit = 1;
constexpr int kShadowUnit = 7;
constexpr int kPunctualCubeUnit = 8;
constexpr int kPunctualMapUnit = 9;
constexpr int kIblIrradianceUnit = 10;
constexpr int kIblSpecularUnit = 11;
constexpr int kIblBrdfUnit = 12;

using Defaults = StockDefaultTextures;

float Flag(bool value)
{
    return value ? 1.0f : 0.0f;
}

float Bit(std::int32_t mask, int bit)
{
    return Flag(((mask >> bit) & 1) != 0);
}

bool IsRenderTarget(const ITextureRenderer* texture)
{
    return dynamic_cast<const IRenderTargetRenderer*>(texture) != nullptr;
}

bool IsRenderTargetCube(const ITextureCubeRenderer* texture)
{
    return dynamic_cast<const IRenderTargetCubeRenderer*>(texture) != nullptr;
}

// Entry (row, column) of a matrix stored M11, M12, ... M44.
float Entry(const float* m, int row, int column)
{
    return m[row * 4 + column];
}

float UpperDeterminant(const float* m)
{
    return Entry(m, 0, 0) * (Entry(m, 1, 1) * Entry(m, 2, 2) - Entry(m, 1, 2) * Entry(m, 2, 1))
        - Entry(m, 0, 1) * (Entry(m, 1, 0) * Entry(m, 2, 2) - Entry(m, 1, 2) * Entry(m, 2, 0))
        + Entry(m, 0, 2) * (Entry(m, 1, 0) * Entry(m, 2, 1) - Entry(m, 1, 1) * Entry(m, 2, 0));
}

// The inverse transpose of the upper 3×3, row by row; all zero for a singular matrix.
std::array<float, 9> NormalMatrixOf(const float* m)
{
    std::array<float, 9> result{};
    const float determinant = UpperDeterminant(m);
    if (determinant == 0.0f) {
        return result;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int r0 = i == 0 ? 1 : 0;
            const int r1 = i == 2 ? 1 : 2;
            const int c0 = j == 0 ? 1 : 0;
            const int c1 = j == 2 ? 1 : 2;
            const float minor = Entry(m, r0, c0) * Entry(m, r1, c1) - Entry(m, r0, c1) * Entry(m, r1, c0);
            const float cofactor = (i + j) % 2 == 0 ? minor : -minor;
            result[static_cast<std::size_t>(i * 3 + j)] = cofactor / determinant;
        }
    }
    return result;
}

void SetVector3(Prog3D& program, int slot, const float* v)
{
    program.SetUniform(program.Location(slot), v[0], v[1], v[2]);
}

void SetVector4(Prog3D& program, int slot, const float* v)
{
    program.SetUniform(program.Location(slot), v[0], v[1], v[2], v[3]);
}

void SetFloat(Prog3D& program, int slot, float value)
{
    program.SetUniform(program.Location(slot), value);
}

bool Has(const Prog3D& program, int slot)
{
    return program.Location(slot) >= 0;
}

std::pair<float, float> TexelOf(const ITextureRenderer& texture)
{
    const int width = texture.GetWidth();
    const int height = texture.GetHeight();
    return {width > 0 ? 1.0f / static_cast<float>(width) : 0.0f, height > 0 ? 1.0f / static_cast<float>(height) : 0.0f};
}

bool InstancedStreams(const GpuDrawParams& params)
{
    return std::any_of(params.streams, params.streams + params.UsedStreamCount(),
        [](const GpuVertexStream& stream) { return stream.instanceFrequency > 0; });
}

// Through the record, so that the next bind on unit 0 need not select it again.
void ActivateUnitZero(VudoZITextureBindingState& bindingState)
{
    bindingState.Activate(metagl::texture_unit(0));
}

}  // namespace

void VudoZIRenderer::BindDrawParams(
    Prog3D& program, const Matrix& world, const Matrix& view, const Matrix& projection, const GpuDrawParams& params)
{
    std::array<float, 8> flips{};
    BindTransformUniforms(program, world, view, projection, params);
    BindLightingUniforms(program, params);
    BindBoneUniforms(program, params);
    BindEnvironmentUniforms(program, params);
    BindMaterialSamplers(program, params, flips);
    if (Has(program, kSlotShadowsEnabled)) {
        BindShadowUniforms(program, params);
    }
    if (Has(program, kSlotIblEnabled)) {
        BindImageBasedLighting(program, params);
    }
    SetVector4(program, kSlotAlphaTest, params.alphaTest);
    SetVector4(program, kSlotFogVector, params.fogVector);
    SetVector3(program, kSlotFogColor, params.fogColor);
    SetFloat(program, kSlotVertexColorEnabled, Flag(params.vertexColorEnabled));
    SetVector3(program, kSlotEyePosition, params.eyePosition);
    program.SetUniform(program.Location(kSlotRtFlipV), flips[0], flips[1], flips[2], flips[3]);
    program.SetUniform(program.Location(kSlotRtFlipVHi), flips[4], flips[5], flips[6], 0.0f);
}

void VudoZIRenderer::BindTransformUniforms(
    Prog3D& program, const Matrix& world, const Matrix& view, const Matrix& projection, const GpuDrawParams& params)
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    GetGlViewport(x, y, width, height);
    Matrix pixelCenter = Matrix::getIdentityProperty();
    if (width > 0 && height > 0) {
        const float s = XnaPixelCenterScaleForDraw();
        pixelCenter = Matrix::CreateTranslation(s / static_cast<float>(width), -s / static_cast<float>(height), 0.0f);
    }
    float wvp[16];
    (((world * view) * projection) * pixelCenter).ToColumnMajor(wvp);
    program.SetUniformMatrix4(program.Location(kSlotWvp), wvp);
    SetFloat(program, kSlotVraInstanced, Flag(InstancedStreams(params)));

    if (params.normalMatrixValid) {
        program.SetUniformMatrix3(program.Location(kSlotNormalMatrix), params.normalMatrix);
    } else if (Has(program, kSlotNormalMatrix)) {
        const auto normal = NormalMatrixOf(params.world);
        program.SetUniformMatrix3(program.Location(kSlotNormalMatrix), normal.data());
    }
    program.SetUniformMatrix4(program.Location(kSlotWorld), params.world);
}

void VudoZIRenderer::BindLightingUniforms(Prog3D& program, const GpuDrawParams& params)
{
    static constexpr float kNoLight[3] = {0.0f, 0.0f, 0.0f};
    static constexpr float kDownward[3] = {0.0f, -1.0f, 0.0f};
    SetVector4(program, kSlotDiffuseColor, params.diffuseColor);
    SetFloat(program, kSlotLightingEnabled, Flag(params.lightingEnabled));
    const bool hasAmbient = Has(program, kSlotAmbientColor);
    const auto writeLights = [&program, &params]() {
        SetVector3(program, kSlotLight0Dir, params.light0Direction);
        SetVector3(program, kSlotLight0Diffuse, params.light0Diffuse);
        SetVector3(program, kSlotLight1Dir, params.light1Direction);
        SetVector3(program, kSlotLight1Diffuse, params.light1Diffuse);
        SetVector3(program, kSlotLight2Dir, params.light2Direction);
        SetVector3(program, kSlotLight2Diffuse, params.light2Diffuse);
        SetVector3(program, kSlotLight0Specular, params.light0Specular);
        SetVector3(program, kSlotLight1Specular, params.light1Specular);
        SetVector3(program, kSlotLight2Specular, params.light2Specular);
        SetVector3(program, kSlotSpecularColor, params.specularColor);
        SetFloat(program, kSlotSpecularPower, params.specularPower);
    };
    if (!hasAmbient) {
        // The environment-mapped program has no lighting switch: it always reads its lights.
        writeLights();
        SetVector3(program, kSlotEmissiveColor, params.emissiveColor);
        return;
    }
    if (params.lightingEnabled) {
        SetVector3(program, kSlotAmbientColor, params.ambientColor);
        writeLights();
    } else {
        program.SetUniform(program.Location(kSlotAmbientColor), 1.0f, 1.0f, 1.0f);
        for (const int slot : {kSlotLight0Dir, kSlotLight1Dir, kSlotLight2Dir}) {
            SetVector3(program, slot, kDownward);
        }
        for (const int slot : {kSlotLight0Diffuse, kSlotLight1Diffuse, kSlotLight2Diffuse, kSlotLight0Specular,
                 kSlotLight1Specular, kSlotLight2Specular}) {
            SetVector3(program, slot, kNoLight);
        }
    }
    SetVector3(program, kSlotEmissiveColor, params.emissiveColor);
}

void VudoZIRenderer::BindBoneUniforms(Prog3D& program, const GpuDrawParams& params)
{
    if (Has(program, kSlotBones) && params.boneCount > 0) {
        const int bones = std::min(params.boneCount, GpuDrawParams::MaxBones);
        std::array<float, GpuDrawParams::MaxBones * 12> rows{};
        for (int i = 0; i < bones; ++i) {
            const float* bone = params.bones[i];
            float* out = rows.data() + static_cast<std::ptrdiff_t>(i) * 12;
            for (int column = 0; column < 3; ++column) {
                for (int row = 0; row < 4; ++row) {
                    out[column * 4 + row] = Entry(bone, row, column);
                }
            }
        }
        program.SetUniformVector4Array(program.Location(kSlotBones), bones * 3, rows.data());
    }
    program.SetUniform(program.Location(kSlotWeightsPerVertex), params.weightsPerVertex);
}

void VudoZIRenderer::BindEnvironmentUniforms(Prog3D& program, const GpuDrawParams& params)
{
    SetFloat(program, kSlotEnvMapAmount, params.envMapAmount);
    SetVector3(program, kSlotEnvMapSpecular, params.envMapSpecular);
    SetFloat(program, kSlotFresnelEnabled, Flag(params.fresnelEnabled));
    SetFloat(program, kSlotFresnelFactor, params.fresnelFactor);
    if (!Has(program, kSlotEnvMap)) {
        return;
    }
    program.SetUniform(program.Location(kSlotEnvMap), kEnvironmentUnit);
    SetFloat(program, kSlotEnvCubeFlip, Flag(IsRenderTargetCube(params.environmentMap)));
    if (params.environmentMap != nullptr) {
        params.environmentMap->BindGL(kEnvironmentUnit);
    } else {
        defaultTextures_.BindOn(Defaults::BlackCube, kEnvironmentUnit);
    }
    ActivateUnitZero(*bindingState_);
}

void VudoZIRenderer::BindStockTexture(Prog3D& program, int slot, int unit, const ITextureRenderer* texture,
    StockDefaultTextures::Kind fallback, std::array<float, 8>& flips)
{
    if (!Has(program, slot)) {
        return;
    }
    program.SetUniform(program.Location(slot), unit);
    if (texture != nullptr) {
        texture->BindGL(unit);
    } else {
        defaultTextures_.BindOn(fallback, unit);
    }
    flips[static_cast<std::size_t>(unit)] = Flag(IsRenderTarget(texture));
    if (unit != 0) {
        ActivateUnitZero(*bindingState_);
    }
}

void VudoZIRenderer::BindMaterialSamplers(Prog3D& program, const GpuDrawParams& params, std::array<float, 8>& flips)
{
    BindStockTexture(program, kSlotTexture2, 1, params.texture1, Defaults::Black, flips);
    BindStockTexture(program, kSlotNormalMap, 1, params.pbrNormalMap, Defaults::FlatNormal, flips);
    BindStockTexture(program, kSlotMetallicRoughnessMap, 2, params.pbrMetallicRoughnessMap, Defaults::White, flips);
    BindStockTexture(program, kSlotEmissiveMap, 3, params.pbrEmissiveMap, Defaults::White, flips);
    BindStockTexture(program, kSlotOcclusionMap, 4, params.pbrOcclusionMap, Defaults::White, flips);
    BindStockTexture(program, kSlotSpecularMap, 5, params.pbrSpecularMap, Defaults::White, flips);
    BindStockTexture(program, kSlotSpecularColorMap, 6, params.pbrSpecularColorMap, Defaults::White, flips);
    BindPbrValues(program, params);
    if (Has(program, kSlotTexture)) {
        const auto fallback = !params.pbrEnabled && params.textureEnabled ? Defaults::Black : Defaults::White;
        BindStockTexture(program, kSlotTexture, 0, params.texture0, fallback, flips);
        TraceBoundTextureUnit("stock3d-texture0", 0);
    }
}

void VudoZIRenderer::BindPbrValues(Prog3D& program, const GpuDrawParams& params)
{
    SetFloat(program, kSlotMetallicFactor, params.pbrMetallicFactor);
    SetFloat(program, kSlotRoughnessFactor, params.pbrRoughnessFactor);
    SetVector4(program, kSlotSpecularFresnelInputs, params.pbrSpecularFresnelInputs);
    program.SetUniform(program.Location(kSlotSrgb), Flag(params.pbrBaseColorIsSrgb), Flag(params.pbrEmissiveIsSrgb),
        Flag(params.pbrEncodeOutputToSrgb), Flag(params.pbrSpecularColorIsSrgb));
    SetFloat(program, kSlotNormalScale, params.pbrNormalScale);
    float doubleSided = 0.0f;
    if (params.pbrDoubleSided) {
        doubleSided = UpperDeterminant(params.world) < 0.0f ? -1.0f : 1.0f;
    }
    SetFloat(program, kSlotDoubleSided, doubleSided);
    SetFloat(program, kSlotOcclusionStrength, params.pbrOcclusionStrength);
    const std::int32_t sets = params.pbrTextureCoordinateSetMask;
    program.SetUniform(program.Location(kSlotTextureCoordinateSets), Bit(sets, 0), Bit(sets, 1), Bit(sets, 2),
        Bit(sets, 3));
    SetFloat(program, kSlotOcclusionTextureCoordinateSet, Bit(sets, 4));
    program.SetUniform(program.Location(kSlotSpecularTextureCoordinateSets), Bit(sets, 5), Bit(sets, 6));
    for (int row = 0; row < 10; ++row) {
        SetVector4(program, kSlotTextureTransformRows0 + row, params.pbrTextureTransformRows[row / 2][row % 2]);
    }
    for (int row = 0; row < 4; ++row) {
        SetVector4(program, kSlotSpecularTextureTransformRows0 + row,
            params.pbrSpecularTextureTransformRows[row / 2][row % 2]);
    }
}

void VudoZIRenderer::BindShadowUniforms(Prog3D& program, const GpuDrawParams& params)
{
    const bool shadowsOn = params.shadowsEnabled && params.shadowMap != nullptr;
    SetFloat(program, kSlotShadowsEnabled, Flag(shadowsOn));
    SetFloat(program, kSlotShadowBias, params.shadowBias);
    program.SetUniformMatrix4(program.Location(kSlotLightViewProj), params.lightViewProj);
    SetFloat(program, kSlotShadowPcfRadius, static_cast<float>(std::clamp(params.shadowPcfRadius, 0, 2)));
    const auto [texelX, texelY] = shadowsOn ? TexelOf(*params.shadowMap) : std::pair{1.0f, 1.0f};
    program.SetUniform(program.Location(kSlotShadowTexel), texelX, texelY);
    SetFloat(program, kSlotCascadeCount,
        shadowsOn ? static_cast<float>(std::clamp(params.cascadeCount, 0, GpuDrawParams::MaxCascades)) : 0.0f);
    program.SetUniformMatrix4Array(
        program.Location(kSlotCascadeMatrices), GpuDrawParams::MaxCascades, &params.cascadeMatrices[0][0]);
    SetVector4(program, kSlotCascadeSplits, params.cascadeSplits);
    SetVector4(program, kSlotCascadeViewZ, params.cascadeViewZ);
    SetFloat(program, kSlotCascadeBlend, params.cascadeBlend);
    SetFloat(program, kSlotCascadeDebug, Flag(params.cascadeDebug));

    if (Has(program, kSlotPunctualKind)) {
        const bool point = params.punctualKind == 1;
        const bool spot = params.punctualKind == 2;
        const bool pointShadow = point && params.punctualCube != nullptr;
        const bool spotShadow = spot && params.punctualMap != nullptr;
        SetFloat(program, kSlotPunctualKind, point ? 1.0f : (spot ? 2.0f : 0.0f));
        SetVector3(program, kSlotPunctualPosition, params.punctualPosition);
        SetVector3(program, kSlotPunctualDirection, params.punctualDirection);
        SetVector3(program, kSlotPunctualDiffuse, params.punctualDiffuse);
        SetFloat(program, kSlotPunctualRange, params.punctualRange > 0.0f ? params.punctualRange : 1.0f);
        SetFloat(program, kSlotPunctualCosInner, params.punctualCosInner);
        SetFloat(program, kSlotPunctualCosOuter, params.punctualCosOuter);
        SetFloat(program, kSlotPunctualBias, params.punctualBias);
        SetFloat(program, kSlotPunctualHasShadow, Flag(pointShadow || spotShadow));
        program.SetUniformMatrix4(program.Location(kSlotPunctualViewProj), params.punctualViewProj);
        const auto [spotX, spotY] = spotShadow ? TexelOf(*params.punctualMap) : std::pair{1.0f, 1.0f};
        program.SetUniform(program.Location(kSlotPunctualTexel), spotX, spotY);
        if (Has(program, kSlotPunctualCube)) {
            program.SetUniform(program.Location(kSlotPunctualCube), kPunctualCubeUnit);
            if (pointShadow) {
                params.punctualCube->BindGL(kPunctualCubeUnit);
                ActivateUnitZero(*bindingState_);
            }
        }
        if (Has(program, kSlotPunctualMap)) {
            program.SetUniform(program.Location(kSlotPunctualMap), kPunctualMapUnit);
            if (spotShadow) {
                params.punctualMap->BindGL(kPunctualMapUnit);
            } else {
                defaultTextures_.BindOn(Defaults::White, kPunctualMapUnit);
            }
            ActivateUnitZero(*bindingState_);
        }
    }
    if (Has(program, kSlotShadowMap)) {
        program.SetUniform(program.Location(kSlotShadowMap), kShadowUnit);
        if (shadowsOn) {
            params.shadowMap->BindGL(kShadowUnit);
        } else {
            defaultTextures_.BindOn(Defaults::White, kShadowUnit);
        }
    }
}

void VudoZIRenderer::BindImageBasedLighting(Prog3D& program, const GpuDrawParams& params)
{
    const bool on = params.iblEnabled && params.iblIrradiance != nullptr && params.iblSpecular != nullptr
        && params.iblBrdfLut != nullptr;
    SetFloat(program, kSlotIblEnabled, Flag(on));
    SetFloat(program, kSlotIblMipCount, static_cast<float>(std::max(params.iblMipCount, 1)));
    SetFloat(program, kSlotIblIntensity, params.iblIntensity);
    program.SetUniform(program.Location(kSlotIblCubeFlip), Flag(IsRenderTargetCube(params.iblIrradiance)),
        Flag(IsRenderTargetCube(params.iblSpecular)));
    program.SetUniform(program.Location(kSlotIblIrradiance), kIblIrradianceUnit);
    program.SetUniform(program.Location(kSlotIblSpecular), kIblSpecularUnit);
    program.SetUniform(program.Location(kSlotIblBrdfLut), kIblBrdfUnit);
    if (on) {
        params.iblIrradiance->BindGL(kIblIrradianceUnit);
        params.iblSpecular->BindGL(kIblSpecularUnit);
        params.iblBrdfLut->BindGL(kIblBrdfUnit);
    } else {
        defaultTextures_.BindOn(Defaults::White, kIblBrdfUnit);
    }
    ActivateUnitZero(*bindingState_);
}

}  // namespace VRA::Internal::Renderers::VudoZI
