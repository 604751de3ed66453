#pragma once

#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/SpriteEffects.h"
#include "framework/graphics/SpriteInfo.h"
#include "framework/graphics/SpriteSortMode.h"
#include "framework/math/Color.h"
#include "framework/math/Matrix.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector2.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {
class ISpriteBatchRenderer;
}

namespace System::Text {
class StringBuilder;
}

namespace Microsoft::Xna::Framework::Graphics {

class Effect;
class SpriteFont;
class Texture2D;

// Collects sprites between Begin and End and hands them, one by one, to the
// renderer's sprite batcher; begun with a stock effect, it draws them as
// quads through that effect instead. A batch without a renderer accepts every
// call and draws nothing.
class SpriteBatch : public GraphicsResource {
public:
    using SpriteInfo = Graphics::SpriteInfo;
    using ISpriteBatchRenderer = VRA::Internal::Renderers::ISpriteBatchRenderer;

    SpriteBatch();
    explicit SpriteBatch(std::unique_ptr<ISpriteBatchRenderer> spriteRenderer);
    explicit SpriteBatch(GraphicsDevice& device);
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;
    ~SpriteBatch() override;

    const std::string& GetTypeName() const override;
    void Dispose(bool disposing) override;
    using GraphicsResource::Dispose;
    void ReleaseNativeResourcesForDeviceTeardown() override;

    // A null state stands for its default: AlphaBlend, LinearClamp, None,
    // CullCounterClockwise.
    void Begin();
    void Begin(SpriteSortMode sortMode, const BlendState& blendState);
    void Begin(SpriteSortMode sortMode, const BlendState* blendState, const SamplerState* samplerState,
               const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState);
    void Begin(SpriteSortMode sortMode, const BlendState& blendState, const SamplerState* samplerState,
               const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState);
    void Begin(SpriteSortMode sortMode, const BlendState* blendState, const SamplerState* samplerState,
               const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState, Effect* effect);
    void Begin(SpriteSortMode sortMode, const BlendState& blendState, const SamplerState* samplerState,
               const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState, Effect* effect);
    void Begin(SpriteSortMode sortMode, const BlendState& blendState, const SamplerState* samplerState,
               const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState, Effect* effect,
               const Matrix& transformMatrix);
    void Begin(SpriteSortMode sortMode, const BlendState* blendState, const SamplerState* samplerState,
               const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState, Effect* effect,
               const Matrix& transformMatrix);
    void End();

    // An absent source means the whole texture.
    void Draw(const Texture2D& texture, float x, float y);
    void Draw(const Texture2D& texture, const Vector2& position, const Color& color);
    void Draw(const Texture2D& texture, const Vector2& position, const std::optional<Rectangle>& source,
              const Color& color);
    void Draw(const Texture2D& texture, const Vector2& position, const std::optional<Rectangle>& source,
              const Color& color, float rotation, const Vector2& origin, float scale, SpriteEffects effects,
              float layerDepth);
    void Draw(const Texture2D& texture, const Vector2& position, const std::optional<Rectangle>& source,
              const Color& color, float rotation, const Vector2& origin, const Vector2& scale, SpriteEffects effects,
              float layerDepth);
    void Draw(const Texture2D& texture, const Rectangle& destination, const Color& color);
    void Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source, const Color& color);
    void Draw(const Texture2D& texture, const Rectangle& destination, const Rectangle& source, const Color& color,
              float rotation, const Vector2& origin, SpriteEffects effects, float layerDepth);
    void Draw(const Texture2D& texture, const Rectangle& destination, const std::optional<Rectangle>& source,
              const Color& color);
    void Draw(const Texture2D& texture, const Rectangle& destination, const std::optional<Rectangle>& source,
              const Color& color, float rotation, const Vector2& origin, SpriteEffects effects, float layerDepth);

