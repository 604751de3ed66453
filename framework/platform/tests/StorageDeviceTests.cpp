#include "framework/platform/FrameworkNotifications.h"
#include "framework/platform/StorageContainer.h"
#include "framework/platform/StorageDevice.h"
#include "framework/platform/StorageDeviceNotConnectedException.h"
#include "framework/platform/StoragePaths.h"
#include "testsupport/ScopedEnvironment.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/EventWaitHandle.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using Microsoft::Xna::Framework::PlayerIndex;
using Microsoft::Xna::Framework::Storage::StorageContainer;
using Microsoft::Xna::Framework::Storage::StorageDevice;
using Microsoft::Xna::Framework::Storage::StorageDeviceNotConnectedException;
using Quillrun::Storage::StoragePaths;
namespace fs = std::filesystem;

namespace {

constexpr const char* secondEndMessage = "An \"End\" function can only be called once for each call to \"Begin.\"";

// Moves into a folder for one test and back out at its end.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const fs::path& folder)
        : previous_(fs::current_path())
    {
        fs::current_path(folder);
    }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;
    ~ScopedWorkingFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

// The data home is a fresh folder; no root is published before or after.
class StorageDeviceTest : public ::testing::Test {
protected:
    StorageDeviceTest()
    {
        environment_.Set("XDG_DATA_HOME", DataHome().string());
        environment_.Unset("LOCALAPPDATA");
        environment_.Set("HOME", (folder_.Root() / "home").string());
        StorageDevice::SetAppNameEXT("");
    }
    ~StorageDeviceTest() override
    {
        StorageDevice::SetAppNameEXT("");
        StorageDevice::SetVolumeIdentityProbeForTesting(nullptr);
        StoragePaths::SetIsolatedStorageRootOverride({});
    }

    fs::path DataHome() const { return folder_.Root() / "data"; }
    fs::path Root() const { return DataHome() / "game"; }

