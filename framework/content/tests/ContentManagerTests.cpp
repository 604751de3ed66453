#include "framework/content/ContentManager.h"

#include "framework/content/tests/ContentTestSupport.h"
#include "framework/graphics/IGraphicsDeviceService.h"
#include "framework/platform/Logger.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Content = Microsoft::Xna::Framework::Content;
using Content::ContentLoadException;
using Content::ContentManager;
using VraContentTest::ContentTree;
using VraContentTest::MessageOf;

struct NoteAsset {
    std::string path;
    std::string text;
};

// Reads the whole file as the note; counts reads per manager test.
class NoteReader : public Content::LooseFileContentTypeReader<NoteAsset> {
public:
    std::vector<std::string> GetExtensions() const override { return {".note", ".txt"}; }
    NoteAsset Read(const std::string& path, ContentManager&) override
    {
        ++reads;
        if (!std::filesystem::is_regular_file(path)) {
            throw System::IO::FileNotFoundException("Unable to find the specified file.", path);
        }
        if (VraTest::ReadFile(path) == "bad") {
            throw ContentLoadException("bad note '" + path + "'");
        }
        return {path, VraTest::ReadFile(path)};
    }
    static inline int reads = 0;
};

// Disposal is logged by name, so tests see the order.
class Gadget : public System::IDisposable {
public:
    Gadget(std::vector<std::string>& log, std::string name)
        : log_(log)
        , name_(std::move(name))
    {
    }
    void Dispose() override
    {
        log_.push_back(name_);
        if (onDispose) {
            onDispose();
        }
    }
    std::function<void()> onDispose;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

std::vector<std::string> gadgetDisposals;

class GadgetReader : public Content::LooseFileContentTypeReader<std::shared_ptr<Gadget>> {
public:
    std::vector<std::string> GetExtensions() const override { return {".gadget"}; }
    std::shared_ptr<Gadget> Read(const std::string& path, ContentManager&) override
    {
        return std::make_shared<Gadget>(gadgetDisposals, VraTest::ReadFile(path));
    }
};

// A value that hands the manager a shared record, as texture handles do.
struct RecordedHandle {
    std::shared_ptr<System::IDisposable> record;
    std::shared_ptr<System::IDisposable> GetContentDisposalRecord() const { return record; }
};

class RecordedHandleReader : public Content::LooseFileContentTypeReader<RecordedHandle> {
public:
    RecordedHandle Read(const std::string& path, ContentManager&) override
    {
        return {std::make_shared<Gadget>(gadgetDisposals, "record of " + VraTest::ReadFile(path))};
    }
};

struct UnreadableAsset {};
struct NullReaderAsset {};

}  // namespace

namespace Microsoft::Xna::Framework::Content {

template <>
struct BuiltinContent<NoteAsset> {
    static void Register(ContentManager& manager) { manager.AddLooseFileReaderIfAbsent<NoteAsset>(std::make_shared<NoteReader>()); }
};
template <>
struct BuiltinContent<std::shared_ptr<Gadget>> {
    static void Register(ContentManager& manager)
    {
        manager.AddLooseFileReaderIfAbsent<std::shared_ptr<Gadget>>(std::make_shared<GadgetReader>());
    }
};
template <>
struct BuiltinContent<RecordedHandle> {
    static void Register(ContentManager& manager)
    {
        manager.AddLooseFileReaderIfAbsent<RecordedHandle>(std::make_shared<RecordedHandleReader>());
    }
};
template <>
struct BuiltinContent<UnreadableAsset> {
    static void Register(ContentManager&) {}
};
template <>
struct BuiltinContent<NullReaderAsset> {
    static void Register(ContentManager& manager) { manager.AddLooseFileReaderIfAbsent<NullReaderAsset>(nullptr); }
};

}  // namespace Microsoft::Xna::Framework::Content

namespace {

class ContentManagerLoads : public ::testing::Test {
protected:
    void SetUp() override
    {
        NoteReader::reads = 0;
        gadgetDisposals.clear();
        manager.setRootDirectoryProperty(tree.ContentRoot());
    }

