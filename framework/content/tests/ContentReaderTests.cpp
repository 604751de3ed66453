#include "framework/content/ContentManager.h"
#include "framework/content/ContentManagerAccess.h"
#include "framework/content/ContentReader.h"
#include "framework/content/ContentTypeReaderManager.h"

#include "framework/content/tests/ContentTestSupport.h"
#include "framework/content/tests/XnbBodyBuilder.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Content = Microsoft::Xna::Framework::Content;
using Content::ContentLoadException;
using Content::ContentReader;
using Content::ContentTypeReaderBase;
using Content::ContentTypeReaderManager;
using VraContentTest::MessageOf;
using VraContentTest::XnbBodyBuilder;

class Part : public System::IDisposable {
public:
    explicit Part(std::string name)
        : name(std::move(name))
    {
    }
    void Dispose() override {}
    std::string name;
};

// A part that hands the manager a record of its own, as loaded textures do.
class OwnedPart : public Part, public VRA::Internal::ContentOwnedResource {
public:
    using Part::Part;
    std::shared_ptr<System::IDisposable> GetContentDisposalRecord() const override { return record; }
    std::shared_ptr<System::IDisposable> record = std::make_shared<Part>("record");
};

class IntReader : public ContentTypeReaderBase {
public:
    IntReader()
        : ContentTypeReaderBase("System.Int32")
    {
    }
    std::any ReadUntyped(ContentReader& input, std::any) override { return input.ReadInt32(); }
    bool TargetIsValueType() const override { return true; }
};

// Reads a name; the part may be owned and may reference shared resource parts.
class PartReader : public ContentTypeReaderBase {
public:
    explicit PartReader(bool owned)
        : ContentTypeReaderBase("Test.Part")
        , owned_(owned)
    {
    }
    std::any ReadUntyped(ContentReader& input, std::any) override
    {
        std::shared_ptr<Part> part
            = owned_ ? std::make_shared<OwnedPart>(input.ReadString()) : std::make_shared<Part>(input.ReadString());
        return part;
    }
    std::shared_ptr<System::IDisposable> DisposableResult(const std::any& value) const override
    {
        return std::any_cast<std::shared_ptr<Part>>(value);
    }

private:
    bool owned_;
};

std::vector<std::string> sharedArrivals;

class SharedUserReader : public ContentTypeReaderBase {
public:
    std::any ReadUntyped(ContentReader& input, std::any) override
    {
        const std::string user = input.ReadString();
        input.ReadSharedResource<std::shared_ptr<Part>>(
            [user](std::shared_ptr<Part> part) { sharedArrivals.push_back(user + "<-" + part->name); });
        return user;
    }
};

class NestingReader : public ContentTypeReaderBase {
public:
    std::any ReadUntyped(ContentReader& input, std::any) override { return input.InnerReadObjectAny(); }
};

class VersionedReader : public ContentTypeReaderBase {
public:
    std::any ReadUntyped(ContentReader&, std::any) override { return {}; }
    int getTypeVersionProperty() const override { return 2; }
};

class ContentReaders : public ::testing::Test {
protected:
    ContentReaders()
    {
        Clear();
        sharedArrivals.clear();
        ContentTypeReaderManager::AddTypeCreator("Int", [] { return std::make_unique<IntReader>(); });
        ContentTypeReaderManager::AddTypeCreator("Part", [] { return std::make_unique<PartReader>(false); });
        ContentTypeReaderManager::AddTypeCreator("Owned", [] { return std::make_unique<PartReader>(true); });
        ContentTypeReaderManager::AddTypeCreator("User", [] { return std::make_unique<SharedUserReader>(); });
        ContentTypeReaderManager::AddTypeCreator("Nest", [] { return std::make_unique<NestingReader>(); });
        ContentTypeReaderManager::AddTypeCreator("Versioned", [] { return std::make_unique<VersionedReader>(); });
    }
    ~ContentReaders() override { Clear(); }

    static void Clear()
    {
        ContentTypeReaderManager::ClearTypeCreators();
        ContentTypeReaderManager::ClearTargetTypeAssociationsEXT();
    }

    // A reader over the body that records into `recorded`.
    std::unique_ptr<ContentReader> Open(const XnbBodyBuilder& body)
    {
        streams_.push_back(body.Stream());
        return std::make_unique<ContentReader>(nullptr, streams_.back().get(), "hero", 5, 'w',
            [this](std::shared_ptr<System::IDisposable> object) { recorded.push_back(std::move(object)); }, limits);
    }

