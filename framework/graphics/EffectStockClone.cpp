#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/StockCloneParameterSnapshot.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <limits>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using CloneSnapshot = VRA::Internal::Graphics::StockCloneParameterSnapshot;
namespace CloneRecord = VRA::Internal::Graphics::StockDrawRecord;

// ShaderIndex values each stock kind (1-5) can have written.
constexpr std::uint32_t kCloneShaderIndexLimits[] = {0, 32, 8, 4, 16, 18};
constexpr std::int32_t kCloneSkinWeights[] = {1, 2, 4};

template <typename Read>
void readCloneParameter(const EffectParameterCollection& parameters, const char* name, Read read)
{
    if (const EffectParameter* parameter = parameters[name]) {
        read(*parameter);
    }
}

void readCloneVector3(const EffectParameterCollection& parameters, const char* name, Vector3& out)
{
    readCloneParameter(parameters, name, [&](const EffectParameter& p) { out = p.GetValueVector3(); });
}

void readCloneVector4(const EffectParameterCollection& parameters, const char* name, Vector4& out)
{
    readCloneParameter(parameters, name, [&](const EffectParameter& p) { out = p.GetValueVector4(); });
}

void readCloneSingle(const EffectParameterCollection& parameters, const char* name, float& out)
{
    readCloneParameter(parameters, name, [&](const EffectParameter& p) { out = p.GetValueSingle(); });
}

void readCloneMatrix(const EffectParameterCollection& parameters, const char* name, Matrix& out)
{
    readCloneParameter(parameters, name, [&](const EffectParameter& p) { out = p.GetValueMatrix(); });
}

void copyCloneVector4(float* out, const Vector4& value)
{
    out[0] = value.X;
    out[1] = value.Y;
    out[2] = value.Z;
    out[3] = value.W;
}

// The three directional lights; the other two are black when only the first may shine.
void fillCloneLights(VRA::Internal::Renderers::GpuDrawParams& params, const CloneSnapshot& values, bool oneLight,
                     bool withSpecular)
{
    float* const directions[] = {params.light0Direction, params.light1Direction, params.light2Direction};
    float* const diffuse[] = {params.light0Diffuse, params.light1Diffuse, params.light2Diffuse};
    float* const specular[] = {params.light0Specular, params.light1Specular, params.light2Specular};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shines = i == 0 || !oneLight;
        CloneRecord::CopyVector3(directions[i], values.lightDirections[i]);
        CloneRecord::CopyVector3(diffuse[i], shines ? values.lightDiffuseColors[i] : Vector3());
        CloneRecord::CopyVector3(specular[i], shines && withSpecular ? values.lightSpecularColors[i] : Vector3());
    }
}

void fillCloneSpecularAndEye(VRA::Internal::Renderers::GpuDrawParams& params, const CloneSnapshot& values)
{
    CloneRecord::CopyVector3(params.emissiveColor, values.emissiveColor);
    CloneRecord::CopyVector3(params.specularColor, values.specularColor);
    params.specularPower = values.specularPower;
    CloneRecord::CopyVector3(params.eyePosition, values.eyePosition);
}

}  // namespace

