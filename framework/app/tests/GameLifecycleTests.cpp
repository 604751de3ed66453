#include "framework/app/tests/GameTestSupport.h"

#include "framework/app/IModalFrames.h"
#include "framework/content/ContentTypeReaderManager.h"
#include "framework/graphics/NoSuitableGraphicsDeviceException.h"
#include "framework/platform/CurrentPlatform.h"
#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/CultureInfo.h"
#include "runtime/IDisposable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Microsoft::Xna::Framework::Game;
using Microsoft::Xna::Framework::Graphics::NoSuitableGraphicsDeviceException;
using VraTest::ClockPlatform;
using VraTest::GameFixture;
using VraTest::RecordingGame;

class GameLifecycle : public GameFixture {
protected:
    static std::unique_ptr<RecordingGame> MakeGame(ClockPlatform** platform = nullptr)
    {
        auto owned = std::make_unique<ClockPlatform>();
        if (platform) {
            *platform = owned.get();
        }
        return std::make_unique<RecordingGame>(std::move(owned));
    }
};

TEST_F(GameLifecycle, ANullPlatformIsRefusedAndNothingIsInstalled)
{
    VRA::Platform::IPlatform* before = VRA::Platform::GetCurrentPlatform();
    try {
        RecordingGame refused(nullptr);
        ADD_FAILURE();
    } catch (const System::ArgumentNullException& error) {
        EXPECT_EQ(error.getParamNameProperty(), "platform");
        EXPECT_NE(std::string(error.what()).find("Game requires a non-null platform"), std::string::npos);
    }
    EXPECT_EQ(VRA::Platform::GetCurrentPlatform(), before);
}

TEST_F(GameLifecycle, TheLatestLiveGamesPlatformIsCurrent)
{
    EXPECT_EQ(VRA::Platform::GetCurrentPlatform(), clock);

    ClockPlatform* second = nullptr;
    auto other = MakeGame(&second);
    EXPECT_EQ(VRA::Platform::GetCurrentPlatform(), second);
    other.reset();
    EXPECT_EQ(VRA::Platform::GetCurrentPlatform(), clock);

    other = MakeGame(&second);
    game.reset();
    EXPECT_EQ(VRA::Platform::GetCurrentPlatform(), second);
    other.reset();
}

TEST_F(GameLifecycle, DeviceCreationFailuresBecomeNoSuitableDeviceErrors)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* prefix;
    };
    const Case cases[] = {
        {"argument", [] { throw System::ArgumentException("bad size", "width"); },
         "The device creation parameters contain invalid configuration options. bad size"},
        {"other", [] { throw std::runtime_error("no GPU"); }, "Unable to create the graphics device. "},
    };
    for (const Case& c : cases) {
        auto descriptor = MakeDescriptor(VRA::GraphicsRendererType::OPENGL33);
        descriptor.probeAvailable = [&c] {
            c.fail();
            return true;
        };
        Publish({descriptor});
        VRA::Platform::IPlatform* before = VRA::Platform::GetCurrentPlatform();
        try {
            MakeGame();
            ADD_FAILURE() << c.name;
        } catch (const NoSuitableGraphicsDeviceException& error) {
            EXPECT_EQ(std::string(error.getMessageProperty()).rfind(c.prefix, 0), 0u) << c.name << ": " << error.what();
        }
        EXPECT_EQ(VRA::Platform::GetCurrentPlatform(), before) << c.name;
    }
}