    ContentTree tree;
    ContentManager manager;
};

// Collects the debug lines of the logger for one test.
class ScopedLogCapture {
public:
    ScopedLogCapture()
        : previous_(VRA::Logger::GetMinimumLevel())
    {
        VRA::Logger::SetMinimumLevel(VRA::LogLevel::DEBUG);
        VRA::Logger::SetSink([this](VRA::LogLevel, VRA::LogCategory, std::string_view line) { lines.emplace_back(line); });
    }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    ~ScopedLogCapture()
    {
        VRA::Logger::ResetSink();
        VRA::Logger::SetMinimumLevel(previous_);
    }
    std::vector<std::string> lines;

private:
    VRA::LogLevel previous_;
};

TEST_F(ContentManagerLoads, SecondLoadComesFromTheCacheWithoutReadingOrLogging)
{
    tree.Write("Notes/hero.note", "hello");
    const ScopedLogCapture log;
    EXPECT_EQ(manager.Load<NoteAsset>("Notes/hero").text, "hello");
    EXPECT_EQ(manager.Load<NoteAsset>("notes\\HERO").text, "hello");
    EXPECT_EQ(manager.Load<NoteAsset>("./Notes/x/../hero").text, "hello");
    EXPECT_EQ(NoteReader::reads, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    // The log line escapes the backslash.
    EXPECT_NE(log.lines[0].find("Loading asset: Notes\\\\hero"), std::string::npos) << log.lines[0];
}

TEST_F(ContentManagerLoads, SharedPointerHitsReturnTheSameObject)
{
    tree.Write("tool.gadget", "tool");
    const std::shared_ptr<Gadget> first = manager.Load<std::shared_ptr<Gadget>>("tool");
    EXPECT_EQ(manager.Load<std::shared_ptr<Gadget>>("TOOL"), first);
}

TEST_F(ContentManagerLoads, CachedNameRequestedAsAnotherTypeIsRefusedAndKept)
{
    tree.Write("Notes/hero.note", "hello");
    manager.Load<NoteAsset>("Notes/hero");
    const std::string message = MessageOf<ContentLoadException>([&] { manager.Load<std::shared_ptr<Gadget>>("notes/hero"); });
    EXPECT_EQ(message.rfind("ContentManager: cached asset 'notes\\hero' contains ", 0), 0u) << message;
    EXPECT_NE(message.find("NoteAsset but was requested as std::shared_ptr<"), std::string::npos) << message;
    EXPECT_EQ(manager.Load<NoteAsset>("Notes/hero").text, "hello");
}

TEST_F(ContentManagerLoads, LooseFileIsChosenByFixedCandidateOrder)
{
    struct Case {
        std::vector<std::string> files;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {{"a/n.txt", "a/n.note"}, "a/n.note"},
        {{"b/n.txt"}, "b/n.txt"},
        {{"c/n.note", "c/n.vrq"}, "c/n.vrq"},
        {{"d/n", "d/n.note"}, "d/n"},
    };
    for (const Case& c : cases) {
        for (const std::string& file : c.files) {
            tree.Write(file, c.chosen);
        }
        const std::string name = c.files[0].substr(0, 2) + "n";
        EXPECT_EQ(manager.Load<NoteAsset>(name).path, tree.ContentRoot() + "/" + c.chosen);
    }
}

TEST_F(ContentManagerLoads, FolderNamedLikeTheAssetShadowsItsFiles)
{
    std::filesystem::create_directories(tree.ContentRoot() + "/Textures/hero");
    tree.Write("Textures/hero.note", "x");
    EXPECT_EQ(manager.ResolveAssetPath<NoteAsset>("Textures\\hero", NoteReader()), tree.ContentRoot() + "/Textures/hero");
    EXPECT_EQ(manager.ResolveAssetPath<NoteAsset>("Textures\\none", NoteReader()), tree.ContentRoot() + "/Textures/none");
}

TEST_F(ContentManagerLoads, CompiledAndContainerFilesComeBeforeLooseFiles)
{
    tree.Write("a.note", "loose");
    tree.Write("a.vrb", "container");
    tree.Write("map.vrb", "container");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<NoteAsset>("a"); }),
        "ContentManager: '" + tree.ContentRoot() + "/a.vrb' is a .vrb container, which this build cannot decode.");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<NoteAsset>("map.vrb"); }),
        "ContentManager: '" + tree.ContentRoot() + "/map.vrb' is a .vrb container, which this build cannot decode.");
    tree.Write("map.vrb.vrb", "container");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<NoteAsset>("map.vrb"); }),
        "ContentManager: '" + tree.ContentRoot() + "/map.vrb.vrb' is a .vrb container, which this build cannot decode.");
    tree.Write("a.xnb", "compiled");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<NoteAsset>("a"); }),
        "'a' is not a valid XNB file (bad magic bytes).");
    EXPECT_EQ(NoteReader::reads, 0);
}

