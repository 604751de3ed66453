#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/NativeDetail.h"
#include "framework/renderers/opengl/TraceBindingDetail.h"

#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <vector>

namespace {

using VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors;

// glGetError answers with the script, then 0; it counts its own calls.
struct GetErrorScript {
    std::vector<metagl::GLenum> errors;
    std::size_t next = 0;
    std::size_t calls = 0;
    bool forever = false;
};
GetErrorScript g_getErrorScript;

metagl::GLenum METAGL_APIENTRY scripted_get_error()
{
    ++g_getErrorScript.calls;
    if (g_getErrorScript.forever) {
        return g_getErrorScript.errors.front();
    }
    return g_getErrorScript.next < g_getErrorScript.errors.size() ? g_getErrorScript.errors[g_getErrorScript.next++] : 0;
}

class DrainErrorsTest : public VraTest::RecordingGlTest {
protected:
    DrainErrorsTest()
    {
        g_getErrorScript = GetErrorScript{};
        fake.Override("glGetError", reinterpret_cast<metagl::GlProcedure>(&scripted_get_error));
        Load();
    }
};

TEST_F(DrainErrorsTest, NamesEveryQueuedError)
{
    g_getErrorScript.errors = {0x501, 0x502};
    EXPECT_EQ("InvalidValue(0x501), InvalidOperation(0x502)", DrainNativeGlErrors());
    EXPECT_EQ(3u, g_getErrorScript.calls);

    g_getErrorScript = GetErrorScript{{0x500, 0x503, 0x504, 0x505, 0x506, 0x507, 0x9999}};
    EXPECT_EQ("InvalidEnum(0x500), StackOverflow(0x503), StackUnderflow(0x504), OutOfMemory(0x505), "
              "InvalidFramebufferOperation(0x506), ContextLost(0x507), ?(0x9999)",
        DrainNativeGlErrors());
}

TEST_F(DrainErrorsTest, EmptyQueueAsksOnce)
{
    EXPECT_EQ("", DrainNativeGlErrors());
    EXPECT_EQ(1u, g_getErrorScript.calls);
}

TEST_F(DrainErrorsTest, EndlessErrorStopsAtSixtyFour)
{
    g_getErrorScript.errors = {0x505};
    g_getErrorScript.forever = true;
    const std::string text = DrainNativeGlErrors();
    EXPECT_EQ(64u, g_getErrorScript.calls);
    std::size_t entries = 0;
    for (std::size_t at = text.find("OutOfMemory"); at != std::string::npos; at = text.find("OutOfMemory", at + 1)) {
        ++entries;
    }
    EXPECT_EQ(64u, entries);
}

TEST(NativeDetailTest, ListsEveryObjectInDecimal)
{
    EXPECT_EQ("fbo=12 color=3 depth=0 msaaRbo=4 resolveFbo=5 dim=640x360 msaa=4 levels=1",
        VRA::Internal::Renderers::VudoZI::NativeDetail(12, 3, 0, 4, 5, 640, 360, 4, 1));
}

}  // namespace

namespace {

using VRA::Internal::Renderers::VudoZI::TraceBindingDetail;
using VRA::Internal::Renderers::VudoZI::VudoZIBoundTargetEXT;

std::string printed_address(const void* address)
{
    std::ostringstream text;
    text << address;
    return text.str();
}

TEST(TraceBindingDetailTest, BackBufferHasNoTargetsAndNoSlots)
{
    const VudoZIBoundTargetEXT backBuffer;
    const std::string null = printed_address(nullptr);
    EXPECT_EQ("cur2d=" + null + " curCube=" + null + " mrtCount=0 curDim=0x0", TraceBindingDetail(backBuffer));
}

TEST(TraceBindingDetailTest, ListsOnlyTheAttachedSlots)
{
    std::array<int, 3> stand{};
    const auto* first = reinterpret_cast<const VRA::Internal::Renderers::VudoZI::VudoZIRenderTargetRenderer*>(&stand[0]);
    const auto* cube = reinterpret_cast<const VRA::Internal::Renderers::VudoZI::VudoZIRenderTargetCubeRenderer*>(&stand[1]);
    VudoZIBoundTargetEXT bound;
    bound.current2D = first;
    bound.attachmentCount = 2;
    bound.width = 64;
    bound.height = 32;
    bound.slots[0] = {first, nullptr, 0};
    bound.slots[1] = {nullptr, cube, 3};
    bound.slots[2] = {first, nullptr, 0};
    const std::string null = printed_address(nullptr);
    EXPECT_EQ("cur2d=" + printed_address(first) + " curCube=" + null + " mrtCount=2 curDim=64x32 mrt0=2d:"
            + printed_address(first) + ",cube:" + null + ",face:0 mrt1=2d:" + null + ",cube:" + printed_address(cube)
            + ",face:3",
        TraceBindingDetail(bound));

    // A count beyond the record's four slots lists the four.
    bound.attachmentCount = 9;
    const std::string text = TraceBindingDetail(bound);
    std::size_t slotsListed = 0;
    for (std::size_t at = text.find(" mrt"); at != std::string::npos; at = text.find(" mrt", at + 1)) {
        ++slotsListed;
    }
    EXPECT_EQ(5u, slotsListed);  // " mrtCount=" and four slots
}

}  // namespace