CloneSnapshot Effect::ReadStockCloneParametersInternal() const
{
    const EffectParameterCollection& parameters = parameters_;
    CloneSnapshot values;
    readCloneParameter(parameters, "ShaderIndex",
                       [&](const EffectParameter& p) { values.shaderIndex = p.GetValueInt32(); });
    if (static_cast<std::uint32_t>(values.shaderIndex) >= kCloneShaderIndexLimits[stockCloneKind_]) {
        throw System::InvalidOperationException("An unexpected error has occurred.");
    }
    readCloneVector4(parameters, "DiffuseColor", values.diffuseColor);
    readCloneVector3(parameters, "EmissiveColor", values.emissiveColor);
    readCloneVector3(parameters, "SpecularColor", values.specularColor);
    readCloneSingle(parameters, "SpecularPower", values.specularPower);
    static const char* const lightNames[3][3] = {
        {"DirLight0Direction", "DirLight0DiffuseColor", "DirLight0SpecularColor"},
        {"DirLight1Direction", "DirLight1DiffuseColor", "DirLight1SpecularColor"},
        {"DirLight2Direction", "DirLight2DiffuseColor", "DirLight2SpecularColor"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        readCloneVector3(parameters, lightNames[i][0], values.lightDirections[i]);
        readCloneVector3(parameters, lightNames[i][1], values.lightDiffuseColors[i]);
        readCloneVector3(parameters, lightNames[i][2], values.lightSpecularColors[i]);
    }
    readCloneVector3(parameters, "EyePosition", values.eyePosition);
    readCloneVector3(parameters, "FogColor", values.fogColor);
    readCloneVector4(parameters, "FogVector", values.fogVector);
    readCloneVector4(parameters, "AlphaTest", values.alphaTest);
    readCloneVector3(parameters, "EnvironmentMapSpecular", values.envMapSpecular);
    readCloneSingle(parameters, "EnvironmentMapAmount", values.envMapAmount);
    readCloneSingle(parameters, "FresnelFactor", values.fresnelFactor);
    readCloneMatrix(parameters, "World", values.world);
    readCloneMatrix(parameters, "WorldInverseTranspose", values.worldInverseTranspose);
    readCloneMatrix(parameters, "WorldViewProj", values.worldViewProj);
    readCloneParameter(parameters, "Bones", [&](const EffectParameter& p) {
        const int count = p.getElementsProperty().getCountProperty();
        if (count > 0) {
            values.bones = p.GetValueMatrixArray(count);
        }
        // The stock palette stores three columns per bone.
        for (Matrix& bone : values.bones) {
            bone.M44 = 1;
        }
    });
    readCloneParameter(parameters, "Texture",
                       [&](const EffectParameter& p) { values.texture = p.GetValueTexture2D(); });
    const EffectParameter* texture2 = parameters["Texture2"];
    if (texture2 != nullptr) {
        values.texture2 = texture2->GetValueTexture2D();
    } else if (const EffectParameter* environmentMap = parameters["EnvironmentMap"]) {
        values.texture2 = environmentMap->GetValueTextureCube();
    }
    return values;
}

void Effect::ApplyStockClonePassInternal()
{
    auto values = std::make_unique<CloneSnapshot>(ReadStockCloneParametersInternal());
    switch (stockCloneKind_) {
    case 1:
        if ((values->shaderIndex & 4) != 0) {
            BindStockTextureInternal(0, values->texture);
        }
        break;
    case 2:
    case 5:
        BindStockTextureInternal(0, values->texture);
        break;
    default:
        BindStockTextureInternal(0, values->texture);
        BindStockTextureInternal(1, values->texture2);
        break;
    }
    stockCloneSnapshot_ = std::move(values);
}

void Effect::FillStockCloneDrawParamsInternal(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    const CloneSnapshot values = stockCloneSnapshot_ ? *stockCloneSnapshot_ : ReadStockCloneParametersInternal();
    const std::int32_t s = values.shaderIndex;
    const auto sampled = [&](int slot, Texture* own) {
        return CloneRecord::Texture2DRenderer(SampledStockTextureInternal(slot, own));
    };

    params.normalMatrixValid = true;
    values.world.ToColumnMajor(params.world);
    const Matrix& wit = values.worldInverseTranspose;
    const float normal[9] = {wit.M11, wit.M12, wit.M13, wit.M21, wit.M22, wit.M23, wit.M31, wit.M32, wit.M33};
    std::copy(std::begin(normal), std::end(normal), params.normalMatrix);
    copyCloneVector4(params.diffuseColor, values.diffuseColor);
    CloneRecord::CopyVector3(params.fogColor, values.fogColor);
    copyCloneVector4(params.fogVector, values.fogVector);
    CloneRecord::CopyVector3(params.ambientColor, Vector3());

    const bool fogBitClear = (s & 1) == 0;
    switch (stockCloneKind_) {
    case 1: {
        const std::int32_t lighting = s / 8;
        params.vertexColorEnabled = (s & 2) != 0;
        params.textureEnabled = (s & 4) != 0;
        params.lightingEnabled = lighting != 0;
        params.preferPerPixelLighting = lighting == 3;
        params.fogEnabled = fogBitClear || lighting == 3;
        if (params.textureEnabled) {
            params.texture0 = sampled(0, values.texture);
        }
        if (params.lightingEnabled) {
            fillCloneLights(params, values, lighting == 2, true);
            fillCloneSpecularAndEye(params, values);
        }
        break;
    }
    case 2: {
        params.alphaTestEnabled = true;
        params.textureEnabled = true;
        params.lightingEnabled = false;
        params.vertexColorEnabled = (s & 2) != 0;
        params.fogEnabled = fogBitClear;
        params.texture0 = sampled(0, values.texture);
        copyCloneVector4(params.alphaTest, values.alphaTest);
        if ((s & 4) == 0) {
            params.alphaTest[1] = 0;
        } else if (!(params.alphaTest[1] > 0)) {
            params.alphaTest[0] = std::numeric_limits<float>::lowest();
            params.alphaTest[1] = 0;
        }
        break;
    }
    case 3:
        params.lightingEnabled = false;
        params.secondTextureCoordinates = true;
        params.textureEnabled = true;
        params.vertexColorEnabled = (s & 2) != 0;
        params.fogEnabled = fogBitClear;
        params.texture0 = sampled(0, values.texture);
        params.texture1 = sampled(1, values.texture2);
        break;
    case 4: {
        params.environmentMapEnabled = true;
        params.textureEnabled = true;
        params.vertexColorEnabled = false;
        params.lightingEnabled = true;
        params.fogEnabled = fogBitClear;
        params.fresnelEnabled = (s & 2) != 0;
        params.envMapSpecularEnabled = (s & 4) != 0;
        params.texture0 = sampled(0, values.texture);
        params.environmentMap = CloneRecord::CubeRenderer(SampledStockTextureInternal(1, values.texture2));
        fillCloneLights(params, values, (s & 8) != 0, false);
        CloneRecord::CopyVector3(params.emissiveColor, values.emissiveColor);
        CloneRecord::CopyVector3(params.envMapSpecular, values.envMapSpecular);
        params.envMapAmount = values.envMapAmount;
        params.fresnelFactor = values.fresnelFactor;
        CloneRecord::CopyVector3(params.eyePosition, values.eyePosition);
        break;
    }
    default: {
        const std::int32_t lighting = s / 6;
        params.textureEnabled = true;
        params.vertexColorEnabled = false;
        params.skinningEnabled = true;
        params.lightingEnabled = true;
        params.weightsPerVertex = kCloneSkinWeights[(s / 2) % 3];
        params.preferPerPixelLighting = lighting == 2;
        params.fogEnabled = fogBitClear || lighting == 2;
        params.texture0 = sampled(0, values.texture);
        fillCloneLights(params, values, lighting == 1, true);
        fillCloneSpecularAndEye(params, values);
        params.boneCount = static_cast<std::int32_t>(
            std::min<std::size_t>(values.bones.size(), VRA::Internal::Renderers::GpuDrawParams::MaxBones));
        for (std::int32_t i = 0; i < params.boneCount; ++i) {
            values.bones[static_cast<std::size_t>(i)].ToColumnMajor(params.bones[i]);
        }
        break;
    }
    }
    if (!params.fogEnabled) {
        copyCloneVector4(params.fogVector, Vector4(0, 0, 0, 0));
    }
}

bool Effect::stockCloneDrawMatrices(Matrix& world, Matrix& view, Matrix& projection) const
{
    if (stockCloneKind_ == 0 || GetStockEffectKindInternal() != 0) {
        return false;
    }
    world = Matrix::getIdentityProperty();
    view = Matrix::getIdentityProperty();
    if (stockCloneSnapshot_) {
        projection = stockCloneSnapshot_->worldViewProj;
    } else {
        const EffectParameter* combined = parameters_["WorldViewProj"];
        projection = combined != nullptr ? combined->GetValueMatrix() : Matrix::getIdentityProperty();
    }
    return true;
}

}  // namespace Microsoft::Xna::Framework::Graphics
