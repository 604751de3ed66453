#pragma once

#include <algorithm>
#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {
class SamplerStateCollection;
class TextureCollection;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Renderers {

class ICompiledEffectRuntime;
class IEffectRenderer;
class ITextureCubeRenderer;
class ITextureRenderer;
class IVertexBufferRenderer;

// One vertex stream of a draw, in the order of the device's binding list.
struct GpuVertexStream {
    static constexpr int MaxElements = 16;

    // Position in the binding list; bindings without a buffer leave gaps.
    std::int32_t slot = 0;
    const IVertexBufferRenderer* vertexBuffer = nullptr;
    std::int32_t stride = 0;
    // Per-vertex streams: the strides of the per-vertex streams before this one.
    std::int32_t interleavedOffset = 0;
    std::int32_t vertexOffset = 0;
    // 0 for a per-vertex stream.
    std::int32_t instanceFrequency = 0;
    std::int32_t vertexCount = 0;
    bool usedByShader = true;
    // Each element's usage index after collisions across streams moved it.
    std::int32_t usageIndices[MaxElements] = {};
    std::int32_t elementCount = 0;
};

// Everything the renderer needs for one draw. The device puts its defaults in,
// the current effect writes its own part, then the device writes the stream,
// range and instancing fields. Pointers never own and live for one draw.
struct GpuDrawParams {
    static constexpr int MaxStreams = 16;
    static constexpr int MaxBones = 72;
    static constexpr int MaxCascades = 4;

    // The defaults every draw starts from.
    static const GpuDrawParams& Defaults();
    void Reset() { *this = Defaults(); }
    // streamCount within [0, MaxStreams]: the streams a draw reads.
    [[nodiscard]] int UsedStreamCount() const noexcept { return std::clamp(streamCount, 0, MaxStreams); }

    // Puts back the defaults of the fields the device writes.
    void ResetDeviceFields()
    {
        instanceCount = 1;
        baseInstance = 0;
        streamCount = 0;
        perVertexStride = 0;
        firstVertex = 0;
        startIndex = 0;
        baseVertex = 0;
        minVertexIndex = 0;
        numVertices = 0;
    }

    // Shader, compiled and physically based effects read every bound element.
    bool ReadsEveryVertexElement() const
    {
        return compiledEffect != nullptr || shaderProgram != nullptr || isShaderEffect || pbrEnabled;
    }