    VRA::Internal::Xnb::XnbReadLimits limits = VRA::Internal::Xnb::DefaultXnbReadLimits();
    std::vector<std::shared_ptr<System::IDisposable>> recorded;

private:
    // Outlive every reader of a test, which closes its stream when it ends.
    std::vector<std::unique_ptr<System::IO::MemoryStream>> streams_;
};

TEST_F(ContentReaders, ObjectsAreReadByTableIndex)
{
    auto reader = Open(XnbBodyBuilder().Table({"Int", "Part"}).Count(0).Count(1).Int32(42).Count(0).Count(3));
    reader->InitializeTypeReaders();
    EXPECT_EQ(std::any_cast<int>(reader->InnerReadObjectAny()), 42);
    EXPECT_FALSE(reader->InnerReadObjectAny().has_value());
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader->InnerReadObjectAny(); }), "Error loading \"hero\".");
    EXPECT_TRUE(recorded.empty());
}

TEST_F(ContentReaders, TableNamesUnknownOrOutdatedReadersAreRefused)
{
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { Open(XnbBodyBuilder().Table({"Int", "Missing"}))->InitializeTypeReaders(); }),
        "'hero' references an unregistered .xnb content type reader 'Missing'.");
    XnbBodyBuilder outdated;
    outdated.Count(1).Text("Versioned").Int32(3);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { Open(outdated)->InitializeTypeReaders(); }),
        "'hero' uses reader 'Versioned' at an unsupported version (3).");
}

TEST_F(ContentReaders, SharedResourceCountIsBounded)
{
    limits.maxSharedResources = 3;
    EXPECT_NO_THROW(Open(XnbBodyBuilder().Table({}).Count(3))->InitializeTypeReaders());
    EXPECT_NO_THROW(Open(XnbBodyBuilder().Table({}).Count(-5))->InitializeTypeReaders());
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { Open(XnbBodyBuilder().Table({}).Count(4))->InitializeTypeReaders(); }),
        "'hero' has an invalid shared-resource count (4).");
}

TEST_F(ContentReaders, DisposablesAreRecordedThroughTheirOwnRecord)
{
    auto reader = Open(XnbBodyBuilder().Table({"Part", "Owned"}).Count(0).Count(1).Text("plain").Count(2).Text("owned"));
    reader->InitializeTypeReaders();
    const auto plain = std::any_cast<std::shared_ptr<Part>>(reader->InnerReadObjectAny());
    const auto owned = std::any_cast<std::shared_ptr<Part>>(reader->InnerReadObjectAny());
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0], plain);
    EXPECT_EQ(recorded[1], static_cast<const OwnedPart&>(*owned).record);
}

TEST_F(ContentReaders, NestingIsBoundedAndRestored)
{
    auto nested = [](int levels) {
        XnbBodyBuilder body;
        body.Table({"Nest"}).Count(0);
        for (int level = 0; level < levels; ++level) {
            body.Count(1);
        }
        return body.Count(0);
    };
    auto deepest = Open(nested(256));
    deepest->InitializeTypeReaders();
    EXPECT_NO_THROW(deepest->InnerReadObjectAny());
    auto tooDeep = Open(nested(257).Count(0));
    tooDeep->InitializeTypeReaders();
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { tooDeep->InnerReadObjectAny(); }),
        "'hero' exceeds the maximum object nesting depth (256).");
    // The depth went back to zero: a fresh object reads.
    EXPECT_NO_THROW(tooDeep->InnerReadObjectAny());
}

TEST_F(ContentReaders, SharedResourcesArriveAfterAllAreRead)
{
    auto reader = Open(XnbBodyBuilder()
                           .Table({"User", "Part"})
                           .Count(2)
                           .Count(1).Text("first").Count(2)
                           .Count(1).Text("second").Count(2)
                           .Count(1).Text("third").Count(0)
                           .Count(2).Text("wheel")
                           .Count(2).Text("hull"));
    reader->InitializeTypeReaders();
    reader->InnerReadObjectAny();
    reader->InnerReadObjectAny();
    reader->InnerReadObjectAny();
    EXPECT_TRUE(sharedArrivals.empty());
    reader->ReadSharedResources();
    EXPECT_EQ(sharedArrivals, (std::vector<std::string>{"first<-hull", "second<-hull"}));
}

