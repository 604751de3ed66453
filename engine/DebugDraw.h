#pragma once

#include "engine/Camera.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/math/BoundingBox.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"

#include <memory>
#include <vector>

namespace VraEngine::Graphics {

// Coloured 3-D lines and wireframe boxes queued during a frame and drawn in
// one call. Drawing does not empty the queue; owners Clear it per frame.
class DebugDraw {
public:
    using Vector3 = Microsoft::Xna::Framework::Vector3;
    using Color = Microsoft::Xna::Framework::Color;

    DebugDraw() = default;
    DebugDraw(const DebugDraw&) = delete;
    DebugDraw& operator=(const DebugDraw&) = delete;

    void Line(const Vector3& from, const Vector3& to, const Color& color);
    void Box(const Microsoft::Xna::Framework::BoundingBox& bounds, const Color& color);
    void Box(const Vector3& centre, const Vector3& size, const Color& color);
    void Clear() { vertices_.clear(); }

    // Returns the number of lines drawn; the device's blend, depth and
    // rasterizer states are restored afterwards.
    int Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Camera& camera, bool depthTest);

    const std::vector<Microsoft::Xna::Framework::Graphics::VertexPositionColor>& Vertices() const
    {
        return vertices_;
    }

private:
    std::vector<Microsoft::Xna::Framework::Graphics::VertexPositionColor> vertices_;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::BasicEffect> effect_;
    const Microsoft::Xna::Framework::Graphics::GraphicsDevice* effectDevice_ = nullptr;
};

}  // namespace VraEngine::Graphics