TEST_F(ContentManagerLoads, ReaderFailuresAreContentLoadExceptions)
{
    tree.Write("bad.note", "bad");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<NoteAsset>("bad"); }),
        "bad note '" + tree.ContentRoot() + "/bad.note'");
    try {
        manager.Load<NoteAsset>("Missing/one");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const ContentLoadException& e) {
        EXPECT_STREQ(e.what(), "ContentManager: could not load asset 'Missing\\one'.");
        EXPECT_TRUE(VraContentTest::InnerIs<System::IO::FileNotFoundException>(e));
    }
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<UnreadableAsset>("u"); }),
        "ContentManager::Load<T>(): No reader registered for type, asset 'u'.");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<NullReaderAsset>("n"); }),
        "ContentManager::Load<T>(): Reader is null for asset 'n'.");
}

TEST_F(ContentManagerLoads, NamesThatCleanToNothingAreRefused)
{
    EXPECT_THROW(manager.Load<NoteAsset>(""), System::ArgumentNullException);
    EXPECT_THROW(manager.Load<NoteAsset>("a/.."), System::ArgumentNullException);
}

TEST_F(ContentManagerLoads, UnloadDisposesRecordsInOrderAndEmptiesTheCache)
{
    tree.Write("one.gadget", "one");
    tree.Write("two.gadget", "two");
    tree.Write("h.note", "handle");
    manager.Load<std::shared_ptr<Gadget>>("one");
    manager.Load<std::shared_ptr<Gadget>>("two");
    manager.Unload();
    EXPECT_EQ(gadgetDisposals, (std::vector<std::string>{"one", "two"}));
    manager.Unload();
    EXPECT_EQ(gadgetDisposals.size(), 2u);
    manager.setRootDirectoryProperty(tree.ContentRoot());
}

TEST_F(ContentManagerLoads, ValuesWithTheirOwnRecordAreRecordedThroughIt)
{
    tree.Write("h", "h");
    manager.Load<RecordedHandle>("h");
    manager.Unload();
    EXPECT_EQ(gadgetDisposals, (std::vector<std::string>{"record of h"}));
}

TEST_F(ContentManagerLoads, DisposalThatRecordsStopsTheUnload)
{
    tree.Write("one.gadget", "one");
    tree.Write("two.gadget", "two");
    tree.Write("three.gadget", "three");
    const std::shared_ptr<Gadget> one = manager.Load<std::shared_ptr<Gadget>>("one");
    manager.Load<std::shared_ptr<Gadget>>("two");
    one->onDispose = [&] { manager.Load<std::shared_ptr<Gadget>>("three"); };
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([&] { manager.Unload(); }),
        "Content disposal records changed during Unload.");
    EXPECT_EQ(gadgetDisposals, (std::vector<std::string>{"one"}));
    one->onDispose = nullptr;
    manager.Unload();
    EXPECT_EQ(gadgetDisposals, (std::vector<std::string>{"one"}));
    manager.setRootDirectoryProperty(tree.ContentRoot());
}

TEST_F(ContentManagerLoads, RootDirectoryIsFixedWhileContentIsLoaded)
{
    tree.Write("h.note", "x");
    manager.Load<NoteAsset>("h");
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([&] { manager.setRootDirectoryProperty("Other"); }),
        "RootDirectory cannot be changed while content is loaded.");
    manager.Unload();
    manager.setRootDirectoryProperty("Other");
    EXPECT_EQ(manager.getRootDirectoryProperty(), "Other");
}

