#pragma once

#include "framework/graphics/VertexDeclaration.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIIndexBufferRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/TexelProbe.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VraTest {

// A renderer of one profile on a headless context of size × size pixels.
// StartRenderer adds a probe that samples what its textures hold;
// StartDrawingRenderer instead sets the whole target as viewport with
// culling off, for fixtures that draw and read the back buffer. Restart gives
// a fresh thread GL state, so one test can run the renderer with and without
// the S3TC extensions.
class RendererOnHeadlessGl {
protected:
    explicit RendererOnHeadlessGl(int size = 16) : size_(size) {}

    ~RendererOnHeadlessGl()
    {
        Stop();
        VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile_);
    }

    void StartRenderer(VRA::Internal::Renderers::VudoZI::GlProfile profile, bool hideS3tc = false)
    {
        platform.hideS3tc = hideS3tc;
        MakeRenderer(profile);
        probe = std::make_unique<TexelProbe>(profile);
    }

    void StartDrawingRenderer(VRA::Internal::Renderers::VudoZI::GlProfile profile)
    {
        MakeRenderer(profile);
        renderer->SetViewport(0, 0, size_, size_, 0.0f, 1.0f);
        renderer->ApplyRasterizerState(0, 0, false, 0.0f, 0.0f);
    }

    void Stop()
    {
        probe.reset();
        renderer.reset();
        ScopedMetaglThreadState::Reset();
    }

    template <typename Vertex>
    std::unique_ptr<VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer> Vertices(
        const std::vector<Vertex>& data, const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration)
    {
        using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;
        auto created = renderer->CreateVertexBuffer(static_cast<int>(data.size()));
        auto vertices
            = std::unique_ptr<VudoZIVertexBufferRenderer>(static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        vertices->SetVertexDeclaration(declaration);
        vertices->SetData(data.data(), static_cast<int>(data.size()), sizeof(Vertex));
        return vertices;
    }

    std::unique_ptr<VRA::Internal::Renderers::VudoZI::VudoZIIndexBufferRenderer> Indices(
        const std::vector<std::uint16_t>& values)
    {
        using VRA::Internal::Renderers::VudoZI::VudoZIIndexBufferRenderer;
        auto created = renderer->CreateIndexBuffer16(static_cast<int>(values.size()));
        auto indices
            = std::unique_ptr<VudoZIIndexBufferRenderer>(static_cast<VudoZIIndexBufferRenderer*>(created.release()));
        indices->SetData16(values.data(), static_cast<int>(values.size()));
        return indices;
    }

    // RGBA, rows from the top.
    [[nodiscard]] std::vector<std::uint8_t> ReadTarget()
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_) * 4);
        renderer->ReadBackbuffer(0, 0, size_, size_, pixels.data());
        return pixels;
    }

    ScopedMetaglThreadState threadState;
    WindowedHeadlessContext platform;
    std::unique_ptr<VRA::Internal::Renderers::VudoZI::VudoZIRenderer> renderer;
    std::unique_ptr<TexelProbe> probe;

private:
    void MakeRenderer(VRA::Internal::Renderers::VudoZI::GlProfile profile)
    {
        VRA::Internal::Renderers::IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = 9;
        surface.pixelWidth = size_;
        surface.pixelHeight = size_;
        renderer = std::make_unique<VRA::Internal::Renderers::VudoZI::VudoZIRenderer>(
            surface, platform, size_, size_, 0, false, 1, 0, profile, 3);
        for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
        }
    }

    int size_;
    VRA::Internal::Renderers::VudoZI::GlProfile savedProfile_ = VRA::Internal::Renderers::VudoZI::ActiveGlProfile();
};

}  // namespace VraTest
