#include "framework/renderers/opengl/VudoZIThreadContextLeaseControl.h"

#include "framework/platform/Logger.h"
#include "framework/renderers/opengl/EnsureCallingThreadContext.h"
#include "framework/renderers/opengl/VudoZIThreadContextLease.h"

#include <exception>
#include <string>
#include <utility>

namespace VRA::Internal::Renderers::VudoZI {

VudoZIThreadContextLeaseControl::VudoZIThreadContextLeaseControl(
    std::shared_ptr<VudoZIPlatformContext> platformContext)
    : platformContext_(std::move(platformContext))
{
}

std::unique_ptr<IRendererThreadContextLease> VudoZIThreadContextLeaseControl::Acquire(
    const std::shared_ptr<VudoZIThreadContextLeaseControl>& control, RendererThreadContextLeaseRelease mode)
{
    std::shared_ptr<VudoZIThreadContextLeaseControl> held = control;
    held->mutex_.lock();
    if (held->depth_ == 0) {
        try {
            held->BindOutermost(mode);
        } catch (...) {
            held->mutex_.unlock();
            throw;
        }
    }
    ++held->depth_;
    try {
        return std::make_unique<VudoZIThreadContextLease>([held] { held->Release(); });
    } catch (...) {
        held->Release();
        throw;
    }
}

void VudoZIThreadContextLeaseControl::BindOutermost(RendererThreadContextLeaseRelease mode)
{
    previous_ = platformContext_->platform.GetCurrentBinding();
    mode_ = mode;
    EnsureCallingThreadContext(*platformContext_);
    owner_.store(std::this_thread::get_id());
}

bool VudoZIThreadContextLeaseControl::IsHeldByCallingThread() const noexcept
{
    return owner_.load() == std::this_thread::get_id();
}

void VudoZIThreadContextLeaseControl::ContextReplaced(
    Platform::GlContextHandle lost, Platform::GlContextHandle created) noexcept
{
    if (IsHeldByCallingThread() && previous_.context == lost) {
        previous_.context = created;
    }
}

std::uint64_t VudoZIThreadContextLeaseControl::Depth() const noexcept
{
    return IsHeldByCallingThread() ? depth_ : 0;
}

void VudoZIThreadContextLeaseControl::Release() noexcept
{
    if (!IsHeldByCallingThread() || depth_ == 0) {
        Logger::Error("VudoZI renderer context lease released without matching acquisition", LogCategory::RENDER);
        // The owner's lock cannot be given back from here, and leaving it
        // held would block every other thread for good.
        Logger::Fatal("VudoZI renderer context lease must be released on the thread that acquired it",
            LogCategory::RENDER);
        std::terminate();
    }
    --depth_;
    if (depth_ > 0) {
        mutex_.unlock();
        return;
    }
    RestorePreviousBinding();
    owner_.store(std::thread::id{});
    mutex_.unlock();
}

void VudoZIThreadContextLeaseControl::RestorePreviousBinding() noexcept
{
    const VudoZIPlatformContext& context = *platformContext_;
    try {
        if (previous_.context == nullptr) {
            context.platform.MakeCurrent(context.windowId, nullptr);
        } else if (previous_.context != context.contextHandle) {
            context.platform.MakeCurrent(previous_.windowId, previous_.context);
        } else if (mode_ == RendererThreadContextLeaseRelease::Frame) {
            context.platform.MakeCurrent(context.windowId, nullptr);
        } else {
            context.platform.MakeCurrent(previous_.windowId, context.contextHandle);
        }
    } catch (const std::exception& error) {
        Logger::Error(std::string("Failed to release VudoZI context ownership: ") + error.what(), LogCategory::RENDER);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
