#pragma once

// A platform with a manual clock and scripted events, and a fixture that runs
// games on it with the recording renderer.

#include "framework/app/Game.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "framework/platform/IPlatformSystemInfo.h"
#include "framework/platform/tests/LogCapture.h"
#include "runtime/tests/AppContextSupport.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VraTest {

// Counts in 100 ns units. Delay(n) advances by n ms plus the scripted
// overshoot; every counter read costs a little time, so a wait that yields
// still ends.
class LocaleSystemInfo : public VRA::Platform::IPlatformSystemInfo {
public:
    std::vector<VRA::Platform::PreferredLocale> locales;

    std::string GetPlatformName() const override { return "Fake"; }
    std::int32_t GetSystemMemoryMegabytes() const override { return 0; }
    std::int32_t GetLogicalCoreCount() const override { return 1; }
    std::vector<VRA::Platform::PreferredLocale> GetPreferredLocales() const override { return locales; }
    VRA::Platform::PowerInfo GetPowerInfo() const override { return {}; }
    bool OpenUrl(const std::string&) override { return false; }
};

class ClockPlatform : public WindowPlatform {
public:
    LocaleSystemInfo systemInfo;
    VRA::Platform::IPlatformSystemInfo* GetSystemInfo() override { return &systemInfo; }

    static constexpr std::uint64_t Frequency = 10'000'000;

    std::uint64_t frequency = Frequency;
    mutable std::uint64_t now = 1;
    std::uint64_t readCost = 2000;
    std::uint64_t delayOvershoot = 0;
    std::vector<std::uint32_t> delays;
    std::deque<std::vector<VRA::Platform::PlatformEvent>> scriptedBatches;
    int polls = 0;

    void AdvanceMilliseconds(std::uint64_t milliseconds) { now += milliseconds * 10'000; }

    std::uint64_t GetPerformanceCounter() const override
    {
        const std::uint64_t value = now;
        now += readCost;
        return value;
    }
    std::uint64_t GetPerformanceFrequency() const override { return frequency; }
    void Delay(std::uint32_t milliseconds) override
    {
        delays.push_back(milliseconds);
        now += static_cast<std::uint64_t>(milliseconds) * 10'000 + delayOvershoot;
    }
    void PollEvents(std::vector<VRA::Platform::PlatformEvent>& events) override
    {
        ++polls;
        events.clear();
        if (!scriptedBatches.empty()) {
            events = std::move(scriptedBatches.front());
            scriptedBatches.pop_front();
        }
    }
};

// A game that records what the loop hands it and runs scripted actions from
// inside its updates.
class RecordingGame : public Microsoft::Xna::Framework::Game {
public:
    using GameTime = Microsoft::Xna::Framework::GameTime;

    struct Seen {
        long long elapsedTicks;
        long long totalTicks;
        bool runningSlowly;
    };

    explicit RecordingGame(std::unique_ptr<VRA::Platform::IPlatform> platform) : Game(std::move(platform))
    {
        Activated += [this](System::Object*, const System::EventArgs&) { log.push_back("Activated"); };
        Deactivated += [this](System::Object*, const System::EventArgs&) { log.push_back("Deactivated"); };
    }

    std::vector<std::string> log;
    std::vector<Seen> updates;
    std::vector<Seen> draws;
    // Called with the index of the update (counted from 0) inside Update.
    std::function<void(RecordingGame&, std::size_t)> onUpdate;
    std::size_t exitAfterUpdates = 0;

    using Game::Dispose;

protected:
    void BeginRun() override { log.push_back("BeginRun"); }
    void EndRun() override { log.push_back("EndRun"); }
    void Initialize() override
    {
        log.push_back("Initialize");
        Game::Initialize();
    }
    void LoadContent() override { log.push_back("LoadContent"); }
    void Update(GameTime& gameTime) override
    {
        const std::size_t index = updates.size();
        updates.push_back(See(gameTime));
        if (onUpdate) {
            onUpdate(*this, index);
        }
        if (exitAfterUpdates != 0 && updates.size() >= exitAfterUpdates) {
            Exit();
        }
        Game::Update(gameTime);
    }
    void Draw(const GameTime& gameTime) override
    {
        draws.push_back(See(gameTime));
        log.push_back("Draw");
        Game::Draw(gameTime);
    }
    void OnExiting(System::Object* sender, const System::EventArgs& args) override
    {
        log.push_back("OnExiting");
        Game::OnExiting(sender, args);
    }

private:
    static Seen See(const GameTime& time)
    {
        return {time.getElapsedGameTimeProperty().getTicksProperty(), time.getTotalGameTimeProperty().getTicksProperty(),
                time.getIsRunningSlowlyProperty()};
    }
};

// Also records which windows' surfaces were invalidated.
class GameRenderer : public TestRenderer {
public:
    std::vector<unsigned> invalidated;
    void OnSurfaceInvalidated(unsigned windowId) override { invalidated.push_back(windowId); }
};

class GameFixture : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        auto descriptor = MakeDescriptor(VRA::GraphicsRendererType::OPENGL33);
        descriptor.factory = [this](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            auto renderer = std::make_unique<GameRenderer>();
            renderer_ = renderer.get();
            gameRenderer = renderer.get();
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(std::move(renderer));
        };
        Publish({descriptor});
        auto owned = std::make_unique<ClockPlatform>();
        clock = owned.get();
        game = std::make_unique<RecordingGame>(std::move(owned));
    }

    void TearDown() override
    {
        game.reset();
        DeviceFixture::TearDown();
    }

    // Runs frames until the game has drawn `count` times or stopped.
    void RunUntilDraws(std::size_t count)
    {
        while (game->draws.size() < count && game->RunFrameEXT()) {
        }
    }

    static constexpr long long Target = 166667;

    // Constructing a game sets the argument-message switch when it is unset.
    ScopedAppContext appContext_;
    ClockPlatform* clock = nullptr;
    GameRenderer* gameRenderer = nullptr;
    std::unique_ptr<RecordingGame> game;
};

}  // namespace VraTest