    VraTest::TemporaryFolder folder_;
    VraTest::ScopedEnvironment environment_;
};

struct EnvironmentCase {
    const char* xdgDataHome;  // null: unset
    const char* localAppData;
    const char* home;
    const char* appName;
    const char* root;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os)
{
    *os << c.root;
}

class StorageRootFromEnvironment : public StorageDeviceTest, public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(StorageRootFromEnvironment, TakesTheFirstSetVariableWithoutCreatingAnything)
{
    const EnvironmentCase& c = GetParam();
    const auto apply = [this](const char* name, const char* value) {
        if (value == nullptr) {
            environment_.Unset(name);
        } else {
            environment_.Set(name, value);
        }
    };
    apply("XDG_DATA_HOME", c.xdgDataHome);
    apply("LOCALAPPDATA", c.localAppData);
    apply("HOME", c.home);
    StorageDevice::SetAppNameEXT(c.appName);
    EXPECT_EQ(StorageDevice::ResolveStorageRoot(), c.root);
    EXPECT_FALSE(fs::exists(c.root));
}

INSTANTIATE_TEST_SUITE_P(Cases, StorageRootFromEnvironment,
    ::testing::Values(EnvironmentCase{nullptr, nullptr, "/home/u", "", "/home/u/.local/share/game"},
        EnvironmentCase{nullptr, nullptr, "/home/u", "Ombrix Dravlin", "/home/u/.local/share/Ombrix Dravlin"},
        EnvironmentCase{"", "/local", "/home/u", "", "/local/game"},
        EnvironmentCase{"/xdg", "/local", "/home/u", "", "/xdg/game"},
        EnvironmentCase{"", "", "/home/u", "Saves/Nested", "/home/u/.local/share/Saves/Nested"}));

TEST_F(StorageDeviceTest, FallsBackToTheWorkingFolderAndFailsWhenThereIsNone)
{
    environment_.Unset("XDG_DATA_HOME");
    environment_.Unset("HOME");
    fs::create_directories(folder_.Root() / "work");
    ScopedWorkingFolder working(folder_.Root() / "work");
    EXPECT_EQ(StorageDevice::ResolveStorageRoot(), (fs::current_path() / "game").generic_string());

    fs::remove(folder_.Root() / "work");
    try {
        StorageDevice::ResolveStorageRoot();
        ADD_FAILURE() << "a root was found without any folder";
    } catch (const StorageDeviceNotConnectedException& e) {
        EXPECT_EQ(e.getMessageProperty(), "No per-user data directory or working directory to store in.");
        EXPECT_EQ(static_cast<unsigned>(e.getHResultProperty()), 0x80004005u);
        EXPECT_THROW(std::rethrow_exception(e.getInnerExceptionProperty()), fs::filesystem_error);
    }
}

TEST_F(StorageDeviceTest, CreatesTheRootOnceAndKeepsItUntilTheNameChanges)
{
    EXPECT_EQ(StorageDevice::GetStorageRootEXT(), Root().generic_string());
    EXPECT_TRUE(fs::is_directory(Root()));
    fs::remove(Root());
    environment_.Set("XDG_DATA_HOME", (folder_.Root() / "elsewhere").string());
    EXPECT_EQ(StorageDevice::GetStorageRootEXT(), Root().generic_string());
    EXPECT_EQ(StorageDevice::ResolveStorageRoot(), Root().generic_string());
    EXPECT_FALSE(fs::exists(Root()));

    StorageDevice::SetAppNameEXT("Ombrix Dravlin");
    const fs::path renamed = folder_.Root() / "elsewhere" / "Ombrix Dravlin";
    EXPECT_EQ(StorageDevice::GetStorageRootEXT(), renamed.generic_string());
    EXPECT_TRUE(fs::is_directory(renamed));
}

TEST_F(StorageDeviceTest, ReportsARootThatCannotBeCreated)
{
    fs::create_directories(DataHome());
    VraTest::WriteFile((DataHome() / "file").string(), "");
    environment_.Set("XDG_DATA_HOME", (DataHome() / "file").string());
    try {
        StorageDevice::GetStorageRootEXT();
        ADD_FAILURE() << "a root was created below a file";
    } catch (const StorageDeviceNotConnectedException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Unable to create the storage directory.");
        EXPECT_THROW(std::rethrow_exception(e.getInnerExceptionProperty()), fs::filesystem_error);
    }
    const StorageDevice device;
    EXPECT_FALSE(device.getIsConnectedProperty());
    try {
        device.getFreeSpaceProperty();
        ADD_FAILURE() << "free space of an unreachable volume";
    } catch (const StorageDeviceNotConnectedException& e) {
        EXPECT_EQ(e.getMessageProperty(), "The storage device bound to the container is not connected.");
        EXPECT_THROW(std::rethrow_exception(e.getInnerExceptionProperty()), StorageDeviceNotConnectedException);
    }
    EXPECT_THROW(device.getTotalSpaceProperty(), StorageDeviceNotConnectedException);
}

TEST_F(StorageDeviceTest, MeasuresTheVolumeThroughTheNearestExistingFolder)
{
    const StorageDevice device;
    EXPECT_TRUE(device.getIsConnectedProperty());
    fs::remove(Root());
    EXPECT_TRUE(device.getIsConnectedProperty());
    EXPECT_GT(device.getTotalSpaceProperty(), 0);
    EXPECT_GE(device.getTotalSpaceProperty(), device.getFreeSpaceProperty());
    EXPECT_FALSE(fs::exists(Root()));
}

TEST_F(StorageDeviceTest, SelectorsCompleteBeforeBeginReturns)
{
    int state = 7;
    System::IAsyncResult* seen = nullptr;
    const auto result = StorageDevice::BeginShowSelector(
        PlayerIndex::Two, [&](System::IAsyncResult* r) { seen = r; }, &state);
    EXPECT_EQ(seen, result.get());
    EXPECT_TRUE(result->getIsCompletedProperty());
    EXPECT_TRUE(result->getCompletedSynchronouslyProperty());
    EXPECT_EQ(std::any_cast<void*>(result->getAsyncStateProperty()), &state);
    EXPECT_TRUE(result->getAsyncWaitHandleProperty().WaitOne(0));

    const auto device = StorageDevice::EndShowSelector(result.get());
    const auto container = device->EndOpenContainer(device->BeginOpenContainer("Saves", nullptr, nullptr).get());
    EXPECT_TRUE(fs::is_directory(Root() / "Saves" / "Player2"));
    try {
        StorageDevice::EndShowSelector(result.get());
        ADD_FAILURE() << "a selection ended twice";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(), secondEndMessage);
    }
}

