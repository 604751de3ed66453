#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/GraphicsRendererSelectionAccessEXT.h"
#include "framework/graphics/GraphicsRendererSelectionState.h"
#include "framework/platform/tests/LogCapture.h"
#include "testsupport/ScopedEnvironment.h"

#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using VRA::GraphicsRendererFallbackReason;
using VRA::GraphicsRendererFallbackRecord;
using VRA::GraphicsRendererSelection;
using VRA::GraphicsRendererSelectionAccessEXT;
using VRA::GraphicsRendererType;

namespace {

using Types = std::vector<GraphicsRendererType>;

constexpr GraphicsRendererType OPENGL33 = GraphicsRendererType::OPENGL33;
constexpr GraphicsRendererType STUB = GraphicsRendererType::STUB;
constexpr GraphicsRendererType HEADLESS = GraphicsRendererType::HEADLESS;

const char* const stubNotCompiledIn =
    "VRA::GraphicsRendererSelection: the STUB renderer is not compiled into this build. Available: OPENGL33. "
    "Rebuild with -DVRA_GRAPHICS_RENDERER=STUB, or configure a fallback chain with SetFallbackChain().";

Types AttemptOrder()
{
    const auto order = GraphicsRendererSelectionAccessEXT::GetAttemptOrder();
    return Types(order.begin(), order.end());
}

std::string InvalidOperationMessage(void (*action)())
{
    try {
        action();
    } catch (const System::InvalidOperationException& e) {
        return e.getMessageProperty();
    }
    return "(nothing thrown)";
}

// This build as the registry publishes it, with a clean selection and no
// VRA_GRAPHICS_RENDERER.
class RendererSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Publish({OPENGL33}, OPENGL33);
        GraphicsRendererSelection::ResetForTestingEXT();
        environment_.Unset("VRA_GRAPHICS_RENDERER");
    }

    void TearDown() override
    {
        Publish({OPENGL33}, OPENGL33);
        GraphicsRendererSelection::ResetForTestingEXT();
    }

    static void Publish(const Types& available, GraphicsRendererType defaultType)
    {
        GraphicsRendererSelectionAccessEXT::PublishAvailable(available, defaultType);
    }

    void SetEnvironment(const char* value) { environment_.Set("VRA_GRAPHICS_RENDERER", value); }

    VraTest::ScopedEnvironment environment_;
};

TEST(GraphicsRendererNames, PrintTheTypeTableAndUnknownOutsideIt)
{
    const std::vector<const char*> names = {
        "OPENGLES3", "OPENGL33", "WEBGL2", "WEBGPU", "HEADLESS", "SOFTWARE", "STUB", "DIRECTX9", "SDLGPU", "LEGACY3D"};
    for (int value = 0; value < 10; ++value) {
        EXPECT_EQ(VRA::getGraphicsRendererName(static_cast<GraphicsRendererType>(value)), names[value]);
    }
    EXPECT_EQ(VRA::getGraphicsRendererName(static_cast<GraphicsRendererType>(10)), "UNKNOWN");
    EXPECT_EQ(VRA::getGraphicsRendererName(static_cast<GraphicsRendererType>(-1)), "UNKNOWN");
}

TEST_F(RendererSelection, UnconfiguredSelectsTheDefaultAlone)
{
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), OPENGL33);
    EXPECT_EQ(AttemptOrder(), Types{OPENGL33});
    EXPECT_FALSE(GraphicsRendererSelection::IsFallbackEnabled());
    EXPECT_FALSE(GraphicsRendererSelection::IsLatched());
    EXPECT_TRUE(GraphicsRendererSelection::IsAvailable(OPENGL33));
    EXPECT_FALSE(GraphicsRendererSelection::IsAvailable(STUB));
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::GetActive(); }),
        "VRA::GraphicsRendererSelection::GetActive() was called before any graphics renderer had been created. Use "
        "GetSelected() for the renderer VRA will attempt.");
}

struct EnvironmentCase {
    const char* value;
    GraphicsRendererType selected;  // when accepted
    const char* error;              // when refused
};