TEST_F(GameLifecycle, ConstructionKeepsAnArgumentMessageSwitchTheProgramSet)
{
    bool value = true;
    System::AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    auto other = MakeGame();
    ASSERT_TRUE(System::AppContext::TryGetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", value));
    EXPECT_FALSE(value);
    System::AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", true);
}

class GameCulture : public GameLifecycle {
protected:
    void SetUp() override
    {
        GameLifecycle::SetUp();
        ResetCultures();
    }
    void TearDown() override
    {
        ResetCultures();
        GameLifecycle::TearDown();
    }
    static void ResetCultures()
    {
        System::Globalization::CultureInfo::setDefaultThreadCurrentCultureProperty(nullptr);
        System::Globalization::CultureInfo::setDefaultThreadCurrentUICultureProperty(nullptr);
    }
    static std::string DefaultName()
    {
        auto culture = System::Globalization::CultureInfo::getDefaultThreadCurrentCultureProperty();
        return culture ? culture->getNameProperty() : "<none>";
    }
    static std::string DefaultUIName()
    {
        auto culture = System::Globalization::CultureInfo::getDefaultThreadCurrentUICultureProperty();
        return culture ? culture->getNameProperty() : "<none>";
    }
    std::unique_ptr<RecordingGame> MakeGameWithLocales(std::vector<VRA::Platform::PreferredLocale> locales)
    {
        auto owned = std::make_unique<ClockPlatform>();
        owned->systemInfo.locales = std::move(locales);
        return std::make_unique<RecordingGame>(std::move(owned));
    }
};

TEST_F(GameCulture, TheFirstUsablePreferredLocaleBecomesTheDefault)
{
    struct Case {
        const char* name;
        std::vector<VRA::Platform::PreferredLocale> locales;
        const char* expected;
    };
    const Case cases[] = {
        {"language and country", {{"fr", "CA"}}, "fr-CA"},
        {"empty language skipped", {{"", "DE"}, {"de", ""}}, "de"},
        {"malformed name skipped", {{"english", ""}, {"fr", "CA"}}, "fr-CA"},
        {"none usable", {{"", ""}}, "<none>"},
    };
    for (const Case& c : cases) {
        ResetCultures();
        auto other = MakeGameWithLocales(c.locales);
        EXPECT_EQ(DefaultName(), c.expected) << c.name;
        EXPECT_EQ(DefaultUIName(), c.expected) << c.name;
    }
}

TEST_F(GameCulture, ACultureTheProgramSetStays)
{
    System::Globalization::CultureInfo::setDefaultThreadCurrentCultureProperty(
        std::make_shared<const System::Globalization::CultureInfo>("de-DE"));
    auto other = MakeGameWithLocales({{"fr", "CA"}});
    EXPECT_EQ(DefaultName(), "de-DE");
    EXPECT_EQ(DefaultUIName(), "fr-CA");
}

class CountingComponent : public Microsoft::Xna::Framework::IGameComponent, public System::IDisposable {
public:
    int initialized = 0;
    int disposed = 0;
    void Initialize() override { ++initialized; }
    void Dispose() override { ++disposed; }
};

TEST_F(GameLifecycle, ASecondDisposeIsHarmless)
{
    CountingComponent component;
    game->getComponentsProperty().Add(&component);
    int disposedEvents = 0;
    game->Disposed += [&](System::Object* sender, const System::EventArgs&) {
        EXPECT_EQ(sender, game.get());
        ++disposedEvents;
    };
    game->Dispose();
    game->Dispose();
    EXPECT_EQ(component.disposed, 1);
    EXPECT_EQ(disposedEvents, 1);
    game->getComponentsProperty().Remove(&component);
}

// Leaves the collection while it is being disposed; the collection held its
// only owner.
class SelfRemovingComponent : public Microsoft::Xna::Framework::IGameComponent, public System::IDisposable {
public:
    explicit SelfRemovingComponent(Microsoft::Xna::Framework::GameComponentCollection& components, int& disposed)
        : components_(components), disposed_(disposed)
    {
    }
    void Initialize() override {}
    void Dispose() override
    {
        components_.Remove(this);
        ++disposed_;
    }

private:
    Microsoft::Xna::Framework::GameComponentCollection& components_;
    int& disposed_;
};

TEST_F(GameLifecycle, DisposeKeepsAComponentAliveWhileItRemovesItself)
{
    int disposed = 0;
    auto& components = game->getComponentsProperty();
    components.Add(std::make_shared<SelfRemovingComponent>(components, disposed));
    components.Add(std::make_shared<SelfRemovingComponent>(components, disposed));
    game->Dispose();
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(components.getCountProperty(), 0u);
}

TEST_F(GameLifecycle, ConstructionDeclaresTheBuiltinContentReaders)
{
    Microsoft::Xna::Framework::Content::detail::NoteEveryBuiltinXnbReaderRegistered();
    auto second = MakeGame();
    EXPECT_TRUE(Microsoft::Xna::Framework::Content::detail::DeclaredXnbReadersPending());
}

TEST_F(GameLifecycle, RunInitialisesComponentsOnceAndLoadsContent)
{
    CountingComponent component;
    game->getComponentsProperty().Add(&component);
    game->exitAfterUpdates = 2;
    game->Run();
    EXPECT_EQ(component.initialized, 1);
    EXPECT_EQ(game->log[0], "Initialize");
    EXPECT_EQ(game->log[1], "LoadContent");
    game->getComponentsProperty().Remove(&component);
}

TEST_F(GameLifecycle, TheModalFrameServiceFollowsTheLatestGame)
{
    auto* frames = VRA::Internal::Runtime::activeModalFrames();
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(game->getServicesProperty().GetService<VRA::Internal::Runtime::IModalFrames>(), frames);
    // Not run yet: no frame, no poll.
    EXPECT_FALSE(frames->runModalFrame());
    EXPECT_EQ(clock->polls, 0);
    game.reset();
    EXPECT_EQ(VRA::Internal::Runtime::activeModalFrames(), nullptr);
}

TEST_F(GameLifecycle, ReplacementDevicesServeTheGameAndItsContent)
{
    auto& own = game->getGraphicsDeviceProperty();
    auto& adapter = *Microsoft::Xna::Framework::Graphics::GraphicsAdapter::getDefaultAdapterProperty();
    game->ReplaceGraphicsDevice(adapter, Microsoft::Xna::Framework::Graphics::GraphicsProfile::HiDef, Windowed());
    auto& first = game->getGraphicsDeviceProperty();
    game->ReplaceGraphicsDevice(adapter, Microsoft::Xna::Framework::Graphics::GraphicsProfile::HiDef, Windowed());
    auto& second = game->getGraphicsDeviceProperty();
    EXPECT_NE(&first, &own);
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(first.getIsDisposedProperty());
    EXPECT_EQ(game->getContentProperty().getGraphicsDevice(), &second);
}

}  // namespace