TEST_F(StorageDeviceTest, SelectorArgumentsAreCheckedPlayerFirst)
{
    const auto parameterOf = [](auto call) {
        try {
            call();
        } catch (const System::ArgumentOutOfRangeException& e) {
            return e.getParamNameProperty();
        }
        return std::string("none");
    };
    EXPECT_EQ(parameterOf([] { StorageDevice::BeginShowSelector(static_cast<PlayerIndex>(4), -1, 0, nullptr, nullptr); }),
        "player");
    EXPECT_EQ(parameterOf([] { StorageDevice::BeginShowSelector(static_cast<PlayerIndex>(-1), nullptr, nullptr); }),
        "player");
    EXPECT_EQ(parameterOf([] { StorageDevice::BeginShowSelector(PlayerIndex::One, -1, 0, nullptr, nullptr); }),
        "sizeInBytes");
    EXPECT_EQ(parameterOf([] { StorageDevice::BeginShowSelector(-1, 0, nullptr, nullptr); }), "sizeInBytes");

    const auto anyPlayer = StorageDevice::EndShowSelector(
        StorageDevice::BeginShowSelector(static_cast<PlayerIndex>(255), 10, 1, nullptr, nullptr).get());
    anyPlayer->EndOpenContainer(anyPlayer->BeginOpenContainer("Saves", nullptr, nullptr).get());
    EXPECT_TRUE(fs::is_directory(Root() / "Saves" / "AllPlayers"));
}

TEST_F(StorageDeviceTest, EndRefusesForeignAndRepeatedResults)
{
    StorageDevice first(PlayerIndex::One);
    StorageDevice second(PlayerIndex::One);
    const auto opening = first.BeginOpenContainer("Saves", nullptr, nullptr);

    try {
        StorageDevice::EndShowSelector(opening.get());
        ADD_FAILURE() << "a container result ended a selection";
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "result");
    }
    EXPECT_THROW(StorageDevice::EndShowSelector(nullptr), System::ArgumentNullException);
    try {
        second.EndOpenContainer(opening.get());
        ADD_FAILURE() << "another device ended the opening";
    } catch (const System::ArgumentNullException&) {
        ADD_FAILURE() << "wrong exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "result");
    }
    try {
        first.EndOpenContainer(opening.get());
        ADD_FAILURE() << "an opening ended twice";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(), secondEndMessage);
    }
    EXPECT_FALSE(fs::exists(Root()));

    try {
        first.EndOpenContainer(first.BeginOpenContainer("", nullptr, nullptr).get());
        ADD_FAILURE() << "an empty title was opened";
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getMessageProperty(), "You must pass in a non-null title name.");
    }
    EXPECT_THROW(first.BeginOpenContainer("Saves", [](System::IAsyncResult*) { throw std::runtime_error("cb"); },
                     nullptr),
        std::runtime_error);
}

TEST_F(StorageDeviceTest, OpeningAContainerPublishesTheRootItUsed)
{
    StorageDevice device;
    EXPECT_EQ(StorageDevice::ResolveStorageRoot(), Root().generic_string());
    EXPECT_FALSE(fs::exists(Root()));
    const auto container = device.EndOpenContainer(device.BeginOpenContainer("Saves", nullptr, nullptr).get());
    environment_.Set("XDG_DATA_HOME", (folder_.Root() / "elsewhere").string());
    EXPECT_EQ(StorageDevice::GetStorageRootEXT(), Root().generic_string());

    VraTest::WriteFile((Root() / "Saves" / "AllPlayers" / "a.dat").string(), "a");
    device.DeleteContainer("Saves");
    EXPECT_FALSE(fs::exists(Root() / "Saves" / "AllPlayers"));
    EXPECT_TRUE(fs::is_directory(Root() / "Saves"));
}

