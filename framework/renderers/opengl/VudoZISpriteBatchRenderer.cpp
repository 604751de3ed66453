#include "framework/renderers/opengl/VudoZISpriteBatchRenderer.h"

#include "framework/graphics/CompiledEffectDescription.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/PixelTruncation.h"
#include "framework/renderers/opengl/AdaptGlslEs300ForActiveProfile.h"
#include "framework/renderers/opengl/AppendSpriteQuad.h"
#include "framework/renderers/opengl/BuildRendererProgram.h"
#include "framework/renderers/opengl/SpriteEffectFxb.h"
#include "framework/renderers/opengl/VudoZICompiledEffect.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Rectangle;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Graphics::SpriteEffects;

constexpr const char* kSpriteVertexSource = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 projection;
out vec2 TexCoord;
out vec4 Color;
void main()
{
    gl_Position = projection * vec4(aPos, 1.0);
    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
    TexCoord = aTexCoord;
    Color = aColor;
}
)";

constexpr const char* kSpriteFragmentSource = R"(#version 300 es
precision highp float;
in vec2 TexCoord;
in vec4 Color;
uniform sampler2D texture1;
uniform vec4 uChannelMask;
uniform vec4 uChannelFill;
out vec4 FragColor;
void main()
{
    FragColor = (texture(texture1, TexCoord) * uChannelMask + uChannelFill) * Color;
}
)";

constexpr int kSpriteStride = static_cast<int>(sizeof(SpriteVertex));
constexpr std::size_t kMaxPendingVertices = VudoZISpriteBatchRenderer::kMaxSpritesPerDraw * 4;
constexpr int kClampAddress = 1;

