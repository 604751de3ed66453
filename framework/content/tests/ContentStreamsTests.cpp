#include "framework/content/ContentManager.h"

#include "framework/content/tests/ContentTestSupport.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/IOException.h"
#include "runtime/NullReferenceException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Content = Microsoft::Xna::Framework::Content;
using Content::ContentLoadException;
using Content::ContentManager;
using VraContentTest::ContentTree;
using VraContentTest::InnerIs;
using VraContentTest::MessageOf;

constexpr int kLimit = 67108864;

// A stream that reports a chosen length and yields zero bytes in chunks.
class ScriptedStream : public System::IO::Stream {
public:
    int Read(std::uint8_t*, int, int count) override
    {
        ++reads;
        if (onRead) {
            onRead();
        }
        if (failReads) {
            throw System::IO::IOException("disk went away");
        }
        const int given = std::min(count, remaining);
        remaining -= given;
        return given;
    }
    void Close() override
    {
        ++closes;
        if (closes <= failingCloses) {
            throw std::runtime_error("close " + std::to_string(closes));
        }
    }
    int getLengthProperty() const override { return length; }
    bool getCanReadProperty() const override { return readable; }
    bool getCanSeekProperty() const override { return seekable; }

    int length = 0;
    int remaining = 0;
    bool readable = true;
    bool seekable = true;
    bool failReads = false;
    int failingCloses = 0;
    std::function<void()> onRead;
    int reads = 0;
    int closes = 0;
};

class ContentStreams : public ::testing::Test {
protected:
    ContentStreams() { manager.setRootDirectoryProperty(tree.ContentRoot()); }

    ContentTree tree;
    ContentManager manager;
};

TEST_F(ContentStreams, MissingCompiledFileIsReportedAndRecognised)
{
    tree.Write("other.xnb", "");
    try {
        manager.OpenStream("x");
        ADD_FAILURE() << "a missing file opened";
    } catch (const ContentLoadException& e) {
        EXPECT_STREQ(e.what(), "Error loading \"x\". File not found.");
        EXPECT_TRUE(InnerIs<System::IO::FileNotFoundException>(e));
    }
    EXPECT_EQ(manager.TryOpenCompiledStream("x"), nullptr);
}

TEST_F(ContentStreams, AbsoluteRootWithMissingFolderNamesThePath)
{
    try {
        manager.OpenStream("Missing/x");
        ADD_FAILURE() << "a missing file opened";
    } catch (const ContentLoadException& e) {
        EXPECT_STREQ(e.what(), "Error loading \"Missing/x\". File not found.");
        EXPECT_TRUE(InnerIs<System::IO::DirectoryNotFoundException>(e));
    }
}

TEST_F(ContentStreams, CompiledFileIsReadWholeWithinItsLimit)
{
    tree.Write("Hero.xnb", "XNBw");
    std::unique_ptr<System::IO::Stream> stream = manager.TryOpenCompiledStream("hero");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->getLengthProperty(), 4);
    EXPECT_FALSE(stream->getCanWriteProperty());

    tree.WriteSized("exact.xnb", kLimit);
    EXPECT_EQ(manager.OpenStream("exact")->getLengthProperty(), kLimit);

    const std::string big = tree.WriteSized("big.xnb", kLimit + 1);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.TryOpenCompiledStream("big"); }),
        "ContentManager: '" + big + "' exceeds its maximum load size.");
}

TEST(ContentStreamNames, RelativeRootKeepsNamesInsideTheTitleFolder)
{
    ContentTree tree;
    tree.Write("keep", "");
    VraTest::WriteFile(tree.Root() + "/up.xnb", "up");
    tree.platform.platform.files.basePath = tree.Root() + "/";
    ContentManager manager;
    for (const std::string name : {"..\\..\\x", "\\x", "a:b"}) {
        try {
            manager.TryOpenCompiledStream(name);
            ADD_FAILURE() << name << " was opened";
        } catch (const ContentLoadException& e) {
            EXPECT_EQ(std::string(e.what()), "Error loading \"" + name + "\". Cannot open file.");
            EXPECT_TRUE(InnerIs<System::ArgumentException>(e));
        }
    }
    std::unique_ptr<System::IO::Stream> stream = manager.OpenStream("..\\up");
    EXPECT_EQ(stream->getLengthProperty(), 2);
}

