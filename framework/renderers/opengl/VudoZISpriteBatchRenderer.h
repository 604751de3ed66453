#pragma once

#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/ISpriteBatchRenderer.h"
#include "framework/graphics/IVertexBufferRenderer.h"
#include "framework/math/Matrix.h"
#include "framework/renderers/opengl/SpriteVertex.h"
#include "framework/renderers/opengl/vudozi/Buffer.h"
#include "framework/renderers/opengl/vudozi/Device.h"
#include "framework/renderers/opengl/vudozi/Program.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"
#include "framework/renderers/opengl/vudozi/VertexArray.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

class VudoZIRenderer;
class VudoZIEffectRenderer;
class VudoZICompiledEffect;
struct SpriteViewportPlan;

// Queues sprites as textured, coloured quads and draws each run of one
// texture with one indexed call: through its own small program, the GLSL
// program of a shader effect, or a compiled effect. Used on the thread that
// holds the renderer's context.
class VudoZISpriteBatchRenderer final : public ISpriteBatchRenderer, public vudozi::RecoverableResource {
public:
    // Sprites per draw; the indices stay within 16 bits.
    static constexpr std::size_t kMaxSpritesPerDraw = 2048;

    // Throws InvalidOperationException with the build error when the sprite program does not build.
    VudoZISpriteBatchRenderer(
        vudozi::Device& device, std::shared_ptr<vudozi::ResourceRegistry> registry, VudoZIRenderer* renderer);
    ~VudoZISpriteBatchRenderer() override;
    VudoZISpriteBatchRenderer(const VudoZISpriteBatchRenderer&) = delete;
    VudoZISpriteBatchRenderer& operator=(const VudoZISpriteBatchRenderer&) = delete;

    void SetTextureBindingEXT(const VRA::Internal::Graphics::SpriteTextureBinding& binding) override;
    void Begin() override;
    void End() override;
    void FlushPendingSpritesEXT() override;
    void DiscardPendingSpritesEXT() override;
    void SetTransformMatrix(const Microsoft::Xna::Framework::Matrix& transform) override;
    void SetCustomEffect(Microsoft::Xna::Framework::Graphics::Effect* effect) override;
    void SetSamplerFilter(int filter) override;
    void SetSamplerMaxAnisotropy(int maxAnisotropy) override;
    void SetSamplerMipState(int maxMipLevel, float bias) override;
    void SetSamplerAddressMode(int addressU, int addressV) override;
    void SetSamplerState(int filter, int addressU, int addressV, int addressW, int maxAnisotropy, int maxMipLevel,
        float bias) override;
    void SetImmediateMode(bool immediate) override;
    void Draw(const ITextureRenderer& texture, float x, float y) override;
    void Draw(const ITextureRenderer& texture, const Microsoft::Xna::Framework::Rectangle& destination,
        const Microsoft::Xna::Framework::Rectangle& source, const Microsoft::Xna::Framework::Color& color) override;
    void Draw(const ITextureRenderer& texture, const Microsoft::Xna::Framework::Rectangle& destination,
        const Microsoft::Xna::Framework::Rectangle& source, const Microsoft::Xna::Framework::Color& color,
        float rotation, const Microsoft::Xna::Framework::Vector2& origin,
        Microsoft::Xna::Framework::Graphics::SpriteEffects effects, float layerDepth) override;
    void Draw(const ITextureRenderer& texture, float x, float y, float width, float height,
        const Microsoft::Xna::Framework::Rectangle& source, const Microsoft::Xna::Framework::Color& color,
        float rotation, const Microsoft::Xna::Framework::Vector2& origin,
        Microsoft::Xna::Framework::Graphics::SpriteEffects effects, float layerDepth) override;

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

    // Direct3D hands a shader missing channels as 1; GL as 0 (colour) and 1 (alpha).
    static void ChannelExpansionFor(int surfaceFormat, float mask[4], float fill[4]);

    [[nodiscard]] const PendingSprites& Pending() const noexcept { return pending_; }
    [[nodiscard]] bool CurrentTextureIsBottomUp() const noexcept { return currentBottomUp_; }
    [[nodiscard]] const std::string& ProgramError() const noexcept { return programError_; }
    [[nodiscard]] std::uint64_t DrawCallCountEXT() const noexcept { return drawCalls_; }

private:
    struct SamplerSettings {
        int filter = 0;
        int addressU = 1;
        int addressV = 1;
        int maxAnisotropy = 4;
        int maxMipLevel = 0;
        float mipLodBias = 0.0f;
        int addressW = -1;
    };

    void InitializeResources();
    void FlushBatch();
    void FlushBatchWithCompiledEffect();
    void MakeCurrent(const ITextureRenderer& texture);
    void ResolveCurrentTextureRowOrder();
    [[nodiscard]] bool BatchFlushesThroughCompiledEffect() const noexcept;
    // The effect's program when it is a linked GLSL program, after applying the effect.
    [[nodiscard]] VudoZIEffectRenderer* ApplyCustomEffect();
    [[nodiscard]] SpriteViewportPlan ApplyFlushViewport();
    void ApplySamplerToUnitZero() const;
    void UploadAndDraw(std::uint32_t outputMask);
    void ForgetPending() noexcept;
    // The stock draws track the current program; this one is made current behind them.
    void UseSpriteProgram();

    vudozi::Device& device_;
    vudozi::Program program_;
    vudozi::VertexArray vertexArray_;
    vudozi::Buffer vertexBuffer_;
    vudozi::Buffer indexBuffer_;
    bool begun_ = false;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    VudoZIRenderer* renderer_ = nullptr;
    PendingSprites pending_;
    bool immediate_ = false;
    int projectionLocation_ = -1;
    int channelMaskLocation_ = -1;
    int channelFillLocation_ = -1;
    std::string programError_;
    const ITextureRenderer* currentTexture_ = nullptr;
    bool currentBottomUp_ = false;
    Microsoft::Xna::Framework::Matrix transform_ = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    Microsoft::Xna::Framework::Graphics::Effect* customEffect_ = nullptr;
    std::unique_ptr<VudoZICompiledEffect> spriteEffect_;
    std::uint32_t matrixTransformParameter_ = 0;
    std::unique_ptr<IVertexBufferRenderer> compiledVertices_;
    std::unique_ptr<IIndexBufferRenderer> compiledIndices_;
    // Kept here rather than in the base: with a custom effect it is stored without applying.
    VRA::Internal::Graphics::SpriteTextureBinding binding_;
    SamplerSettings sampler_;
    std::uint64_t drawCalls_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
