#include "tools/d3d9asm/SpriteEffectSource.h"

#include "tools/d3d9asm/CtabBuilder.h"
#include "tools/d3d9asm/EffectWriter.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <string>

namespace VRA::Tools {

namespace {

constexpr uint32_t kTexture2DType = 7;
constexpr uint32_t kSampler2DType = 12;
constexpr uint32_t kPixelShaderType = 15;
constexpr uint32_t kVertexShaderType = 16;
constexpr uint32_t kFloatType = 3;
constexpr uint32_t kMatrixColumnsClass = 3;
constexpr uint32_t kObjectClass = 4;
constexpr uint32_t kTextureSamplerState = 4;
constexpr uint32_t kVertexShaderState = 146;
constexpr uint32_t kPixelShaderState = 147;

// Object slots: 0 the texture, 1 the texture's name for the sampler, 2 and 3 the shaders.
constexpr uint32_t kTextureSlot = 0;
constexpr uint32_t kTextureNameSlot = 1;
constexpr uint32_t kVertexShaderSlot = 2;
constexpr uint32_t kPixelShaderSlot = 3;

constexpr const char* kVertexShader = R"(vs_2_0
dcl_position0 v0
dcl_color0 v1
dcl_texcoord0 v2
m4x4 oPos, v0, c0
mov oD0, v1
mov oT0.xy, v2
)";

constexpr const char* kPixelShader = R"(ps_2_0
dcl v0
dcl t0.xy
dcl_2d s0
texld r0, t0, s0
mul r0, r0, v0
mov oC0, r0
)";

std::vector<unsigned char> VertexShaderBytes()
{
    CtabBuilder table;
    table.addConstant("MatrixTransform", 2, 0, 4, table.addType(kMatrixColumnsClass, kFloatType, 4, 4, 1));
    return ShaderAssembler::bytes(ShaderAssembler::assemble(kVertexShader, table));
}

// Zero words in a comment block pad the effect to the 1104 bytes the sprite
// batch has always shipped; the shader parser passes comments over.
constexpr int kPaddingWords = 56;

std::string PaddedPixelShader()
{
    std::string text = kPixelShader;
    text += ".comment PADD";
    for (int i = 0; i < kPaddingWords; ++i) {
        text += ", 0";
    }
    return text + "\n";
}

std::vector<unsigned char> PixelShaderBytes()
{
    CtabBuilder table;
    table.addConstant("TextureSampler", 3, 0, 1, table.addType(kObjectClass, kSampler2DType, 1, 1, 1));
    return ShaderAssembler::bytes(ShaderAssembler::assemble(PaddedPixelShader(), table));
}

}  // namespace

std::vector<unsigned char> SpriteEffectBytes()
{
    EffectWriter writer;
    writer.setObjectCount(4);
    std::vector<uint32_t> identity(16, 0);
    for (int i = 0; i < 4; ++i) {
        identity[static_cast<std::size_t>(i) * 5] = 0x3F800000;
    }
    writer.addParameter(EffectWriter::objects("Texture", kTexture2DType, {kTextureSlot}));
    writer.addParameter(EffectWriter::sampler("TextureSampler", kSampler2DType,
        {{kTextureSamplerState, {EffectWriter::objects("", kTexture2DType, {kTextureNameSlot})}}}));
    writer.addParameter(EffectWriter::numeric("MatrixTransform", kFloatType, kMatrixColumnsClass, 4, 4, identity));
    writer.addSmallObject(kTextureNameSlot, {'T', 'e', 'x', 't', 'u', 'r', 'e', 0});

    const int technique = writer.addTechnique("SpriteBatch");
    const int pass = writer.addPass(technique, "");
    writer.addState(
        technique, pass, kVertexShaderState, 0, EffectWriter::objects("", kVertexShaderType, {kVertexShaderSlot}));
    writer.addState(
        technique, pass, kPixelShaderState, 0, EffectWriter::objects("", kPixelShaderType, {kPixelShaderSlot}));
    writer.addLargeObject(0, 0, 0, 0, VertexShaderBytes());
    writer.addLargeObject(0, 0, 1, 0, PixelShaderBytes());
    return writer.bytes();
}

}  // namespace VRA::Tools