TEST_F(StorageDeviceTest, PollRaisesWhenTheVolumeGoesComesBackOrChanges)
{
    EXPECT_EQ(VRA::Internal::FrameworkNotifications::StorageDevices, &StorageDevice::PollVolume);
    std::optional<std::uint64_t> volume = 1;
    std::vector<fs::path> probed;
    StorageDevice::SetVolumeIdentityProbeForTesting([&](const fs::path& path) {
        probed.push_back(path);
        return volume;
    });
    int raised = 0;
    const auto token = StorageDevice::DeviceChanged.Add([&](System::Object* sender, const System::EventArgs&) {
        EXPECT_EQ(sender, nullptr);
        ++raised;
    });

    StorageDevice::PollVolume();
    EXPECT_TRUE(probed.empty()) << "probed before a root was published";
    StorageDevice::GetStorageRootEXT();
    fs::remove(Root());

    const std::vector<std::pair<std::optional<std::uint64_t>, int>> steps = {
        {1, 0}, {1, 0}, {std::nullopt, 1}, {std::nullopt, 1}, {2, 2}, {3, 3}, {3, 3}};
    for (const auto& [serial, expected] : steps) {
        volume = serial;
        StorageDevice::PollVolume();
        EXPECT_EQ(raised, expected);
    }
    ASSERT_FALSE(probed.empty());
    EXPECT_EQ(probed.back(), DataHome());

    StorageDevice::SetAppNameEXT("Other");
    StorageDevice::GetStorageRootEXT();
    volume = 9;
    StorageDevice::PollVolume();
    EXPECT_EQ(raised, 3) << "a new root is a first probe";
    StorageDevice::DeviceChanged.Remove(token);
}

TEST_F(StorageDeviceTest, PollOfAnUnchangedRealVolumeStaysQuiet)
{
    int raised = 0;
    const auto token =
        StorageDevice::DeviceChanged.Add([&](System::Object*, const System::EventArgs&) { ++raised; });
    StorageDevice::GetStorageRootEXT();
    StorageDevice::PollVolume();
    fs::remove(Root());
    StorageDevice::PollVolume();
    StorageDevice::PollVolume();
    EXPECT_EQ(raised, 0);
    StorageDevice::DeviceChanged.Remove(token);
}

TEST_F(StorageDeviceTest, IsolatedStorageFollowsTheAppNameOrTheWorkingFolder)
{
    StoragePaths::SetIsolatedStorageRootOverride({});
    fs::create_directories(folder_.Root() / "work");
    {
        ScopedWorkingFolder working(folder_.Root() / "work");
        EXPECT_EQ(StoragePaths::GetIsolatedStorageRoot(), fs::current_path() / ".vra_isolated_storage");
        EXPECT_TRUE(fs::is_directory(folder_.Root() / "work" / ".vra_isolated_storage"));
    }
    StoragePaths::SetIsolatedStorageRootOverride(folder_.Root() / "chosen");
    EXPECT_EQ(StoragePaths::GetIsolatedStorageRoot(), folder_.Root() / "chosen");

    StorageDevice::SetAppNameEXT("Ombrix Dravlin");
    const fs::path expected = DataHome() / "Ombrix Dravlin" / ".vra_isolated_storage";
    EXPECT_EQ(StoragePaths::GetIsolatedStorageRoot(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(StorageDevice::GetStorageRootEXT(), (DataHome() / "Ombrix Dravlin").generic_string());
}

TEST(StorageDeviceNotConnectedExceptionTest, SerialisesMessageThenInnerException)
{
    using System::Runtime::Serialization::SerializationInfo;
    using System::Runtime::Serialization::StreamingContext;
    const StorageDeviceNotConnectedException original(
        "gone", std::make_exception_ptr(std::runtime_error("inner")));
    SerializationInfo info;
    original.GetObjectData(info, StreamingContext{});
    EXPECT_EQ(info.getMemberCountProperty(), 2);
    const StorageDeviceNotConnectedException restored(info, StreamingContext{});
    EXPECT_EQ(restored.getMessageProperty(), "gone");
    EXPECT_EQ(static_cast<unsigned>(restored.getHResultProperty()), 0x80004005u);
    EXPECT_THROW(std::rethrow_exception(restored.getInnerExceptionProperty()), std::runtime_error);

    const StorageDeviceNotConnectedException empty(SerializationInfo{}, StreamingContext{});
    EXPECT_EQ(empty.getMessageProperty(), "");
    EXPECT_EQ(empty.getInnerExceptionProperty(), nullptr);
    EXPECT_EQ(StorageDeviceNotConnectedException().getMessageProperty(),
        "External component has thrown an exception.");

    SerializationInfo wrong;
    wrong.AddValue("Message", 5);
    wrong.AddValue("InnerException", std::string("not an exception"));
    try {
        StorageDeviceNotConnectedException bad(wrong, StreamingContext{});
        ADD_FAILURE() << "restored from values of the wrong type";
    } catch (const System::Runtime::Serialization::SerializationException& e) {
        EXPECT_EQ(e.getMessageProperty(), "The value 'InnerException' was not stored as the requested type.");
    }
}

}  // namespace
