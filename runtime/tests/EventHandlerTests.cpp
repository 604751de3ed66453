#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/Object.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using System::EventArgs;
using System::EventHandler;
using System::Object;

namespace {

struct ScoreEventArgs : EventArgs {
    explicit ScoreEventArgs(int value) : score(value) {}
    int score;
};

// Records which handlers ran, in order.
class Recorder {
public:
    EventHandler<ScoreEventArgs>::Handler handler(std::string name)
    {
        return [this, name](Object*, const ScoreEventArgs& args) {
            calls.push_back(name + ":" + std::to_string(args.score));
        };
    }

    std::vector<std::string> calls;
};

TEST(EventArgsTests, EmptyIsConstantInitialisedAndPolymorphic)
{
    static_assert(std::has_virtual_destructor_v<EventArgs>);
    const EventArgs* empty = &EventArgs::Empty;
    EXPECT_EQ(dynamic_cast<const ScoreEventArgs*>(empty), nullptr);
}

TEST(EventHandlerTests, TokensCountUpIncludingEmptyHandlers)
{
    EventHandler<ScoreEventArgs> event;
    Recorder recorder;
    EXPECT_EQ(event.Add(recorder.handler("a")), 0u);
    EXPECT_EQ(event.Add(nullptr), 1u);
    EXPECT_EQ(event.Add(recorder.handler("b")), 2u);
    event += recorder.handler("c");
    EXPECT_EQ(event.Add(recorder.handler("d")), 4u);

    event.Raise(nullptr, ScoreEventArgs(7));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a:7", "b:7", "c:7", "d:7"}));
}

TEST(EventHandlerTests, RemoveIgnoresUnknownEmptyAndRepeatedTokens)
{
    EventHandler<ScoreEventArgs> unused;
    unused.Remove(0);
    unused.Raise(nullptr, ScoreEventArgs(1));

    EventHandler<ScoreEventArgs> event;
    Recorder recorder;
    event.Add(recorder.handler("a"));
    const auto empty = event.Add(nullptr);
    const auto b = event.Add(recorder.handler("b"));
    const auto c = event.Add(recorder.handler("c"));
    event.Remove(b);
    event.Remove(b);
    event.Remove(empty);
    event.Remove(999);
    EXPECT_EQ(event.Add(recorder.handler("d")), c + 1);

    event.Raise(nullptr, ScoreEventArgs(1));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a:1", "c:1", "d:1"}));
}

TEST(EventHandlerTests, RaisePassesSenderAndArgsByReference)
{
    struct Sender : Object {
        const std::string& GetTypeName() const override
        {
            static const std::string name = "Sender";
            return name;
        }
    } sender;
    EventHandler<ScoreEventArgs> event;
    const ScoreEventArgs args(3);
    Object* seenSender = nullptr;
    const ScoreEventArgs* seenArgs = nullptr;
    event += [&](Object* s, const ScoreEventArgs& a) {
        seenSender = s;
        seenArgs = &a;
    };
    event.Raise(&sender, args);
    EXPECT_EQ(seenSender, &sender);
    EXPECT_EQ(seenArgs, &args);
}

TEST(EventHandlerTests, RaiseRunsOnSnapshotOfHandlers)
{
    EventHandler<ScoreEventArgs> event;
    Recorder recorder;
    unsigned long long selfToken = 0;
    selfToken = event.Add([&](Object*, const ScoreEventArgs& args) {
        recorder.calls.push_back("self:" + std::to_string(args.score));
        event.Remove(selfToken);
        event.Add(recorder.handler("late"));
    });
    const auto victim = event.Add(recorder.handler("victim"));
    event.Add([&](Object*, const ScoreEventArgs&) { event.Remove(victim); });
    event.Add(recorder.handler("tail"));

    event.Raise(nullptr, ScoreEventArgs(1));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"self:1", "victim:1", "tail:1"}));

    recorder.calls.clear();
    event.Raise(nullptr, ScoreEventArgs(2));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"tail:2", "late:2"}));
}

TEST(EventHandlerTests, HandlerMayDestroyTheEventDuringRaise)
{
    auto event = std::make_unique<EventHandler<ScoreEventArgs>>();
    Recorder recorder;
    *event += [&](Object*, const ScoreEventArgs&) { event.reset(); };
    *event += recorder.handler("after");
    event->Raise(nullptr, ScoreEventArgs(5));
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"after:5"}));
}

TEST(EventHandlerTests, ThrowingHandlerStopsRaiseAndLeavesEventUsable)
{
    EventHandler<ScoreEventArgs> event;
    Recorder recorder;
    bool fail = true;
    event += recorder.handler("first");
    event += [&](Object*, const ScoreEventArgs&) {
        if (fail) {
            throw std::runtime_error("handler failed");
        }
    };
    event += recorder.handler("last");

    EXPECT_THROW(event.Raise(nullptr, ScoreEventArgs(1)), std::runtime_error);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first:1"}));

    fail = false;
    recorder.calls.clear();
    event.Raise(nullptr, ScoreEventArgs(2));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first:2", "last:2"}));
}