class RendererSelectionEnvironment
    : public RendererSelection
    , public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(RendererSelectionEnvironment, NamesTheRendererOrIsRefusedWithItsReason)
{
    const EnvironmentCase& c = GetParam();
    SetEnvironment(c.value);
    if (c.error == nullptr) {
        EXPECT_EQ(GraphicsRendererSelection::GetSelected(), c.selected);
        EXPECT_EQ(AttemptOrder(), Types{c.selected});
        return;
    }
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::GetSelected(); }), c.error);
    // The refusal sticks for every later query.
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelectionAccessEXT::GetAttemptOrder(); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(Values, RendererSelectionEnvironment,
    ::testing::Values(EnvironmentCase{"opengl33", OPENGL33, nullptr}, EnvironmentCase{"OpenGL33", OPENGL33, nullptr},
        EnvironmentCase{"", OPENGL33, nullptr},
        EnvironmentCase{"vulkan", OPENGL33,
            "VRA_GRAPHICS_RENDERER=\"vulkan\" names the VULKAN graphics renderer, which VRA has retired; its C ABI "
            "value 8 stays permanently reserved and no surviving renderer stands in for it "
            "(docs/removed-renderers.md). Available in this build: OPENGL33"},
        EnvironmentCase{"Sdl_Renderer", OPENGL33,
            "VRA_GRAPHICS_RENDERER=\"Sdl_Renderer\" names the SDL_RENDERER graphics renderer, which VRA has retired; "
            "its C ABI value 1 stays permanently reserved and no surviving renderer stands in for it "
            "(docs/removed-renderers.md). Available in this build: OPENGL33"},
        EnvironmentCase{"rlgl", OPENGL33,
            "VRA_GRAPHICS_RENDERER=\"rlgl\" names the RLGL graphics renderer, which VRA has retired; its C ABI value "
            "51 stays permanently reserved and no surviving renderer stands in for it (docs/removed-renderers.md). "
            "Available in this build: OPENGL33"},
        EnvironmentCase{" opengl33", OPENGL33,
            "VRA_GRAPHICS_RENDERER=\" opengl33\" does not name any VRA graphics renderer. Available in this build: "
            "OPENGL33"},
        EnvironmentCase{"vulkan2", OPENGL33,
            "VRA_GRAPHICS_RENDERER=\"vulkan2\" does not name any VRA graphics renderer. Available in this build: "
            "OPENGL33"},
        EnvironmentCase{"STUB", OPENGL33, stubNotCompiledIn}));

TEST_F(RendererSelection, EnvironmentIsReadOnceUntilReset)
{
    SetEnvironment("garbage");
    EXPECT_THROW(GraphicsRendererSelection::GetSelected(), System::InvalidOperationException);
    SetEnvironment("opengl33");
    EXPECT_THROW(GraphicsRendererSelection::GetSelected(), System::InvalidOperationException);
    GraphicsRendererSelection::ResetForTestingEXT();
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), OPENGL33);
    SetEnvironment("garbage");
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), OPENGL33);
}

TEST_F(RendererSelection, PreferenceWinsWithoutReadingTheEnvironment)
{
    SetEnvironment("garbage");
    GraphicsRendererSelection::SetPreferred(OPENGL33);
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), OPENGL33);
    EXPECT_EQ(AttemptOrder(), Types{OPENGL33});
}

TEST_F(RendererSelection, PreferenceOverridesAStickyEnvironmentError)
{
    SetEnvironment("garbage");
    EXPECT_THROW(GraphicsRendererSelection::GetSelected(), System::InvalidOperationException);
    GraphicsRendererSelection::SetPreferred("OPENGL33");
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), OPENGL33);
}

TEST_F(RendererSelection, StubFromTheEnvironmentIsAcceptedOnceFallbackIsOn)
{
    SetEnvironment("STUB");
    GraphicsRendererSelection::EnableAutomaticFallback(true);
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), STUB);
    EXPECT_EQ(AttemptOrder(), (Types{STUB, OPENGL33}));
}

TEST_F(RendererSelection, PreferringARendererNotCompiledInIsRefusedWithoutFallback)
{
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::SetPreferred(STUB); }), stubNotCompiledIn);
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), OPENGL33);

    GraphicsRendererSelection::SetFallbackChain({});
    GraphicsRendererSelection::SetPreferred(STUB);
    EXPECT_EQ(AttemptOrder(), Types{STUB});
}