const void* AttributeOffset(std::uintptr_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

VudoZISpriteBatchRenderer::VudoZISpriteBatchRenderer(
    vudozi::Device& device, std::shared_ptr<vudozi::ResourceRegistry> registry, VudoZIRenderer* renderer)
    : device_(device), registry_(registry), renderer_(renderer)
{
    pending_.vertices.reserve(kMaxPendingVertices);
    pending_.indices.reserve(kMaxSpritesPerDraw * 6);
    InitializeResources();
    if (!programError_.empty()) {
        throw System::InvalidOperationException(programError_);
    }
    if (renderer_ != nullptr) {
        spriteEffect_ = std::make_unique<VudoZICompiledEffect>(
            *renderer_, Legacy3d::StockEffectBlobs::kSpriteEffectFxb.data(), Legacy3d::StockEffectBlobs::kSpriteEffectFxbSize);
        bool found = false;
        const auto& parameters = spriteEffect_->GetDescription().parameters;
        for (std::size_t i = 0; i < parameters.size() && !found; ++i) {
            if (parameters[i].name == "MatrixTransform") {
                matrixTransformParameter_ = parameters[i].nativeIndex;
                found = true;
            }
        }
        if (!found) {
            throw std::runtime_error("VRA VudoZI: embedded XNA SpriteEffect has no MatrixTransform parameter.");
        }
    }
    if (registry != nullptr) {
        registry->add(this);
    }
}

void VudoZISpriteBatchRenderer::UseSpriteProgram()
{
    program_.use();
    if (const auto registry = registry_.lock()) {
        registry->program_in_use().forget();
    }
}

VudoZISpriteBatchRenderer::~VudoZISpriteBatchRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

void VudoZISpriteBatchRenderer::InitializeResources()
{
    const std::string vertexSource = AdaptGlslEs300ForActiveProfile(kSpriteVertexSource);
    const std::string fragmentSource = AdaptGlslEs300ForActiveProfile(kSpriteFragmentSource);
    projectionLocation_ = -1;
    channelMaskLocation_ = -1;
    channelFillLocation_ = -1;
    programError_ = BuildRendererProgram(program_, vertexSource, fragmentSource, StockProgramErrorPrefixes("sprite"));
    if (!programError_.empty()) {
        std::cerr << "[VRA VudoZI] " << programError_ << '\n';
    } else {
        UseSpriteProgram();
        const int sampler = program_.uniform_location("texture1");
        if (sampler >= 0) {
            program_.set_uniform(sampler, 0);
        }
        projectionLocation_ = program_.uniform_location("projection");
        channelMaskLocation_ = program_.uniform_location("uChannelMask");
        channelFillLocation_ = program_.uniform_location("uChannelFill");
    }

    vertexBuffer_.create();
    indexBuffer_.create();
    vertexArray_.create();
    vertexArray_.bind();
    vertexBuffer_.bind(metagl::BufferTarget::ARRAY_BUFFER);
    vertexArray_.set_attribute_pointer(0, 3, metagl::DataType::FLOAT, false, kSpriteStride, AttributeOffset(0));
    vertexArray_.set_attribute_pointer(1, 2, metagl::DataType::FLOAT, false, kSpriteStride, AttributeOffset(12));
    vertexArray_.set_attribute_pointer(2, 4, metagl::DataType::FLOAT, false, kSpriteStride, AttributeOffset(20));
    for (unsigned location = 0; location < 3; ++location) {
        vertexArray_.enable_attribute(location);
    }
    indexBuffer_.bind(metagl::BufferTarget::ELEMENT_ARRAY_BUFFER);
    vudozi::VertexArray::unbind();
}

void VudoZISpriteBatchRenderer::ChannelExpansionFor(int surfaceFormat, float mask[4], float fill[4])
{
    constexpr std::array<float, 4> kAll{1, 1, 1, 1};
    constexpr std::array<float, 4> kNone{0, 0, 0, 0};
    std::array<float, 4> m = kAll;
    std::array<float, 4> f = kNone;
    switch (surfaceFormat) {
    case 7:   // NormalizedByte2
    case 10:  // Rg32
    case 14:  // Vector2
    case 17:  // HalfVector2
        m = {1, 1, 0, 0};
        f = {0, 0, 1, 1};
        break;
    case 13:  // Single
    case 16:  // HalfSingle
        m = {1, 0, 0, 0};
        f = {0, 1, 1, 1};
        break;
    default:
        break;
    }
    std::copy(m.begin(), m.end(), mask);
    std::copy(f.begin(), f.end(), fill);
}

void VudoZISpriteBatchRenderer::SetTextureBindingEXT(const VRA::Internal::Graphics::SpriteTextureBinding& binding)
{
    if (binding.getDeviceProperty() != binding_.getDeviceProperty()
        || binding.getCellProperty() != binding_.getCellProperty()) {
        FlushBatch();
    }
    binding_ = binding;
    // A custom effect applies first at the flush; the binding follows it there.
    if (customEffect_ == nullptr) {
        binding_.Apply();
    }
}

void VudoZISpriteBatchRenderer::Begin()
{
    begun_ = true;
}

void VudoZISpriteBatchRenderer::End()
{
    FlushBatch();
    begun_ = false;
}

void VudoZISpriteBatchRenderer::FlushPendingSpritesEXT()
{
    FlushBatch();
}

void VudoZISpriteBatchRenderer::DiscardPendingSpritesEXT()
{
    ForgetPending();
}

void VudoZISpriteBatchRenderer::ForgetPending() noexcept
{
    pending_.Clear();
    currentTexture_ = nullptr;
}

void VudoZISpriteBatchRenderer::SetTransformMatrix(const Matrix& transform)
{
    transform_ = transform;
}

void VudoZISpriteBatchRenderer::SetCustomEffect(Microsoft::Xna::Framework::Graphics::Effect* effect)
{
    if (effect == customEffect_) {
        return;
    }
    FlushBatch();
    customEffect_ = effect;
    ResolveCurrentTextureRowOrder();
}

void VudoZISpriteBatchRenderer::SetSamplerFilter(int filter)
{
    sampler_.filter = filter;
}

void VudoZISpriteBatchRenderer::SetSamplerMaxAnisotropy(int maxAnisotropy)
{
    sampler_.maxAnisotropy = maxAnisotropy;
}

void VudoZISpriteBatchRenderer::SetSamplerMipState(int maxMipLevel, float bias)
{
    sampler_.maxMipLevel = maxMipLevel;
    sampler_.mipLodBias = bias;
}

void VudoZISpriteBatchRenderer::SetSamplerAddressMode(int addressU, int addressV)
{
    sampler_.addressU = addressU;
    sampler_.addressV = addressV;
}

void VudoZISpriteBatchRenderer::SetSamplerState(
    int filter, int addressU, int addressV, int addressW, int maxAnisotropy, int maxMipLevel, float bias)
{
    sampler_ = {filter, addressU, addressV, maxAnisotropy, maxMipLevel, bias, addressW};
}

void VudoZISpriteBatchRenderer::SetImmediateMode(bool immediate)
{
    immediate_ = immediate;
}

bool VudoZISpriteBatchRenderer::BatchFlushesThroughCompiledEffect() const noexcept
{
    return customEffect_ != nullptr && customEffect_->getCompiledRuntimeInternal() != nullptr;
}

void VudoZISpriteBatchRenderer::ResolveCurrentTextureRowOrder()
{
    currentBottomUp_ = currentTexture_ != nullptr && !BatchFlushesThroughCompiledEffect()
        && dynamic_cast<const IRenderTargetRenderer*>(currentTexture_) != nullptr;
}

void VudoZISpriteBatchRenderer::MakeCurrent(const ITextureRenderer& texture)
{
    currentTexture_ = &texture;
    ResolveCurrentTextureRowOrder();
}

void VudoZISpriteBatchRenderer::Draw(const ITextureRenderer& texture, float x, float y)
{
    const Rectangle whole(0, 0, texture.GetWidth(), texture.GetHeight());
    const Rectangle destination(VRA::Internal::Graphics::TruncateToPixel(x),
        VRA::Internal::Graphics::TruncateToPixel(y), whole.Width, whole.Height);
    Draw(texture, destination, whole, Color::White);
}

void VudoZISpriteBatchRenderer::Draw(
    const ITextureRenderer& texture, const Rectangle& destination, const Rectangle& source, const Color& color)
{
    Draw(texture, destination, source, color, 0.0f, Vector2(0.0f, 0.0f), SpriteEffects::None, 0.0f);
}

void VudoZISpriteBatchRenderer::Draw(const ITextureRenderer& texture, const Rectangle& destination,
    const Rectangle& source, const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
    float layerDepth)
{
    Draw(texture, static_cast<float>(destination.X), static_cast<float>(destination.Y),
        static_cast<float>(destination.Width), static_cast<float>(destination.Height), source, color, rotation,
        origin, effects, layerDepth);
}

void VudoZISpriteBatchRenderer::Draw(const ITextureRenderer& texture, float x, float y, float width, float height,
    const Rectangle& source, const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
    float layerDepth)
{
    if (!begun_) {
        throw std::runtime_error("Draw called before Begin()");
    }
    if (&texture != currentTexture_) {
        if (currentTexture_ != nullptr) {
            FlushBatch();
        }
        MakeCurrent(texture);
    }
    if (pending_.vertices.size() >= kMaxPendingVertices) {
        FlushBatch();
        MakeCurrent(texture);
    }
    SpriteQuadInput sprite;
    sprite.x = x;
    sprite.y = y;
    sprite.width = width;
    sprite.height = height;
    sprite.source = source;
    sprite.color = color;
    sprite.rotation = rotation;
    sprite.origin = origin;
    sprite.effects = effects;
    sprite.depth = layerDepth;
    sprite.textureWidth = texture.GetWidth();
    sprite.textureHeight = texture.GetHeight();
    sprite.clampU = customEffect_ == nullptr && sampler_.addressU == kClampAddress;
    sprite.clampV = customEffect_ == nullptr && sampler_.addressV == kClampAddress;
    sprite.flipRows = currentBottomUp_;
    AppendSpriteQuad(pending_, sprite);
    if (immediate_) {
        FlushBatch();
    }
}

void VudoZISpriteBatchRenderer::release_gl_handle_only()
{
    program_.reset_handle_no_gl();
    vertexArray_.reset_handle_no_gl();
    vertexBuffer_.reset_handle_no_gl();
    indexBuffer_.reset_handle_no_gl();
}

void VudoZISpriteBatchRenderer::recreate_gl_resource()
{
    ForgetPending();
    transform_ = Matrix::getIdentityProperty();
    program_ = vudozi::Program();
    InitializeResources();
}

}  // namespace VRA::Internal::Renderers::VudoZI