    // Each glyph becomes one sprite of the font's texture.
    void DrawString(const SpriteFont& font, const std::string& text, const Vector2& position, const Color& color);
    void DrawString(const SpriteFont& font, const std::string& text, const Vector2& position, const Color& color,
                    float rotation, const Vector2& origin, float scale, SpriteEffects effects, float layerDepth);
    void DrawString(const SpriteFont& font, const std::string& text, const Vector2& position, const Color& color,
                    float rotation, const Vector2& origin, const Vector2& scale, SpriteEffects effects,
                    float layerDepth);
    void DrawString(const SpriteFont& font, const System::Text::StringBuilder& text, const Vector2& position,
                    const Color& color);
    void DrawString(const SpriteFont& font, const System::Text::StringBuilder& text, const Vector2& position,
                    const Color& color, float rotation, const Vector2& origin, float scale, SpriteEffects effects,
                    float layerDepth);
    void DrawString(const SpriteFont& font, const System::Text::StringBuilder& text, const Vector2& position,
                    const Color& color, float rotation, const Vector2& origin, const Vector2& scale,
                    SpriteEffects effects, float layerDepth);

    bool IsBegunInternal() const { return beginCalled_; }
    SpriteSortMode getSortModeInternal() const { return sortMode_; }
    const Matrix& getTransformMatrixInternal() const { return transformMatrix_; }
    Effect* getCustomEffectInternal() const { return customEffect_; }
    const BlendState& getBlendStateInternal() const { return blendState_; }
    const SamplerState& getSamplerStateInternal() const { return samplerState_; }
    const DepthStencilState& getDepthStencilStateInternal() const { return depthStencilState_; }
    const RasterizerState& getRasterizerStateInternal() const { return rasterizerState_; }
    const std::vector<SpriteInfo>& getQueuedSpritesInternal() const { return spriteQueue_; }
    ISpriteBatchRenderer* getSpriteRendererInternal() const { return spriteRenderer_.get(); }

private:
    bool hasDevice() const { return deviceLink_.device != nullptr; }
    void throwIfDeviceGone() const;
    // False in the headless case, where draws are accepted and ignored.
    bool acceptsDraw() const;
    void throwIfColorMatrixUnsupported(const Effect* effect) const;
    void storeBeginArguments(SpriteSortMode sortMode, const BlendState* blendState, const SamplerState* samplerState,
                             const DepthStencilState* depthStencilState, const RasterizerState* rasterizerState,
                             Effect* effect, const Matrix& transformMatrix);
    void enterNesting();
    void startSpriteRenderer();
    void forgetBeginAfterFailure() noexcept;
    void finishEnd();
    void applyRenderState();
    void sendSamplerState(const SamplerState& sampler);
    void flushQueue();
    void drawSprite(const SpriteInfo& sprite);
    // `count` sprites sharing the first one's texture, as indexed quads drawn
    // once per pass of the stock effect with the effect's own matrices.
    void drawThroughStockEffect(const SpriteInfo* first, std::size_t count);
    void queueSprite(const Texture2D& texture, const Vector2& position, const std::optional<Rectangle>& source,
                     const Color& color, float rotation, const Vector2& origin, const Vector2& scale,
                     SpriteEffects effects, float layerDepth);
    void queueSprite(const Texture2D& texture, const Rectangle& destination, const std::optional<Rectangle>& source,
                     const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
                     float layerDepth);
    void pushSprite(const Texture2D& texture, float x, float y, float width, float height, const Rectangle& source,
                    const Color& color, float rotation, const Vector2& origin, SpriteEffects effects,
                    float layerDepth);

    std::unique_ptr<ISpriteBatchRenderer> spriteRenderer_;
    DeviceLink deviceLink_;
    bool beginCalled_ = false;
    SpriteSortMode sortMode_ = SpriteSortMode::Deferred;
    Matrix transformMatrix_ = Matrix::getIdentityProperty();
    Effect* customEffect_ = nullptr;
    bool useStockEffect_ = false;
    BlendState blendState_;
    SamplerState samplerState_;
    DepthStencilState depthStencilState_;
    RasterizerState rasterizerState_;
    std::vector<SpriteInfo> spriteQueue_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