TEST_F(ContentManagerLoads, CopiesShareTheLoadedObjects)
{
    tree.Write("one.gadget", "one");
    manager.Load<std::shared_ptr<Gadget>>("one");
    ContentManager copy(manager);
    copy.Unload();
    manager.Unload();
    EXPECT_EQ(gadgetDisposals, (std::vector<std::string>{"one", "one"}));
}

TEST(ContentManagerLifetime, DisposeEndsTheManagerOnce)
{
    ContentTree tree;
    gadgetDisposals.clear();
    tree.Write("one.gadget", "one");
    ContentManager manager;
    manager.setRootDirectoryProperty(tree.ContentRoot());
    manager.Load<std::shared_ptr<Gadget>>("one");
    manager.Dispose();
    manager.Dispose();
    EXPECT_EQ(gadgetDisposals, (std::vector<std::string>{"one"}));
    EXPECT_THROW(manager.Load<NoteAsset>(""), System::ObjectDisposedException);
    EXPECT_THROW(manager.Unload(), System::ObjectDisposedException);
    EXPECT_THROW(manager.setRootDirectoryProperty("x"), System::NullReferenceException);
}

TEST(ContentManagerLifetime, DisposeWithoutDisposingAndDestructionDisposeNothing)
{
    ContentTree tree;
    gadgetDisposals.clear();
    tree.Write("one.gadget", "one");
    {
        ContentManager manager;
        manager.setRootDirectoryProperty(tree.ContentRoot());
        manager.Load<std::shared_ptr<Gadget>>("one");
        ContentManager dropped(manager);
        dropped.Dispose(false);
    }
    EXPECT_TRUE(gadgetDisposals.empty());
}

class FixedDeviceService : public Microsoft::Xna::Framework::Graphics::IGraphicsDeviceService {
public:
    explicit FixedDeviceService(Microsoft::Xna::Framework::Graphics::GraphicsDevice* device)
        : device_(device)
    {
    }
    Microsoft::Xna::Framework::Graphics::GraphicsDevice* getGraphicsDeviceProperty() override { return device_; }
    System::EventHandler<System::EventArgs>& getDeviceCreatedEvent() override { return event_; }
    System::EventHandler<System::EventArgs>& getDeviceDisposingEvent() override { return event_; }
    System::EventHandler<System::EventArgs>& getDeviceResetEvent() override { return event_; }
    System::EventHandler<System::EventArgs>& getDeviceResettingEvent() override { return event_; }

private:
    Microsoft::Xna::Framework::Graphics::GraphicsDevice* device_;
    System::EventHandler<System::EventArgs> event_;
};

class SingleServiceProvider : public System::IServiceProvider {
public:
    explicit SingleServiceProvider(FixedDeviceService* service)
        : service_(service)
    {
    }
    void* GetService(const std::type_info& type) override
    {
        return type == typeid(Microsoft::Xna::Framework::Graphics::IGraphicsDeviceService) ? service_ : nullptr;
    }

private:
    FixedDeviceService* service_;
};

TEST(ContentManagerDevices, DeviceComesFromTheManagerThenTheServiceProvider)
{
    const ContentManager bare;
    EXPECT_EQ(bare.FindGraphicsDevice(), nullptr);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { bare.getGraphicsDeviceInternal(); }),
        "ContentManager: no GraphicsDevice is available from the service provider.");

    int stand = 0;
    auto* device = reinterpret_cast<Microsoft::Xna::Framework::Graphics::GraphicsDevice*>(&stand);
    FixedDeviceService service(device);
    SingleServiceProvider provider(&service);
    const ContentManager served(&provider, "Content");
    EXPECT_EQ(served.getGraphicsDeviceInternal(), device);

    FixedDeviceService empty(nullptr);
    SingleServiceProvider emptyProvider(&empty);
    const ContentManager unserved(&emptyProvider);
    EXPECT_EQ(unserved.getRootDirectoryProperty(), "");
    EXPECT_THROW(unserved.getGraphicsDeviceInternal(), ContentLoadException);
}

TEST(ContentManagerDevices, NullServiceProviderIsRefused)
{
    try {
        ContentManager manager(nullptr, "Content");
        ADD_FAILURE() << "a null provider was accepted";
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "serviceProvider");
    }
}

}  // namespace
