#pragma once

#include "framework/graphics/IOcclusionQueryRenderer.h"
#include "framework/renderers/opengl/vudozi/Query.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <memory>

namespace VRA::Internal::Renderers::VudoZI {

// One occlusion query on a renderer's context. GL runs one occlusion query
// per context at a time, so the process keeps, per renderer, which query
// object owns the target; a Begin while another is running is refused. The
// first Begin on a renderer decides, for that renderer, whether counts are
// exact or only tell whether any sample passed (the one target OpenGL ES has).
class VudoZIOcclusionQueryRenderer final : public IOcclusionQueryRenderer, public vudozi::RecoverableResource {
public:
    explicit VudoZIOcclusionQueryRenderer(const std::shared_ptr<vudozi::ResourceRegistry>& registry);
    ~VudoZIOcclusionQueryRenderer() override;
    VudoZIOcclusionQueryRenderer(const VudoZIOcclusionQueryRenderer&) = delete;
    VudoZIOcclusionQueryRenderer& operator=(const VudoZIOcclusionQueryRenderer&) = delete;

    // Throws System::InvalidOperationException, before any GL call, while a
    // query of the same renderer (this one included) is running.
    void Begin() override;
    // Nothing unless this object's query is running.
    void End() override;
    [[nodiscard]] bool IsComplete() const override;
    // 0 until the result is available; 0 or 1 on the any-samples target.
    [[nodiscard]] int PixelCount() const override;
    [[nodiscard]] bool PixelCountIsPreciseEXT() const override;

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

private:
    [[nodiscard]] bool UsableInCurrentContext() const noexcept;
    // Probes the context on the renderer's first Begin; GL calls.
    [[nodiscard]] bool PreciseTargetForBegin() const;
    [[nodiscard]] const void* KeyForBegin() const noexcept;
    void ReleaseOwnershipIfHeld() noexcept;

    vudozi::Query query_;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    const void* ownerKey_ = nullptr;
    bool begun_ = false;
    // The target of the last Begin: GL_SAMPLES_PASSED when true.
    bool precise_ = false;
    // Between this object's Begin and End: GL refuses result reads then.
    bool running_ = false;
};

}  // namespace VRA::Internal::Renderers::VudoZI
