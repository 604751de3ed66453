#pragma once

#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/tests/FakePlatform.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

namespace VraTest {

// The recording fake platform, with real GL contexts that draw without a window.
class HeadlessGlPlatform final : public VRA::Platform::Testing::FakePlatform {
public:
    VRA::Platform::IPlatformGlContext* GetGlContext() override { return &context; }

    WindowedHeadlessContext context;
};

}  // namespace VraTest
