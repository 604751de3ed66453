#include "framework/content/ContentManager.h"
#include "framework/content/ContentTypeReaderManager.h"

#include "framework/content/tests/ContentTestSupport.h"
#include "framework/content/tests/XnbFileBuilder.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Content = Microsoft::Xna::Framework::Content;
using Content::ContentLoadException;
using Content::ContentManager;
using Content::ContentReader;
using VraContentTest::MessageOf;
using VraContentTest::XnbBodyBuilder;

// An asset that names others: one typed reference and one untyped one.
struct Linked {
    std::string name;
    std::shared_ptr<Linked> next;
    std::any untypedNext;
};
using LinkedPtr = std::shared_ptr<Linked>;

std::vector<std::string> linkedReads;

class LinkedReader : public Content::ContentTypeReaderBase {
public:
    std::any ReadUntyped(ContentReader& input, std::any) override
    {
        auto linked = std::make_shared<Linked>();
        linked->name = input.ReadString();
        linkedReads.push_back(linked->name);
        linked->next = input.ReadExternalReference<LinkedPtr>().value_or(nullptr);
        linked->untypedNext = input.ReadExternalReference();
        return linked;
    }
};

// The loose form of the same asset: the file names the next asset.
class LinkedLooseReader : public Content::LooseFileContentTypeReader<LinkedPtr> {
public:
    std::vector<std::string> GetExtensions() const override { return {".link"}; }
    LinkedPtr Read(const std::string& path, ContentManager& manager) override
    {
        auto linked = std::make_shared<Linked>();
        const std::string next = VraTest::ReadFile(path);
        if (!next.empty()) {
            linked->next = manager.Load<LinkedPtr>(next);
        }
        return linked;
    }
};

struct PlainValue {
    int value = 7;
};

struct NoDefaultValue {
    explicit NoDefaultValue(int v)
        : value(v)
    {
    }
    int value;
};

}  // namespace

namespace Microsoft::Xna::Framework::Content {

template <>
struct BuiltinContent<LinkedPtr> {
    static void Register(ContentManager& manager)
    {
        manager.AddLooseFileReaderIfAbsent<LinkedPtr>(std::make_shared<LinkedLooseReader>());
    }
};
template <>
struct BuiltinContent<PlainValue> {
    static void Register(ContentManager&) {}
};
template <>
struct BuiltinContent<NoDefaultValue> {
    static void Register(ContentManager&) {}
};

}  // namespace Microsoft::Xna::Framework::Content

namespace {

class XnbAssetLoads : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearReaders();
        linkedReads.clear();
        Content::ContentTypeReaderManager::AddTypeCreator("Linked", [] { return std::make_unique<LinkedReader>(); });
        manager.setRootDirectoryProperty(tree.ContentRoot());
    }
    void TearDown() override { ClearReaders(); }

    static void ClearReaders()
    {
        Content::ContentTypeReaderManager::ClearTypeCreators();
        Content::ContentTypeReaderManager::ClearTargetTypeAssociationsEXT();
    }

    // A compiled Linked asset with its references ("" for none).
    void WriteLinked(const std::string& name, const std::string& next, const std::string& untypedNext = "")
    {
        const XnbBodyBuilder body = XnbBodyBuilder().Table({"Linked"}).Count(0).Count(1).Text(name).Text(next).Text(untypedNext);
        tree.Write(name + ".xnb", VraContentTest::AsText(VraContentTest::XnbFile(body)));
    }
    void WriteBody(const std::string& name, const XnbBodyBuilder& body)
    {
        tree.Write(name + ".xnb", VraContentTest::AsText(VraContentTest::XnbFile(body)));
    }

    VraContentTest::ContentTree tree;
    ContentManager manager;
};

TEST_F(XnbAssetLoads, RootObjectComesFromItsTypeReaderAndIsCached)
{
    WriteLinked("a", "");
    const LinkedPtr first = manager.Load<LinkedPtr>("a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "a");
    EXPECT_EQ(first->next, nullptr);
    EXPECT_FALSE(first->untypedNext.has_value());
    EXPECT_EQ(manager.Load<LinkedPtr>("A"), first);
    EXPECT_EQ(linkedReads, std::vector<std::string>{"a"});
}

TEST_F(XnbAssetLoads, RootIndexIsCheckedAgainstTheTable)
{
    WriteBody("last", XnbBodyBuilder().Table({"Missing", "Linked"}).Count(0).Count(2).Text("last").Text("").Text(""));
    Content::ContentTypeReaderManager::AddTypeCreator("Missing", [] { return std::make_unique<LinkedReader>(); });
    EXPECT_EQ(manager.Load<LinkedPtr>("last")->name, "last");
    WriteBody("past", XnbBodyBuilder().Table({"Linked"}).Count(0).Count(2));
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<LinkedPtr>("past"); }), "Error loading \"past\".");
    WriteBody("negative", XnbBodyBuilder().Table({"Linked"}).Count(0).Count(-1));
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<LinkedPtr>("negative"); }), "Error loading \"negative\".");
}

TEST_F(XnbAssetLoads, TruncatedBodyFailsWithTheEndOfStreamInside)
{
    WriteBody("cut", XnbBodyBuilder().Table({"Linked"}).Count(0).Count(1).Count(20).Bytes({'a', 'b'}));
    try {
        manager.Load<LinkedPtr>("cut");
        ADD_FAILURE() << "a truncated body loaded";
    } catch (const ContentLoadException& e) {
        EXPECT_STREQ(e.what(), "Error loading \"cut\".");
        EXPECT_TRUE(VraContentTest::InnerIs<System::IO::EndOfStreamException>(e));
    }
}

