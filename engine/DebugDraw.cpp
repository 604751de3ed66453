#include "engine/DebugDraw.h"

#include "engine/SavedDeviceStates.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/EffectPass.h"
#include "framework/graphics/EffectTechnique.h"
#include "framework/graphics/PrimitiveType.h"
#include "framework/graphics/RasterizerState.h"

#include <array>
#include <cstddef>
#include <utility>

namespace VraEngine::Graphics {

namespace {

using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;

constexpr std::array<std::pair<int, int>, 12> kDebugBoxEdges{{
    {0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
}};

}  // namespace

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color)
{
    vertices_.emplace_back(from, color);
    vertices_.emplace_back(to, color);
}

void DebugDraw::Box(const Microsoft::Xna::Framework::BoundingBox& bounds, const Color& color)
{
    const Vector3& mn = bounds.Min;
    const Vector3& mx = bounds.Max;
    const std::array<Vector3, 8> corners{
        Vector3(mn.X, mn.Y, mn.Z), Vector3(mx.X, mn.Y, mn.Z), Vector3(mx.X, mx.Y, mn.Z), Vector3(mn.X, mx.Y, mn.Z),
        Vector3(mn.X, mn.Y, mx.Z), Vector3(mx.X, mn.Y, mx.Z), Vector3(mx.X, mx.Y, mx.Z), Vector3(mn.X, mx.Y, mx.Z),
    };
    for (const auto& [a, b] : kDebugBoxEdges) {
        Line(corners[static_cast<std::size_t>(a)], corners[static_cast<std::size_t>(b)], color);
    }
}

void DebugDraw::Box(const Vector3& centre, const Vector3& size, const Color& color)
{
    Box(Microsoft::Xna::Framework::BoundingBox(centre - size * 0.5f, centre + size * 0.5f), color);
}

int DebugDraw::Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Camera& camera,
                    bool depthTest)
{
    const int lines = static_cast<int>(vertices_.size() / 2);
    if (lines == 0) {
        return 0;
    }
    if (!effect_ || effectDevice_ != &device) {
        effect_.reset();
        effect_ = std::make_unique<BasicEffect>(device);
        effect_->setVertexColorEnabledProperty(true);
        effectDevice_ = &device;
    }
    effect_->setWorldProperty(Microsoft::Xna::Framework::Matrix::getIdentityProperty());
    effect_->setViewProperty(camera.View());
    effect_->setProjectionProperty(camera.Projection());

    const SavedDeviceStates restorer(device);
    device.setBlendStateProperty(BlendState::AlphaBlend);
    device.setDepthStencilStateProperty(depthTest ? DepthStencilState::DepthRead : DepthStencilState::None);
    device.setRasterizerStateProperty(RasterizerState::CullNone);
    if (auto* technique = effect_->getCurrentTechniqueProperty()) {
        for (auto* pass : technique->getPassesProperty()) {
            pass->Apply();
            device.DrawUserPrimitives(PrimitiveType::LineList, vertices_.data(), 0, lines,
                                      VertexPositionColor::getVertexDeclarationStatic());
        }
    }
    return lines;
}

}  // namespace VraEngine::Graphics