TEST(EventHandlerTests, ReplayHookSeesNewHandlerBeforeItIsListed)
{
    EventHandler<ScoreEventArgs> event;
    Recorder recorder;
    event += recorder.handler("old");
    int hookCalls = 0;
    event.SetReplayHook([&](const EventHandler<ScoreEventArgs>::Handler& handler) {
        ++hookCalls;
        handler(nullptr, ScoreEventArgs(10));
        event.Raise(nullptr, ScoreEventArgs(20));
    });

    event.Add(nullptr);
    EXPECT_EQ(hookCalls, 0);

    event += recorder.handler("new");
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"new:10", "old:20"}));

    event.SetReplayHook(nullptr);
    recorder.calls.clear();
    event += recorder.handler("plain");
    EXPECT_EQ(hookCalls, 1);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST(EventHandlerTests, ThrowingReplayHookUsesUpTokenWithoutStoringHandler)
{
    EventHandler<ScoreEventArgs> event;
    Recorder recorder;
    event.SetReplayHook([](const EventHandler<ScoreEventArgs>::Handler&) { throw std::logic_error("replay"); });
    EXPECT_THROW(event.Add(recorder.handler("lost")), std::logic_error);

    event.SetReplayHook(nullptr);
    EXPECT_EQ(event.Add(recorder.handler("kept")), 1u);
    event.Raise(nullptr, ScoreEventArgs(4));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"kept:4"}));
}

// A hook that clears or replaces the event must not leave two handlers with
// one token, or Remove would drop both.
TEST(EventHandlerTests, HookThatResetsTheEventKeepsTokensUnique)
{
    struct Case {
        const char* name;
        int handlersInReplacement;
    };
    for (const Case& c : {Case{"cleared", 0}, Case{"replaced", 3}}) {
        SCOPED_TRACE(c.name);
        EventHandler<ScoreEventArgs> event;
        Recorder recorder;
        event += recorder.handler("dropped");
        EventHandler<ScoreEventArgs> replacement;
        for (int i = 0; i < c.handlersInReplacement; ++i) {
            replacement += recorder.handler("other" + std::to_string(i));
        }
        event.SetReplayHook([&](const EventHandler<ScoreEventArgs>::Handler&) { event = replacement; });

        const auto survivor = event.Add(recorder.handler("survivor"));
        event += recorder.handler("next0");
        event += recorder.handler("next1");
        event.Remove(survivor);
        event.Raise(nullptr, ScoreEventArgs(9));

        std::vector<std::string> expected;
        for (int i = 0; i < c.handlersInReplacement; ++i) {
            expected.push_back("other" + std::to_string(i) + ":9");
        }
        expected.insert(expected.end(), {"next0:9", "next1:9"});
        EXPECT_EQ(recorder.calls, expected);
    }
}

// A copy is a snapshot: neither side sees what the other adds or removes
// afterwards, and each keeps its own token counter.
TEST(EventHandlerTests, ACopyCallsTheHandlersHeldWhenItWasMade)
{
    EventHandler<ScoreEventArgs> original;
    Recorder recorder;
    original += recorder.handler("a");
    const auto b = original.Add(recorder.handler("b"));

    EventHandler<ScoreEventArgs> constructed(original);
    EventHandler<ScoreEventArgs> assigned;
    assigned += recorder.handler("replaced");
    assigned = original;

    original.Remove(b);
    original += recorder.handler("late");
    EXPECT_EQ(constructed.Add(recorder.handler("own")), 2u);

    constructed.Raise(nullptr, ScoreEventArgs(1));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a:1", "b:1", "own:1"}));
    recorder.calls.clear();
    assigned.Raise(nullptr, ScoreEventArgs(1));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a:1", "b:1"}));

    recorder.calls.clear();
    original.Raise(nullptr, ScoreEventArgs(2));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a:2", "late:2"}));

    EventHandler<ScoreEventArgs> unused;
    EventHandler<ScoreEventArgs> copyOfUnused(unused);
    unused += recorder.handler("after");
    recorder.calls.clear();
    copyOfUnused.Raise(nullptr, ScoreEventArgs(3));
    EXPECT_TRUE(recorder.calls.empty());
}

TEST(EventHandlerTests, ACopyKeepsTheReplayHook)
{
    EventHandler<ScoreEventArgs> original;
    Recorder recorder;
    original.SetReplayHook([](const EventHandler<ScoreEventArgs>::Handler& handler) {
        handler(nullptr, ScoreEventArgs(0));
    });
    EventHandler<ScoreEventArgs> copy(original);
    original.SetReplayHook(nullptr);
    copy += recorder.handler("replayed");
    original += recorder.handler("plain");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"replayed:0"}));
}

TEST(EventHandlerTests, WorksForPlainEventArgs)
{
    EventHandler<EventArgs> event;
    const EventArgs* seen = nullptr;
    event += [&](Object*, const EventArgs& args) { seen = &args; };
    event.Raise(nullptr, EventArgs::Empty);
    EXPECT_EQ(seen, &EventArgs::Empty);
}

}  // namespace