// A derived manager that opens its streams elsewhere.
class RedirectingManager : public ContentManager {
public:
    std::unique_ptr<System::IO::Stream> OpenStream(const std::string& assetName) override
    {
        if (mode == Mode::NoStream) {
            return nullptr;
        }
        if (mode == Mode::OwnFailure) {
            throw ContentLoadException("Error loading \"" + assetName + "\". File not found.");
        }
        return ContentManager::OpenStream(assetName + "-other");
    }
    enum class Mode { NoStream, OwnFailure, OtherName } mode = Mode::NoStream;
};

TEST(ContentStreamOverrides, OnlyTheManagersOwnReportMeansMissing)
{
    ContentTree tree;
    RedirectingManager manager;
    manager.setRootDirectoryProperty(tree.ContentRoot());
    try {
        manager.TryOpenCompiledStream("x");
        ADD_FAILURE() << "no stream was taken as a stream";
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "input");
    }
    manager.mode = RedirectingManager::Mode::OwnFailure;
    EXPECT_THROW(manager.TryOpenCompiledStream("x"), ContentLoadException);
    manager.mode = RedirectingManager::Mode::OtherName;
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.TryOpenCompiledStream("x"); }),
        "Error loading \"x-other\". File not found.");
}

TEST(ContentStreamReads, SizeLimitHoldsForSeekableAndUnseekableStreams)
{
    const std::string tooLarge = "ContentManager: asset 'n' exceeds the maximum XNB file size (67108864 bytes).";
    ScriptedStream seekable;
    seekable.length = kLimit + 1;
    seekable.remaining = kLimit + 1;
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { ContentManager::ReadStreamToEnd(seekable, "n", true); }), tooLarge);
    EXPECT_EQ(seekable.reads, 0);

    ScriptedStream unseekable;
    unseekable.remaining = kLimit + 1;
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { ContentManager::ReadStreamToEnd(unseekable, "n", false); }), tooLarge);

    ScriptedStream exact;
    exact.remaining = kLimit;
    EXPECT_EQ(ContentManager::ReadStreamToEnd(exact, "n", false).size(), static_cast<std::size_t>(kLimit));
    ScriptedStream empty;
    EXPECT_TRUE(ContentManager::ReadStreamToEnd(empty, "n", true).empty());
}

TEST(ContentStreamReads, InputErrorsNameTheAsset)
{
    ScriptedStream failing;
    failing.remaining = 10;
    failing.failReads = true;
    try {
        ContentManager::ReadStreamToEnd(failing, "hero", false);
        ADD_FAILURE() << "a failing read succeeded";
    } catch (const ContentLoadException& e) {
        EXPECT_STREQ(e.what(), "Error loading \"hero\".");
        EXPECT_TRUE(InnerIs<System::IO::IOException>(e));
    }
}

TEST(ContentStreamReads, CloseRunsEveryTimeAndReportsTheFirstFailure)
{
    ScriptedStream twice;
    ContentManager::CloseReadStream(twice, 2, nullptr);
    EXPECT_EQ(twice.closes, 2);

    ScriptedStream none;
    const std::exception_ptr pending = std::make_exception_ptr(std::logic_error("pending"));
    EXPECT_EQ(MessageOf<std::logic_error>([&] { ContentManager::CloseReadStream(none, 0, pending); }), "pending");
    EXPECT_EQ(none.closes, 0);

    ScriptedStream failing;
    failing.failingCloses = 2;
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { ContentManager::CloseReadStream(failing, 2, nullptr); }), "close 1");
    EXPECT_EQ(failing.closes, 2);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { ContentManager::CloseReadStream(failing, 1, pending); }), "pending");
}