TEST_F(RendererSelection, PreferredNameIsMatchedIgnoringAsciiCaseOnly)
{
    GraphicsRendererSelection::SetPreferred("openGL33");
    EXPECT_EQ(GraphicsRendererSelection::GetSelected(), OPENGL33);

    const std::vector<std::pair<const char*, std::string>> refused = {
        {"Vulkan",
            "\"Vulkan\" names the VULKAN graphics renderer, which VRA has retired; its C ABI value 8 stays "
            "permanently reserved and no surviving renderer stands in for it (docs/removed-renderers.md). "
            "Available in this build: OPENGL33"},
        {"opengl33 ", "\"opengl33 \" does not name any VRA graphics renderer. Available in this build: OPENGL33"},
        {"", "\"\" does not name any VRA graphics renderer. Available in this build: OPENGL33"}};
    for (const auto& [name, message] : refused) {
        try {
            GraphicsRendererSelection::SetPreferred(std::string_view(name));
            ADD_FAILURE() << name;
        } catch (const System::ArgumentException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "name");
            EXPECT_EQ(e.getMessageProperty(), System::ArgumentException::AppendParamNameSuffix(message, "name"));
        }
    }
}

TEST_F(RendererSelection, FallbackChainAddsEachTypeOnceAfterTheSelected)
{
    GraphicsRendererSelection::SetFallbackChain({});
    EXPECT_TRUE(GraphicsRendererSelection::IsFallbackEnabled());
    EXPECT_EQ(AttemptOrder(), Types{OPENGL33});

    const Types chain = {OPENGL33, STUB, STUB, HEADLESS, OPENGL33};
    GraphicsRendererSelection::SetFallbackChain(chain);
    EXPECT_EQ(AttemptOrder(), (Types{OPENGL33, STUB, HEADLESS}));

    GraphicsRendererSelection::EnableAutomaticFallback(false);
    EXPECT_FALSE(GraphicsRendererSelection::IsFallbackEnabled());
    EXPECT_EQ(AttemptOrder(), Types{OPENGL33});
}

TEST_F(RendererSelection, AutomaticChainOrdersByRankKeepingTheRegistryOrder)
{
    const auto unknown = static_cast<GraphicsRendererType>(42);
    Publish({STUB, GraphicsRendererType::LEGACY3D, HEADLESS, OPENGL33, GraphicsRendererType::SOFTWARE,
                GraphicsRendererType::WEBGPU, unknown, GraphicsRendererType::DIRECTX9, GraphicsRendererType::WEBGL2},
        HEADLESS);
    GraphicsRendererSelection::EnableAutomaticFallback(true);
    EXPECT_EQ(AttemptOrder(),
        (Types{HEADLESS, OPENGL33, GraphicsRendererType::DIRECTX9, GraphicsRendererType::WEBGPU,
            GraphicsRendererType::WEBGL2, GraphicsRendererType::LEGACY3D, unknown, GraphicsRendererType::SOFTWARE,
            STUB}));
}

TEST_F(RendererSelection, AutomaticChainPutsHardwareBeforeSoftwareAndHeadless)
{
    Publish({HEADLESS, OPENGL33, GraphicsRendererType::SOFTWARE, GraphicsRendererType::WEBGPU}, OPENGL33);
    GraphicsRendererSelection::EnableAutomaticFallback(true);
    EXPECT_EQ(AttemptOrder(), (Types{OPENGL33, GraphicsRendererType::WEBGPU, GraphicsRendererType::SOFTWARE, HEADLESS}));
}

TEST_F(RendererSelection, BadEnvironmentFailsTheChainSetterAfterItStoredTheChain)
{
    SetEnvironment("garbage");
    const Types chain = {HEADLESS};
    EXPECT_THROW(GraphicsRendererSelection::SetFallbackChain(chain), System::InvalidOperationException);
    EXPECT_TRUE(GraphicsRendererSelection::IsFallbackEnabled());
    EXPECT_THROW(GraphicsRendererSelectionAccessEXT::GetAttemptOrder(), System::InvalidOperationException);
}

