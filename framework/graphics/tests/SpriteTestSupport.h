#pragma once

// A sprite batcher that records what a sprite batch hands it, and a device
// fixture whose renderer makes such batchers.

#include "framework/graphics/ISpriteBatchRenderer.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/tests/DeviceTestSupport.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace VraTest {

struct RecordedSprite {
    const VRA::Internal::Renderers::ITextureRenderer* texture = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Microsoft::Xna::Framework::Rectangle source;
    Microsoft::Xna::Framework::Color color;
    float rotation = 0.0f;
    Microsoft::Xna::Framework::Vector2 origin;
    Microsoft::Xna::Framework::Graphics::SpriteEffects effects = Microsoft::Xna::Framework::Graphics::SpriteEffects::None;
    float depth = 0.0f;
};

struct SpriteRendererLog {
    std::vector<std::string> calls;
    std::vector<RecordedSprite> sprites;
    // The call whose name is here throws once.
    std::string failOnce;
    bool destroyed = false;

    void Note(const std::string& call)
    {
        calls.push_back(call);
        if (call.rfind(failOnce, 0) == 0 && !failOnce.empty()) {
            failOnce.clear();
            throw std::runtime_error("scripted failure of " + call);
        }
    }
};

class RecordingSpriteRenderer : public VRA::Internal::Renderers::ISpriteBatchRenderer {
public:
    explicit RecordingSpriteRenderer(std::shared_ptr<SpriteRendererLog> log) : log_(std::move(log)) {}
    ~RecordingSpriteRenderer() override { log_->destroyed = true; }

    void Begin() override { log_->Note("Begin"); }
    void End() override { log_->Note("End"); }
    void FlushPendingSpritesEXT() override { log_->Note("Flush"); }
    void DiscardPendingSpritesEXT() override { log_->Note("Discard"); }
    void SetTransformMatrix(const Microsoft::Xna::Framework::Matrix&) override { log_->Note("SetTransformMatrix"); }
    void SetViewportSizeEXT(int width, int height) override
    {
        log_->Note("SetViewportSize " + std::to_string(width) + "x" + std::to_string(height));
    }
    void SetCustomEffect(Microsoft::Xna::Framework::Graphics::Effect* effect) override
    {
        log_->Note(effect == nullptr ? "SetCustomEffect null" : "SetCustomEffect effect");
    }
    void SetSamplerState(int filter, int addressU, int addressV, int addressW, int, int, float) override
    {
        log_->Note("SetSamplerState " + std::to_string(filter) + " " + std::to_string(addressU) + " " +
                   std::to_string(addressV) + " " + std::to_string(addressW));
    }
    void SetImmediateMode(bool immediate) override { log_->Note(immediate ? "Immediate on" : "Immediate off"); }
    void SetTextureBindingEXT(const VRA::Internal::Graphics::SpriteTextureBinding&) override
    {
        log_->Note("SetTextureBinding");
    }
    void Draw(const VRA::Internal::Renderers::ITextureRenderer&, float, float) override { log_->Note("Draw xy"); }
    void Draw(const VRA::Internal::Renderers::ITextureRenderer&, const Microsoft::Xna::Framework::Rectangle&,
              const Microsoft::Xna::Framework::Rectangle&, const Microsoft::Xna::Framework::Color&) override
    {
        log_->Note("Draw rect");
    }
    void Draw(const VRA::Internal::Renderers::ITextureRenderer&, const Microsoft::Xna::Framework::Rectangle&,
              const Microsoft::Xna::Framework::Rectangle&, const Microsoft::Xna::Framework::Color&, float,
              const Microsoft::Xna::Framework::Vector2&, Microsoft::Xna::Framework::Graphics::SpriteEffects,
              float) override
    {
        log_->Note("Draw rect full");
    }
    void Draw(const VRA::Internal::Renderers::ITextureRenderer& texture, float x, float y, float width, float height,
              const Microsoft::Xna::Framework::Rectangle& source, const Microsoft::Xna::Framework::Color& color,
              float rotation, const Microsoft::Xna::Framework::Vector2& origin,
              Microsoft::Xna::Framework::Graphics::SpriteEffects effects, float depth) override
    {
        log_->Note("Draw");
        log_->sprites.push_back({&texture, x, y, width, height, source, color, rotation, origin, effects, depth});
    }

private:
    std::shared_ptr<SpriteRendererLog> log_;
};

// Batches on a device whose renderer makes recording sprite batchers.
class SpriteDeviceFixture : public DeviceFixture {
protected:
    class SpriteDeviceRenderer : public TestRenderer {
    public:
        explicit SpriteDeviceRenderer(std::shared_ptr<SpriteRendererLog> log) : log_(std::move(log)) {}
        std::unique_ptr<VRA::Internal::Renderers::ISpriteBatchRenderer> CreateSpriteBatch() override
        {
            return std::make_unique<RecordingSpriteRenderer>(log_);
        }
        void Ensure3DSupported(const char* operation) override
        {
            log_->calls.push_back(std::string("Ensure3D ") + operation);
        }

    private:
        std::shared_ptr<SpriteRendererLog> log_;
    };

    void SetUp() override
    {
        DeviceFixture::SetUp();
        Descriptor descriptor = MakeDescriptor(VRA::GraphicsRendererType::OPENGL33);
        descriptor.factory = [this](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            auto made = std::make_unique<SpriteDeviceRenderer>(log);
            renderer_ = made.get();
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(std::move(made));
        };
        Publish({descriptor});
        device = MakeDevice();
    }

    std::shared_ptr<SpriteRendererLog> log = std::make_shared<SpriteRendererLog>();
    std::unique_ptr<GraphicsDevice> device;
};

}  // namespace VraTest