TEST(ContentStreamReads, ReadThenCloseClosesAlsoAfterARefusal)
{
    ScriptedStream unreadable;
    unreadable.readable = false;
    EXPECT_EQ(MessageOf<System::ArgumentException>([&] {
        ContentManager::ReadThenCloseStream(unreadable, "n", [](std::vector<unsigned char>, Content::StreamReadState&) { return 0; });
    }),
        "Stream was not readable.");
    EXPECT_EQ(unreadable.closes, 1);

    ScriptedStream unwrapped;
    unwrapped.remaining = 3;
    const std::size_t size = ContentManager::ReadThenCloseStream(unwrapped, "n",
        [](std::vector<unsigned char> bytes, Content::StreamReadState& state) {
            state.bodyUncompressed = true;
            return bytes.size();
        });
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(unwrapped.closes, 2);
}

TEST_F(ContentStreams, WholeFileReadsReportEmptyAndUnconvertiblePaths)
{
    const std::string empty = tree.Write("empty.bin", "");
    std::vector<unsigned char> bytes = {1, 2};
    EXPECT_TRUE(manager.TryReadAssetBytes(empty, bytes, 10));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(manager.TryReadAssetBytes(tree.ContentRoot() + "/\xFF", bytes, 10));
    const std::string small = tree.Write("small.bin", "abc");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.TryReadAssetBytes(small, bytes, 2); }),
        "ContentManager: '" + small + "' exceeds its maximum load size.");
}

TEST_F(ContentStreams, CaseTolerantLoadChecksTheSizeBeforeReading)
{
    tree.WriteSized("Huge.bin", kLimit + 1);
    const std::string asked = tree.ContentRoot() + "/HUGE.BIN";
    std::vector<unsigned char> bytes;
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.TryReadAssetBytes(asked, bytes, kLimit); }),
        "ContentManager: '" + asked + "' exceeds its maximum load size.");
    EXPECT_EQ(tree.platform.platform.files.caseTolerantLoads, 0);

    tree.Write("Small.bin", "abc");
    EXPECT_FALSE(manager.TryReadAssetBytes(tree.ContentRoot() + "/SMALL.BIN", bytes, kLimit));
    EXPECT_EQ(tree.platform.platform.files.caseTolerantLoads, 1);
}

// A manager whose compiled streams fail while they are read.
class FailingStreamManager : public ContentManager {
public:
    std::unique_ptr<System::IO::Stream> OpenStream(const std::string&) override
    {
        auto stream = std::make_unique<ScriptedStream>();
        stream->remaining = 4;
        stream->onRead = failure;
        return stream;
    }
    std::function<void()> failure;
};

struct CompiledOnlyAsset {};

}  // namespace

namespace Microsoft::Xna::Framework::Content {

template <>
struct BuiltinContent<CompiledOnlyAsset> {
    static void Register(ContentManager&) {}
};

}  // namespace Microsoft::Xna::Framework::Content

namespace {

TEST(ContentStreamFailures, NullFailuresOfACompiledReadAreContentLoadExceptions)
{
    ContentTree tree;
    FailingStreamManager manager;
    const std::vector<std::function<void()>> failures = {
        [] { throw System::NullReferenceException("'x' references shared resource 1 but declares no shared resources."); },
        [] { throw System::ArgumentNullException("fixup"); },
    };
    for (const std::function<void()>& failure : failures) {
        manager.failure = failure;
        for (const bool throughLoad : {true, false}) {
            try {
                if (throughLoad) {
                    manager.Load<CompiledOnlyAsset>("x");
                } else {
                    manager.ReadAsset<CompiledOnlyAsset>("x", nullptr);
                }
                ADD_FAILURE() << "a failing read loaded";
            } catch (const ContentLoadException& e) {
                EXPECT_STREQ(e.what(), "Error loading \"x\".");
                EXPECT_TRUE(InnerIs<System::NullReferenceException>(e) || InnerIs<System::ArgumentNullException>(e));
            }
        }
    }
}

}  // namespace