TEST_F(RendererSelection, LatchedSettersRefuseAndNameTheRendererInUse)
{
    GraphicsRendererSelectionAccessEXT::Latch(OPENGL33);
    EXPECT_TRUE(GraphicsRendererSelection::IsLatched());
    EXPECT_EQ(GraphicsRendererSelection::GetActive(), OPENGL33);
    const std::string tail = " was called after VRA had already begun using the OPENGL33 renderer. The graphics "
                             "renderer must be selected before the first GraphicsDevice is constructed; it cannot be "
                             "changed afterwards.";
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::SetPreferred(OPENGL33); }),
        "VRA::GraphicsRendererSelection::SetPreferred" + tail);
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::SetPreferred("opengl33"); }),
        "VRA::GraphicsRendererSelection::SetPreferred" + tail);
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::SetFallbackChain({}); }),
        "VRA::GraphicsRendererSelection::SetFallbackChain" + tail);
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::EnableAutomaticFallback(true); }),
        "VRA::GraphicsRendererSelection::EnableAutomaticFallback" + tail);
    EXPECT_FALSE(GraphicsRendererSelection::IsFallbackEnabled());
    // An unknown name is refused as such before the latch is looked at.
    EXPECT_THROW(GraphicsRendererSelection::SetPreferred("nope"), System::ArgumentException);
}

TEST_F(RendererSelection, RecordedFallbacksAreKeptAndLogged)
{
    VraTest::LogCapture log;
    GraphicsRendererSelectionAccessEXT::RecordFallback({STUB, GraphicsRendererFallbackReason::NotCompiledIn, "absent"});
    GraphicsRendererSelectionAccessEXT::Latch(OPENGL33);
    GraphicsRendererSelectionAccessEXT::RecordFallback(
        {HEADLESS, static_cast<GraphicsRendererFallbackReason>(7), "odd reason"});
    const auto history = GraphicsRendererSelection::GetFallbackHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].type, STUB);
    EXPECT_EQ(history[0].reason, GraphicsRendererFallbackReason::NotCompiledIn);
    EXPECT_EQ(history[1].message, "odd reason");
    const std::vector<VraTest::LogRecord> records = log.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].level, VRA::LogLevel::WARN);
    EXPECT_EQ(records[0].line, "[WARN][RENDER] graphics renderer STUB was not used (NotCompiledIn): absent");
    EXPECT_EQ(records[1].line, "[WARN][RENDER] graphics renderer HEADLESS was not used (UNKNOWN): odd reason");
}

TEST_F(RendererSelection, ResetAfterLatchKeepsWhatWasPublished)
{
    VraTest::LogCapture log;
    GraphicsRendererSelection::SetFallbackChain({});
    GraphicsRendererSelectionAccessEXT::RecordFallback({STUB, GraphicsRendererFallbackReason::ProbeUnavailable, ""});
    GraphicsRendererSelectionAccessEXT::Latch(OPENGL33);
    GraphicsRendererSelection::ResetForTestingEXT();
    EXPECT_FALSE(GraphicsRendererSelection::IsLatched());
    EXPECT_THROW(GraphicsRendererSelection::GetActive(), System::InvalidOperationException);
    EXPECT_TRUE(GraphicsRendererSelection::GetFallbackHistory().empty());
    EXPECT_FALSE(GraphicsRendererSelection::IsFallbackEnabled());
    const auto available = GraphicsRendererSelection::GetAvailable();
    EXPECT_EQ(Types(available.begin(), available.end()), Types{OPENGL33});
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::SetPreferred(STUB); }), stubNotCompiledIn);
}

TEST_F(RendererSelection, EmptyAvailableListPrintsAsNone)
{
    Publish({}, OPENGL33);
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::SetPreferred(OPENGL33); }),
        "VRA::GraphicsRendererSelection: the OPENGL33 renderer is not compiled into this build. Available: <none>. "
        "Rebuild with -DVRA_GRAPHICS_RENDERER=OPENGL33, or configure a fallback chain with SetFallbackChain().");
    SetEnvironment("x");
    EXPECT_EQ(InvalidOperationMessage([] { GraphicsRendererSelection::GetSelected(); }),
        "VRA_GRAPHICS_RENDERER=\"x\" does not name any VRA graphics renderer. Available in this build: <none>");
}

// Runs in a fresh process whose record is put back to its state before the
// renderer registry's start-up publication, which this binary links in.
TEST(RendererSelectionBeforePublication, AcceptsEveryTypeAndDefaultsToStub)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::unsetenv("VRA_GRAPHICS_RENDERER");
            VRA::Internal::SelectionState() = VRA::Internal::GraphicsRendererSelectionState();
            bool ok = GraphicsRendererSelection::GetSelected() == STUB
                && !GraphicsRendererSelection::IsAvailable(OPENGL33)
                && GraphicsRendererSelection::GetAvailable().empty();
            GraphicsRendererSelection::SetPreferred(HEADLESS);
            ok = ok && GraphicsRendererSelection::GetSelected() == HEADLESS;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