TEST_F(ContentReaders, SharedResourceReferencesAreChecked)
{
    auto none = Open(XnbBodyBuilder().Table({}).Count(0).Count(1));
    none->InitializeTypeReaders();
    EXPECT_THROW(none->ReadSharedResourceReferenceEXT(false), System::ArgumentNullException);
    EXPECT_EQ(MessageOf<System::NullReferenceException>([&] { none->ReadSharedResourceReferenceEXT(true); }),
        "'hero' references shared resource 1 but declares no shared resources.");

    auto beyond = Open(XnbBodyBuilder().Table({"User"}).Count(1).Count(2).Count(1).Text("u").Count(1).Count(0));
    beyond->InitializeTypeReaders();
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { beyond->ReadSharedResourceReferenceEXT(true); }), "Error loading \"hero\".");
    beyond->InnerReadObjectAny();
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { beyond->ReadSharedResources(); }), "Error loading \"hero\".");
}

TEST_F(ContentReaders, ExactReadsAndDeclaredSizes)
{
    auto reader = Open(XnbBodyBuilder().Bytes({1, 2, 3, 4}));
    EXPECT_TRUE(reader->ReadBytesExactOrThrow(0, "pixels").empty());
    EXPECT_EQ(MessageOf<System::IO::EndOfStreamException>([&] { reader->ReadBytesExactOrThrow(10, "pixels"); }),
        "'hero': pixels declared 10 bytes but the stream ended after 4.");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader->ReadBytesExactOrThrow(-1, "pixels"); }),
        "'hero': pixels declares a negative byte count (-1).");
    EXPECT_NO_THROW(reader->CheckDecodedByteSize(268435456, "level"));
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader->CheckDecodedByteSize(268435457, "level"); }),
        "'hero': level declares dimensions requiring an invalid decoded byte size (268435457).");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader->CheckCollectionElementCount(-1, "keys"); }),
        "'hero': keys declares an invalid element count (-1).");
}

TEST_F(ContentReaders, MathValuesInStoredOrder)
{
    XnbBodyBuilder body;
    body.Bytes({0x10, 0x20, 0x30, 0x40});
    for (int field = 1; field <= 16; ++field) {
        body.Single(static_cast<float>(field));
    }
    body.Single(1).Single(2).Single(3).Single(4);
    auto reader = Open(body);
    const Microsoft::Xna::Framework::Color color = reader->ReadColor();
    EXPECT_EQ(color.getPackedValueProperty(), 0x40302010u);
    const Microsoft::Xna::Framework::Matrix matrix = reader->ReadMatrix();
    EXPECT_EQ(matrix.M12, 2.0f);
    EXPECT_EQ(matrix.M21, 5.0f);
    EXPECT_EQ(matrix.M44, 16.0f);
    const Microsoft::Xna::Framework::BoundingSphere sphere = reader->ReadBoundingSphere();
    EXPECT_EQ(sphere.Center.Z, 3.0f);
    EXPECT_EQ(sphere.Radius, 4.0f);
}

TEST_F(ContentReaders, CanonicalTablesNeedNoRegisteredReaders)
{
    auto reader = Open(XnbBodyBuilder().Table({"Unregistered"}).Count(0).Count(0).Count(1).Count(0));
    reader->InitializeCanonicalTypeReadersEXT();
    EXPECT_EQ(reader->getCanonicalTypeReaderCountEXT(), 1);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader->ReadCanonicalTypeReaderReferenceEXT(); }),
        "'hero' has a null object where canonical XNB data is required.");
    EXPECT_EQ(reader->ReadCanonicalTypeReaderReferenceEXT()->canonicalName, "Unregistered");
    EXPECT_EQ(reader->ReadOptionalCanonicalTypeReaderReferenceEXT(), nullptr);
}

}  // namespace

namespace {

// A reader that hands back whatever the test put in `result`, or the existing
// instance when `fill` is set.
class ScriptedReader : public ContentTypeReaderBase {
public:
    explicit ScriptedReader(bool valueType, std::string target = "Test.Scripted")
        : ContentTypeReaderBase(std::move(target))
        , valueType_(valueType)
    {
    }
    std::any ReadUntyped(ContentReader&, std::any existing) override
    {
        ++reads;
        return fill ? existing : result;
    }
    bool TargetIsValueType() const override { return valueType_; }

