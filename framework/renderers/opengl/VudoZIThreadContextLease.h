#pragma once

#include "framework/graphics/IRendererThreadContextLease.h"

#include <functional>

namespace VRA::Internal::Renderers::VudoZI {

// One claim on the renderer's context; destroying it runs its release once.
class VudoZIThreadContextLease final : public IRendererThreadContextLease {
public:
    explicit VudoZIThreadContextLease(std::function<void()> release);
    ~VudoZIThreadContextLease() override;
    VudoZIThreadContextLease(const VudoZIThreadContextLease&) = delete;
    VudoZIThreadContextLease& operator=(const VudoZIThreadContextLease&) = delete;

private:
    std::function<void()> release_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
