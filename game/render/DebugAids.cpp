#include "game/render/DebugAids.h"

#include "engine/Finite.h"
#include "engine/MeshBuilder.h"
#include "engine/SavedDeviceStates.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "game/render/FrameCamera.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SheetEffect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using VraEngine::Graphics::VertexLayout;

// Markers nearer than this to the eye plane would fill the screen.
constexpr float NearestMarker = 0.05f;
constexpr float MarkerPixels = 24.0f;
constexpr float SmallestMarker = 0.65f;

// The world size of one pixel at distance 1 from the eye.
float PixelSize(const GraphicsDevice& device, float fieldOfView)
{
    const float size = 2.0f * std::tan(0.5f * fieldOfView);
    const int height = device.getViewportProperty().getHeightProperty();
    return height > 1 ? size / static_cast<float>(height) : size;
}

} // namespace

DebugAids::DebugAids() = default;

DebugAids::~DebugAids() = default;

void DebugAids::Draw(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    if (frame.aidBoxes.empty() && frame.aidLines.empty() && frame.aidMarkers.empty())
        return;
    VraEngine::Graphics::Camera camera;
    if (!AimCamera(camera, frame))
        return;
    debugDraw_.Clear();
    for (const SceneAidBox& box : frame.aidBoxes)
        debugDraw_.Box(box.centre, box.size, box.color);
    for (const SceneAidLine& line : frame.aidLines)
        debugDraw_.Line(line.from, line.to, line.color);

    const VraEngine::Graphics::SavedDeviceStates saved(device);
    device.setDepthStencilStateProperty(Microsoft::Xna::Framework::Graphics::DepthStencilState::None);
    device.setBlendStateProperty(Microsoft::Xna::Framework::Graphics::BlendState::NonPremultiplied);
    device.setRasterizerStateProperty(Microsoft::Xna::Framework::Graphics::RasterizerState::CullNone);
    DrawMarkers(device, frame, assets);
    debugDraw_.Draw(device, camera, false);
}

// A frame whose matrices cannot make a camera skips its aids instead of failing the frame.
bool DebugAids::AimCamera(VraEngine::Graphics::Camera& camera, const SceneFrame& frame)
{
    using VraEngine::Graphics::IsFinite;
    if (IsFinite(frame.cameraPosition) && IsFinite(frame.fieldOfView)) {
        try {
            camera.SetMatrices(frame.view, frame.projection);
            cameraNotice_.Rearm();
            return true;
        } catch (const std::invalid_argument&) {
        }
    }
    cameraNotice_.Write("debug aids not drawn: the frame's camera is not finite or not invertible.");
    return false;
}

void DebugAids::DrawMarkers(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    const Matrix eye = Matrix::Invert(frame.view);
    const Vector3 right = eye.getRightProperty();
    const Vector3 up = eye.getUpProperty();
    const Vector3 forward = eye.getForwardProperty();
    const float pixel = PixelSize(device, frame.fieldOfView);
    if (!aidsEffect_) {
        aidsEffect_ = std::make_unique<BasicEffect>(device);
        aidsEffect_->setTextureEnabledProperty(true);
        aidsEffect_->setLightingEnabledProperty(false);
        aidsEffect_->setFogEnabledProperty(false);
    }
    GiveFrameCamera(*aidsEffect_, frame);

    const VertexLayout& layout = VertexLayout::PositionTexture();
    for (const SceneSheet sheet : {SceneSheet(0), SceneSheet(1)}) {
        VraEngine::Graphics::MeshBuilder builder(layout.Attributes());
        for (const SceneAidMarker& marker : frame.aidMarkers) {
            const float depth = Vector3::Dot(marker.position - frame.cameraPosition, forward);
            if (marker.sheet != sheet || depth <= NearestMarker)
                continue;
            const float size = std::max(depth * pixel * MarkerPixels, SmallestMarker);
            builder.AddBillboard(
                marker.position, Vector2(size, size), right, up, marker.uv, Vector2(0.5f, 0.5f), 0.0f);
            const Vector3 corners[4] = {marker.position + up * (0.75f * size), marker.position + right * (0.75f * size),
                marker.position - up * (0.75f * size), marker.position - right * (0.75f * size)};
            for (int k = 0; k < 4; ++k)
                debugDraw_.Line(corners[k], corners[(k + 1) % 4], marker.color);
        }
        BasicEffect* sheetEffect = SheetEffect(sheet, assets);
        if (builder.Mesh().positions.empty() || sheetEffect == nullptr)
            continue;
        aidsEffect_->setTextureProperty(sheetEffect->getTextureProperty());
        UploadSceneMesh(device, builder.Mesh(), layout).Draw(device, *aidsEffect_);
    }
}

} // namespace OmbrixDravlin::Game
