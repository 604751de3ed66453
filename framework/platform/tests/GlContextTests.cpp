#include "framework/platform/IPlatformGlContext.h"
#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace VRA::Platform;
using VRA::Platform::Sdl3::Sdl3Platform;

namespace {

constexpr unsigned kColorBufferBit = 0x4000;
constexpr unsigned kRgba = 0x1908;
constexpr unsigned kUnsignedByte = 0x1401;
constexpr unsigned kVersion = 0x1F02;

class GlContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_.AcquireSubsystem(PlatformSubsystem::Video);
        window_ = Sdl::CreateWindow("gl", 64, 48, Sdl::WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr);
        id_ = Sdl::GetWindowID(window_);
        gl_ = platform_.GetGlContext();
    }

    void TearDown() override { Sdl::DestroyWindow(window_); }

    template <typename Function>
    Function procedure(const char* name)
    {
        const GlProcedure found = gl_->GetProcAddress(name);
        EXPECT_NE(found, nullptr) << name;
        return reinterpret_cast<Function>(found);
    }

    Sdl3Platform platform_;
    Sdl::Window* window_ = nullptr;
    std::uint32_t id_ = 0;
    IPlatformGlContext* gl_ = nullptr;
};

TEST_F(GlContext, CoreContextClearsSwapsAndReadsBack)
{
    GlContextDescription description;  // 3.3 core
    GlContextHandle context = gl_->CreateContext(id_, description);
    ASSERT_NE(context, nullptr);

    const GlContextBinding binding = gl_->GetCurrentBinding();
    EXPECT_EQ(binding.context, context);
    EXPECT_EQ(binding.windowId, id_);

    auto clearColor = procedure<void (*)(float, float, float, float)>("glClearColor");
    auto clear = procedure<void (*)(unsigned)>("glClear");
    auto finish = procedure<void (*)()>("glFinish");
    auto readPixels = procedure<void (*)(int, int, int, int, unsigned, unsigned, void*)>("glReadPixels");
    clearColor(1.0f, 0.5f, 0.0f, 1.0f);
    clear(kColorBufferBit);
    finish();
    unsigned char pixel[4] = {};
    readPixels(10, 10, 1, 1, kRgba, kUnsignedByte, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(pixel[3], 255);
    gl_->SwapBuffers(id_);

    const GlContextDescription actual = gl_->GetContextAttributes(context);
    EXPECT_EQ(actual.majorVersion, 3);
    EXPECT_EQ(actual.minorVersion, 3);
    EXPECT_EQ(actual.profile, GlContextProfile::Core);
    EXPECT_EQ(gl_->GetProcAddressLoader()("glClear"), gl_->GetProcAddress("glClear"));

    gl_->DestroyContext(context);
    EXPECT_EQ(gl_->GetCurrentBinding().context, nullptr);
    EXPECT_EQ(gl_->GetCurrentBinding().windowId, 0u);
}

TEST_F(GlContext, EsContextAndUnknownProfilesAsCore)
{
    GlContextDescription es;
    es.majorVersion = 3;
    es.minorVersion = 0;
    es.profile = GlContextProfile::Es;
    GlContextHandle context = gl_->CreateContext(id_, es);
    ASSERT_NE(context, nullptr);
    auto version = procedure<const char* (*)(unsigned)>("glGetString");
    EXPECT_NE(std::string(version(kVersion)).find("OpenGL ES 3"), std::string::npos) << version(kVersion);
    EXPECT_EQ(gl_->GetContextAttributes(context).profile, GlContextProfile::Es);
    gl_->DestroyContext(context);

    GlContextDescription odd;
    odd.profile = static_cast<GlContextProfile>(7);
    context = gl_->CreateContext(id_, odd);
    EXPECT_EQ(gl_->GetContextAttributes(context).profile, GlContextProfile::Core);
    gl_->DestroyContext(context);
    gl_->DestroyContext(nullptr);
}

TEST_F(GlContext, UnknownWindowsAreRefused)
{
    GlContextHandle context = gl_->CreateContext(id_, GlContextDescription{});
    Sdl::Window* other = Sdl::CreateWindow("gone", 16, 16, Sdl::WINDOW_OPENGL);
    const std::uint32_t goneId = Sdl::GetWindowID(other);
    Sdl::DestroyWindow(other);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"GlContext::MakeCurrent", [&] { gl_->MakeCurrent(0, context); }},
        {"GlContext::MakeCurrent", [&] { gl_->MakeCurrent(goneId, context); }},
        {"GlContext::SwapBuffers", [&] { gl_->SwapBuffers(0); }},
        {"GlContext::SwapBuffers", [&] { gl_->SwapBuffers(goneId); }},
        {"GlContext::CreateContext", [&] { gl_->CreateContext(goneId, GlContextDescription{}); }},
    };
    for (const auto& [operation, call] : calls) {
        try {
            call();
            FAIL() << operation;
        } catch (const PlatformException& e) {
            EXPECT_EQ(e.GetOperation(), operation);
            EXPECT_EQ(e.GetDetail(), "unknown or expired window id");
        }
    }
    gl_->MakeCurrent(id_, context);
    gl_->DestroyContext(context);
}

}  // namespace