    // ---- Written by the effect: textures, material, lights, shadows, bones.
    ITextureRenderer* texture0 = nullptr;
    ITextureRenderer* texture1 = nullptr;
    ITextureCubeRenderer* environmentMap = nullptr;
    // RGB already multiplied by alpha.
    float diffuseColor[4] = {1, 1, 1, 1};
    // No stock effect writes it; identity leaves colours alone.
    float colorTransform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float ambientColor[3] = {};
    float light0Direction[3] = {0, -1, 0};
    float light0Diffuse[3] = {1, 1, 1};
    float light1Direction[3] = {0, -1, 0};
    float light1Diffuse[3] = {};
    float light2Direction[3] = {0, -1, 0};
    float light2Diffuse[3] = {};
    // Column-major.
    float world[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool normalMatrixValid = false;
    float normalMatrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Reference, tolerance, result when the comparison holds, when it does not.
    float alphaTest[4] = {0, 0, 1, 1};
    bool alphaTestEnabled = false;
    float emissiveColor[3] = {};
    float envMapSpecular[3] = {};
    float eyePosition[3] = {};

    ITextureRenderer* shadowMap = nullptr;
    float lightViewProj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool shadowsEnabled = false;
    float shadowBias = 0.0015f;
    std::int32_t shadowPcfRadius = 1;
    std::int32_t cascadeCount = 0;
    float cascadeMatrices[MaxCascades][16] = {};
    float cascadeSplits[MaxCascades] = {};
    float cascadeViewZ[4] = {0, 0, -1, 0};
    float cascadeBlend = 0;
    bool cascadeDebug = false;

    // 0 none, 1 point light, 2 spot light.
    std::uint32_t punctualKind = 0;
    float punctualPosition[3] = {};
    float punctualDirection[3] = {0, -1, 0};
    float punctualDiffuse[3] = {1, 1, 1};
    float punctualRange = 20;
    float punctualCosOuter = 1;
    float punctualCosInner = 1;
    float punctualBias = 0.004f;
    ITextureRenderer* punctualMap = nullptr;
    ITextureCubeRenderer* punctualCube = nullptr;
    float punctualViewProj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float light0Specular[3] = {};
    float light1Specular[3] = {};
    float light2Specular[3] = {};
    float specularColor[3] = {1, 1, 1};
    float specularPower = 16;
    float envMapAmount = 0;
    bool fresnelEnabled = false;
    float fresnelFactor = 1;
    bool preferPerPixelLighting = false;
    bool envMapSpecularEnabled = false;
    // Column-major.
    float bones[MaxBones][16] = {};
    std::int32_t boneCount = 0;
    std::int32_t weightsPerVertex = 4;
    bool fogEnabled = false;
    float fogColor[3] = {};
    float fogVector[4] = {};

    // ---- Written by the effect: the features that decide the program and
    // the vertex elements it reads.
    bool textureEnabled = false;
    bool vertexColorEnabled = true;
    bool lightingEnabled = false;
    bool secondTextureCoordinates = false;
    bool environmentMapEnabled = false;
    bool skinningEnabled = false;
    // Every bound stream counts as read and the stock input check is skipped.
    bool pbrEnabled = false;

    // ---- Written by the device.
    std::int32_t instanceCount = 1;
    std::int32_t baseInstance = 0;
    GpuVertexStream streams[MaxStreams];
    std::int32_t streamCount = 0;
    std::int32_t perVertexStride = 0;
    // Already includes the folded stream offset.
    std::int32_t firstVertex = 0;
    std::int32_t startIndex = 0;
    std::int32_t baseVertex = 0;
    std::int32_t minVertexIndex = 0;
    std::int32_t numVertices = 0;

    // ---- Written by shader and compiled effects.
    IEffectRenderer* shaderProgram = nullptr;
    ICompiledEffectRuntime* compiledEffect = nullptr;
    // Set only together with compiledEffect.
    Microsoft::Xna::Framework::Graphics::TextureCollection* textures = nullptr;
    Microsoft::Xna::Framework::Graphics::SamplerStateCollection* samplerStates = nullptr;
    Microsoft::Xna::Framework::Graphics::TextureCollection* vertexTextures = nullptr;
    Microsoft::Xna::Framework::Graphics::SamplerStateCollection* vertexSamplerStates = nullptr;
    bool isShaderEffect = false;

    // ---- Written by the physically based effects.
    ITextureRenderer* pbrNormalMap = nullptr;
    ITextureRenderer* pbrMetallicRoughnessMap = nullptr;
    ITextureRenderer* pbrEmissiveMap = nullptr;
    ITextureRenderer* pbrOcclusionMap = nullptr;
    ITextureRenderer* pbrSpecularMap = nullptr;
    ITextureRenderer* pbrSpecularColorMap = nullptr;
    // A set bit makes that map sample texture coordinate set 1.
    std::int32_t pbrTextureCoordinateSetMask = 0;
    // Two rows of four floats per map slot; identity rows by default.
    float pbrTextureTransformRows[5][2][4] = {{{1, 0, 0, 0}, {0, 1, 0, 0}},
                                              {{1, 0, 0, 0}, {0, 1, 0, 0}},
                                              {{1, 0, 0, 0}, {0, 1, 0, 0}},
                                              {{1, 0, 0, 0}, {0, 1, 0, 0}},
                                              {{1, 0, 0, 0}, {0, 1, 0, 0}}};
    float pbrSpecularTextureTransformRows[2][2][4] = {{{1, 0, 0, 0}, {0, 1, 0, 0}},
                                                      {{1, 0, 0, 0}, {0, 1, 0, 0}}};
    float pbrMetallicFactor = 1;
    float pbrRoughnessFactor = 1;
    float pbrDielectricFresnel[4] = {0.04f, 0.04f, 0.04f, 1};
    float pbrSpecularFresnelInputs[4] = {0.04f, 0.04f, 0.04f, 1};
    float pbrNormalScale = 1;
    float pbrOcclusionStrength = 1;
    bool pbrDoubleSided = false;
    bool pbrBaseColorIsSrgb = true;
    bool pbrEmissiveIsSrgb = true;
    bool pbrSpecularColorIsSrgb = true;
    bool pbrEncodeOutputToSrgb = true;
    bool iblEnabled = false;
    ITextureCubeRenderer* iblIrradiance = nullptr;
    ITextureCubeRenderer* iblSpecular = nullptr;
    ITextureRenderer* iblBrdfLut = nullptr;
    std::int32_t iblMipCount = 1;
    float iblIntensity = 1;
};

}  // namespace VRA::Internal::Renderers