TEST_F(XnbAssetLoads, NullRootGivesTheDefaultOrIsRefused)
{
    WriteBody("empty", XnbBodyBuilder().Table({}).Count(0).Count(0));
    EXPECT_EQ(manager.Load<LinkedPtr>("empty"), nullptr);
    manager.Unload();
    EXPECT_EQ(manager.Load<PlainValue>("empty").value, 7);
    manager.Unload();
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<NoDefaultValue>("empty"); }),
        "'empty' has a null object of a type with no default constructor.");
}

TEST_F(XnbAssetLoads, UncompressedBodyMarksTheStateForTheSecondClose)
{
    const std::vector<std::uint8_t> file = VraContentTest::XnbFile(XnbBodyBuilder().Table({}).Count(0).Count(0));
    ContentManager::StreamReadState state;
    EXPECT_EQ(manager.LoadXnbAsset<LinkedPtr>(file, "direct", state, nullptr), nullptr);
    EXPECT_TRUE(state.bodyUncompressed);
}

TEST_F(XnbAssetLoads, TypedReferencesLoadRelativeToTheReferrerAndShareTheCache)
{
    WriteLinked("Maps/a", "shared");
    WriteLinked("Maps/b", "..\\Maps\\SHARED");
    WriteLinked("Maps/shared", "../pic");
    tree.Write("pic.link", "");
    const LinkedPtr a = manager.Load<LinkedPtr>("Maps/a");
    const LinkedPtr b = manager.Load<LinkedPtr>("Maps/b");
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next, b->next);
    EXPECT_EQ(linkedReads, (std::vector<std::string>{"Maps/a", "Maps/shared", "Maps/b"}));
    // A typed reference reaches loose files too.
    ASSERT_NE(a->next->next, nullptr);
    EXPECT_EQ(a->next->next->name, "");
}

TEST_F(XnbAssetLoads, CyclesAreRefusedAndLeaveNothingBehind)
{
    WriteLinked("self", "self");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<LinkedPtr>("self"); }),
        "ContentManager: 'self' is already being read; its external references form a cycle, which is refused rather "
        "than followed.");
    WriteLinked("a", "b");
    WriteLinked("b", "c");
    WriteLinked("c", "A");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<LinkedPtr>("a"); }),
        "ContentManager: 'A' is already being read; its external references form a cycle, which is refused rather "
        "than followed.");
    // Nothing cached and nothing left on the read stack: the chain reads again.
    WriteLinked("c", "");
    linkedReads.clear();
    EXPECT_EQ(manager.Load<LinkedPtr>("a")->next->next->name, "c");
    EXPECT_EQ(linkedReads, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(XnbAssetLoads, LooseFileCyclesAreRefusedLikeCompiledOnes)
{
    tree.Write("x.link", "y");
    tree.Write("y.link", "x");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<LinkedPtr>("x"); }),
        "ContentManager: 'x' is already being read; its external references form a cycle, which is refused rather "
        "than followed.");
    // A compiled asset that leads to a loose file leading back is caught too.
    WriteLinked("c", "loop");
    tree.Write("loop.link", "c");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { manager.Load<LinkedPtr>("c"); }),
        "ContentManager: 'c' is already being read; its external references form a cycle, which is refused rather "
        "than followed.");
    tree.Write("y.link", "");
    EXPECT_NE(manager.Load<LinkedPtr>("x")->next, nullptr);
}

TEST_F(XnbAssetLoads, UntypedReferencesReadCompiledFilesOnly)
{
    WriteLinked("a", "", "b");
    WriteLinked("b", "");
    const LinkedPtr a = manager.Load<LinkedPtr>("a");
    const LinkedPtr* b = std::any_cast<LinkedPtr>(&a->untypedNext);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(manager.Load<LinkedPtr>("b"), *b);

    WriteLinked("toLoose", "", "pic");
    tree.Write("pic.link", "");
    EXPECT_THROW(manager.Load<LinkedPtr>("toLoose"), ContentLoadException);
}

TEST_F(XnbAssetLoads, UntypedReferenceLoadsServeTheCacheAndCheckTheManager)
{
    WriteLinked("a", "");
    EXPECT_EQ(std::any_cast<LinkedPtr>(manager.LoadUntypedXnbReference("a"))->name, "a");
    manager.Load<LinkedPtr>("a");
    EXPECT_EQ(linkedReads.size(), 1U);
    tree.Write("note.link", "");
    const LinkedPtr note = manager.Load<LinkedPtr>("note");
    EXPECT_EQ(std::any_cast<LinkedPtr>(manager.LoadUntypedXnbReference("NOTE")), note);
    EXPECT_THROW(manager.LoadUntypedXnbReference(""), System::ArgumentNullException);
    manager.Dispose();
    EXPECT_THROW(manager.LoadUntypedXnbReference("a"), System::ObjectDisposedException);
}

TEST(XnbReferencesWithoutManager, OnlyAnEmptyReferenceIsAccepted)
{
    XnbBodyBuilder body = XnbBodyBuilder().Text("").Text("").Text("b");
    auto stream = body.Stream();
    ContentReader reader(nullptr, stream.get(), "Maps/a", 5, 'w', nullptr, VRA::Internal::Xnb::DefaultXnbReadLimits());
    EXPECT_FALSE(reader.ReadExternalReference<LinkedPtr>().has_value());
    EXPECT_FALSE(reader.ReadExternalReference().has_value());
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader.ReadExternalReference(); }),
        "'Maps/a' references external asset 'b', but this ContentReader has no owning ContentManager to load it through.");
}

}  // namespace
