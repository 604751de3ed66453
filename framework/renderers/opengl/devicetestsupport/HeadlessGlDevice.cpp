#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"

#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRendererDescriptors.h"

#include <cstdint>

namespace VraTest {

namespace {

using VRA::Internal::Renderers::GraphicsRendererCreateArgs;
using VRA::Internal::Renderers::GraphicsRendererDescriptor;

const GraphicsRendererDescriptor& ListedDescriptorFor(HeadlessGlDevice::GlProfile profile)
{
    namespace VudoZI = VRA::Internal::Renderers::VudoZI;
    switch (profile) {
    case HeadlessGlDevice::GlProfile::OpenGLES30:
        return VudoZI::GetDescriptorOpenGLES3();
    case HeadlessGlDevice::GlProfile::WebGL2:
        return VudoZI::GetDescriptorWebGL2();
    case HeadlessGlDevice::GlProfile::OpenGL33Core:
        break;
    }
    return VudoZI::GetDescriptorOpenGL33();
}

// Any window id will do: the headless context draws every window into its pbuffer.
constexpr std::uint32_t kPbufferWindowId = 1;

// The renderer's own descriptor, made windowless; its surface is the back
// buffer's size on the pbuffer's window id.
GraphicsRendererDescriptor WindowlessDescriptorFor(HeadlessGlDevice::GlProfile profile)
{
    GraphicsRendererDescriptor descriptor = ListedDescriptorFor(profile);
    descriptor.usesWindow = false;
    descriptor.factory = [listed = descriptor.factory](const GraphicsRendererCreateArgs& args) {
        GraphicsRendererCreateArgs sized = args;
        sized.surfaceInfo.windowId = kPbufferWindowId;
        sized.surfaceInfo.pixelWidth = args.virtualWidth;
        sized.surfaceInfo.pixelHeight = args.virtualHeight;
        return listed(sized);
    };
    return descriptor;
}

}  // namespace

HeadlessGlDevice::HeadlessGlDevice(int backBufferWidth, int backBufferHeight, GlProfile profile)
    : savedProfile_(VRA::Internal::Renderers::VudoZI::ActiveGlProfile())
{
    for (const char* name : {"VRA_DEBUG_UNAVAILABLE_RENDERERS", "VRA_DEBUG_FAIL_RENDERER_INIT",
             "VRA_FORCE_HEADLESS_DEVICE_EXT", "VRA_GRAPHICS_RENDERER"}) {
        environment_.Unset(name);
    }
    VRA::Platform::SetCurrentPlatform(&platform_);
    Microsoft::Xna::Framework::Graphics::GraphicsAdapter::AdaptersChanged();
    VRA::GraphicsRendererSelection::ResetForTestingEXT();
    VRA::Internal::Renderers::GraphicsRendererRegistry::PublishForTesting({WindowlessDescriptorFor(profile)});
    try {
        device_ = std::make_unique<Microsoft::Xna::Framework::Graphics::GraphicsDevice>(
            *Microsoft::Xna::Framework::Graphics::GraphicsAdapter::getDefaultAdapterProperty(),
            Microsoft::Xna::Framework::Graphics::GraphicsProfile::HiDef,
            Microsoft::Xna::Framework::Graphics::PresentationParameters::CreateWindowedEXT(
                backBufferWidth, backBufferHeight));
    } catch (...) {
        restoreProcessState();
        throw;
    }
}

HeadlessGlDevice::~HeadlessGlDevice()
{
    restoreProcessState();
}

void HeadlessGlDevice::restoreProcessState()
{
    device_.reset();
    VRA::Internal::Renderers::GraphicsRendererRegistry::ResetForTesting();
    VRA::GraphicsRendererSelection::ResetForTestingEXT();
    VRA::Platform::SetCurrentPlatform(nullptr);
    VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile_);
}

}  // namespace VraTest