    std::any result;
    bool fill = false;
    int reads = 0;

private:
    bool valueType_;
};

// No default value, as cube textures.
struct NoDefault {
    explicit NoDefault(int) {}
};

class TypedReads : public ContentReaders {
protected:
    std::unique_ptr<ContentReader> reader = Open(XnbBodyBuilder());
};

TEST_F(TypedReads, ObjectIndexSelectsTheReader)
{
    auto body = XnbBodyBuilder().Table({"Part", "Int"}).Count(0).Count(0).Count(3).Count(-1).Count(2).Int32(42);
    auto typed = Open(body);
    typed->InitializeTypeReaders();
    EXPECT_EQ(typed->InnerReadObject<int>(std::nullopt), 0);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { typed->InnerReadObject<int>(std::nullopt); }), "Error loading \"hero\".");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { typed->InnerReadObject<int>(std::nullopt); }), "Error loading \"hero\".");
    EXPECT_EQ(typed->InnerReadObject<int>(std::nullopt), 42);
}

TEST_F(TypedReads, ResultMustBeExactlyTheRequestedType)
{
    ScriptedReader scripted(true);
    scripted.result = 1.5f;
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader->InvokeReader<int>(scripted, std::nullopt); }),
        "Error loading \"hero\". File contains System.Single but trying to load as System.Int32.");
    scripted.result = std::any();
    EXPECT_EQ(reader->InvokeReader<int>(scripted, std::nullopt), 0);
    EXPECT_EQ(reader->InvokeReader<std::string>(scripted, std::nullopt), "");
    EXPECT_EQ(reader->InvokeReader<std::shared_ptr<Part>>(scripted, std::nullopt), nullptr);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { reader->InvokeReader<NoDefault>(scripted, std::nullopt); }).rfind(
                  "Error loading \"hero\". File contains Test.Scripted but trying to load as ", 0),
        0u);
}

TEST_F(TypedReads, ExistingInstancesMustBeFilled)
{
    ScriptedReader values(true);
    values.result = 7;
    EXPECT_THROW(reader->InvokeReader<int>(values, 3), System::InvalidOperationException);
    EXPECT_EQ(values.reads, 1);
    EXPECT_EQ(reader->InvokeReader<int>(values, std::nullopt), 7);

    ScriptedReader objects(false);
    const auto existing = std::make_shared<Part>("existing");
    objects.fill = true;
    EXPECT_EQ(reader->InvokeReader<std::shared_ptr<Part>>(objects, existing), existing);
    EXPECT_TRUE(recorded.empty());
    objects.fill = false;
    objects.result = std::make_shared<Part>("new");
    const std::string message
        = MessageOf<System::InvalidOperationException>([&] { reader->InvokeReader<std::shared_ptr<Part>>(objects, existing); });
    EXPECT_NE(message.find(" returned a new object instance from its Read method. This should have loaded data into the "
                           "existingInstance parameter."),
        std::string::npos)
        << message;
    objects.result = std::shared_ptr<Part>();
    EXPECT_THROW(reader->InvokeReader<std::shared_ptr<Part>>(objects, existing), System::InvalidOperationException);
}

TEST_F(TypedReads, DisposableResultsAreRecordedOnlyWithoutAnExistingInstance)
{
    ScriptedReader objects(false);
    const auto plain = std::make_shared<Part>("plain");
    objects.result = plain;
    reader->InvokeReader<std::shared_ptr<Part>>(objects, std::shared_ptr<Part>());
    const auto owned = std::make_shared<OwnedPart>("owned");
    objects.result = std::shared_ptr<Part>(owned);
    reader->InvokeReader<std::shared_ptr<Part>>(objects, std::nullopt);
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0], plain);
    EXPECT_EQ(recorded[1], owned->record);

    ScriptedReader valueTarget(true);
    valueTarget.result = std::make_shared<Part>("value");
    reader->InvokeReader<std::shared_ptr<Part>>(valueTarget, std::nullopt);
    EXPECT_EQ(recorded.size(), 2u);
}

TEST(ContentReaderDevices, ReaderWithoutADeviceSaysSo)
{
    VraContentTest::ContentTree tree;
    Microsoft::Xna::Framework::Content::ContentManager manager;
    auto stream = VraContentTest::XnbBodyBuilder().Stream();
    const ContentReader reader(&manager, stream.get(), "hero", 5, 'w', nullptr, VRA::Internal::Xnb::DefaultXnbReadLimits());
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { VRA::Internal::ContentManagerAccess::GraphicsDeviceFromContentReader(reader); }),
        "Error loading \"hero\". GraphicsDevice component not found.");
}

}  // namespace
