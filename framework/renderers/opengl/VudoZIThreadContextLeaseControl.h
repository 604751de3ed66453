#pragma once

#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/RendererThreadContextLeaseRelease.h"
#include "framework/platform/IPlatformGlContext.h"
#include "framework/renderers/opengl/VudoZIPlatformContext.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace VRA::Internal::Renderers::VudoZI {

// One thread at a time holds the renderer's context through leases; the same
// thread may nest them. The outermost lease records what was current on the
// thread and the last release gives it back. A lease belongs to the thread
// that took it: releasing it on another thread ends the process, since the
// lock it holds can only be given back by its owner.
class VudoZIThreadContextLeaseControl {
public:
    explicit VudoZIThreadContextLeaseControl(std::shared_ptr<VudoZIPlatformContext> platformContext);
    VudoZIThreadContextLeaseControl(const VudoZIThreadContextLeaseControl&) = delete;
    VudoZIThreadContextLeaseControl& operator=(const VudoZIThreadContextLeaseControl&) = delete;

    // Blocks while another thread holds a lease; throws what binding the context throws.
    [[nodiscard]] static std::unique_ptr<IRendererThreadContextLease> Acquire(
        const std::shared_ptr<VudoZIThreadContextLeaseControl>& control, RendererThreadContextLeaseRelease mode);

    [[nodiscard]] bool IsHeldByCallingThread() const noexcept;
    // The renderer replaced its context: a lease of the calling thread that
    // would give the old one back at release gives the new one instead.
    void ContextReplaced(Platform::GlContextHandle lost, Platform::GlContextHandle created) noexcept;
    // Only meaningful on the thread that holds the lease.
    [[nodiscard]] std::uint64_t Depth() const noexcept;

private:
    void BindOutermost(RendererThreadContextLeaseRelease mode);
    void Release() noexcept;
    void RestorePreviousBinding() noexcept;

    std::shared_ptr<VudoZIPlatformContext> platformContext_;
    std::recursive_mutex mutex_;
    std::uint64_t depth_ = 0;
    std::atomic<std::thread::id> owner_{};
    Platform::GlContextBinding previous_;
    RendererThreadContextLeaseRelease mode_ = RendererThreadContextLeaseRelease::Resource;
};

}  // namespace VRA::Internal::Renderers::VudoZI
