#include "framework/graphics/tests/DeviceTestSupport.h"

#include "framework/input/Mouse.h"
#include "framework/input/TextInputEXT.h"
#include "framework/input/TouchPanel.h"
#include "framework/input/tests/FakeInputPlatform.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Input::Mouse;
using Microsoft::Xna::Framework::Input::TextInputEXT;
using Microsoft::Xna::Framework::Input::Touch::TouchPanel;

// Windows as in the other device tests, plus text input and a mouse that
// record which window they were asked about.
class InputWindowPlatform : public VraTest::WindowPlatform {
public:
    VRA::Input::Testing::FakeTextInput textInput;
    VRA::Input::Testing::FakeMouse mouse;

    VRA::Platform::IPlatformTextInput* GetTextInput() override { return &textInput; }
    VRA::Platform::IPlatformMouse* GetMouse() override { return &mouse; }
};

class DeviceInputTests : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        VRA::Platform::SetCurrentPlatform(&inputPlatform);
        ResetInput();
    }
    void TearDown() override
    {
        ResetInput();
        DeviceFixture::TearDown();
    }

    static void ResetInput()
    {
        Mouse::ResetForTests();
        TextInputEXT::ResetForTests();
        TouchPanel::ResetForTests();
    }

    // The window ids text input and the mouse now talk to the platform about.
    std::pair<std::string, std::string> FollowedWindows()
    {
        inputPlatform.textInput.calls.clear();
        inputPlatform.mouse.calls.clear();
        TextInputEXT::StartTextInput();
        Mouse::SetPosition(0, 0);
        const auto first = [](const std::vector<std::string>& calls) {
            return calls.empty() ? std::string("(none)") : calls.front();
        };
        return {first(inputPlatform.textInput.calls), first(inputPlatform.mouse.calls)};
    }

    InputWindowPlatform inputPlatform;
};

TEST_F(DeviceInputTests, TextInputAndTheMouseFollowACreatedWindow)
{
    auto device = MakeDevice();
    const std::uint32_t id = device->GetPlatformWindowInternal()->GetId();
    EXPECT_EQ(TextInputEXT::getWindowHandleProperty(), id);
    EXPECT_EQ(Mouse::getWindowHandleProperty(), id);
    EXPECT_EQ(FollowedWindows(), std::make_pair("Start " + std::to_string(id) + " 0", "SetPosition " +
                                                    std::to_string(id) + " 0 0"));
}

TEST_F(DeviceInputTests, TextInputAndTheMouseFollowAnAdoptedWindow)
{
    auto parameters = Windowed();
    parameters.setDeviceWindowHandleProperty(77);
    auto device = MakeDevice(parameters);
    EXPECT_EQ(TextInputEXT::getWindowHandleProperty(), 77u);
    EXPECT_EQ(Mouse::getWindowHandleProperty(), 77u);
    EXPECT_EQ(FollowedWindows().second, "SetPosition 77 0 0");
}

TEST_F(DeviceInputTests, DisposingADeviceDetachesOnlyFromItsOwnWindow)
{
    auto first = MakeDevice();
    auto second = MakeDevice();
    const std::uint32_t secondId = second->GetPlatformWindowInternal()->GetId();
    first->Dispose();
    EXPECT_EQ(TextInputEXT::getWindowHandleProperty(), secondId);
    EXPECT_EQ(Mouse::getWindowHandleProperty(), secondId);

    second->Dispose();
    EXPECT_EQ(TextInputEXT::getWindowHandleProperty(), 0u);
    EXPECT_EQ(Mouse::getWindowHandleProperty(), 0u);
    EXPECT_EQ(FollowedWindows(), std::make_pair(std::string("(none)"), std::string("SetPosition 0 0 0")));
}

// The first renderer's window is discarded; the windowless fallback must not
// leave input following the destroyed window.
TEST_F(DeviceInputTests, DiscardingAnOwnedWindowDetachesInput)
{
    auto windowless = MakeDescriptor(VRA::GraphicsRendererType::STUB);
    windowless.usesWindow = false;
    windowless.windowKind = 0;
    Publish({MakeDescriptor(VRA::GraphicsRendererType::OPENGL33), windowless});
    environment.Set("VRA_DEBUG_FAIL_RENDERER_INIT", "opengl33");
    const VRA::GraphicsRendererType chain[] = {VRA::GraphicsRendererType::STUB};
    VRA::GraphicsRendererSelection::SetFallbackChain(chain);

    auto device = MakeDevice();
    EXPECT_EQ(device->GetPlatformWindowInternal(), nullptr);
    EXPECT_EQ(inputPlatform.created.size(), 1u);
    EXPECT_EQ(TextInputEXT::getWindowHandleProperty(), 0u);
    EXPECT_EQ(Mouse::getWindowHandleProperty(), 0u);
}

TEST_F(DeviceInputTests, TouchPanelGetsTheBackBufferSize)
{
    auto device = MakeDevice(Windowed(640, 360));
    EXPECT_EQ(TouchPanel::getDisplayWidthProperty(), 640);
    EXPECT_EQ(TouchPanel::getDisplayHeightProperty(), 360);

    device->Reset(Windowed(1024, 768));
    EXPECT_EQ(TouchPanel::getDisplayWidthProperty(), 1024);
    EXPECT_EQ(TouchPanel::getDisplayHeightProperty(), 768);

    VraTest::FakeWindow::failSetSize = true;
    EXPECT_THROW(device->Reset(Windowed(320, 200)), std::runtime_error);
    VraTest::FakeWindow::failSetSize = false;
    EXPECT_EQ(TouchPanel::getDisplayWidthProperty(), 1024);
    EXPECT_EQ(TouchPanel::getDisplayHeightProperty(), 768);
}

}  // namespace
