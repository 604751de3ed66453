#include "framework/content/ContentTypeReaderManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace Content = Microsoft::Xna::Framework::Content;
using Content::ContentTypeReaderBase;
using Content::ContentTypeReaderManager;

struct TestVector {};
struct UnknownType {};

// A reader that only tells which creator made it.
class TaggedReader : public ContentTypeReaderBase {
public:
    TaggedReader(std::string target, std::string tag)
        : ContentTypeReaderBase(std::move(target))
        , tag(std::move(tag))
    {
    }
    std::any ReadUntyped(Content::ContentReader&, std::any) override { throw std::logic_error("not read here"); }
    std::string tag;
};

ContentTypeReaderManager::Creator TaggedCreator(const std::string& target, const std::string& tag)
{
    return [target, tag] {
        if (!target.empty()) {
            Content::detail::AssociateReaderTargetType(System::Type::Of<TestVector>(), target);
        }
        return std::make_unique<TaggedReader>(target, tag);
    };
}

std::string TagOf(const std::unique_ptr<ContentTypeReaderBase>& reader)
{
    return reader != nullptr ? static_cast<const TaggedReader&>(*reader).tag : "null";
}

std::string CreatedTag(const std::string& name)
{
    return TagOf(Content::detail::CreateRegisteredReader(name));
}

// The registry is process-wide: every test starts and ends with it empty.
class ReaderRegistry : public ::testing::Test {
protected:
    ReaderRegistry() { ClearRegistry(); }
    ~ReaderRegistry() override { ClearRegistry(); }

    static void ClearRegistry()
    {
        ContentTypeReaderManager::ClearTypeCreators();
        ContentTypeReaderManager::ClearTargetTypeAssociationsEXT();
    }
};

int registrationCalls = 0;

void RegisterBuiltinX()
{
    ++registrationCalls;
    ContentTypeReaderManager::AddTypeCreator("X", TaggedCreator("Test.Vector", "builtin"));
}

void InstallEveryBuiltin()
{
    const Content::detail::BuiltinXnbRegistrationScope scope;
    RegisterBuiltinX();
    Content::detail::NoteEveryBuiltinXnbReaderRegistered();
}

void ThrowingRegistration()
{
    throw std::runtime_error("registration failed");
}

TEST_F(ReaderRegistry, NamesAreExactAndTheFirstCreatorStays)
{
    EXPECT_EQ(Content::detail::CreateRegisteredReader("Microsoft.Xna.Framework.Content.Int32Reader"), nullptr);
    ContentTypeReaderManager::AddTypeCreator("Microsoft.Xna.Framework.Content.Int32Reader", TaggedCreator("", "first"));
    ContentTypeReaderManager::AddTypeCreator("Microsoft.Xna.Framework.Content.Int32Reader", TaggedCreator("", "second"));
    EXPECT_EQ(CreatedTag("Microsoft.Xna.Framework.Content.Int32Reader"), "first");
    for (const std::string variant : {"microsoft.xna.framework.content.int32reader",
             "Microsoft.Xna.Framework.Content.Int32Reader, Microsoft.Xna.Framework", " Microsoft.Xna.Framework.Content.Int32Reader"}) {
        EXPECT_FALSE(Content::detail::HasTypeCreator(variant)) << variant;
    }
    EXPECT_EQ(Content::detail::RegisteredReaderNames(), std::vector<std::string>{"Microsoft.Xna.Framework.Content.Int32Reader"});
}

TEST_F(ReaderRegistry, BuiltinReplacesOnlyWhatOthersRegisteredWhilePending)
{
    ContentTypeReaderManager::AddTypeCreator("X", TaggedCreator("Test.Vector", "before declaration"));
    Content::detail::DeclareBuiltinXnbReaders();
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    EXPECT_EQ(CreatedTag("X"), "before declaration");

    ContentTypeReaderManager::ClearTypeCreators();
    Content::detail::DeclareBuiltinXnbReaders();
    ContentTypeReaderManager::AddTypeCreator("X", TaggedCreator("Test.Vector", "while pending"));
    EXPECT_EQ(CreatedTag("X"), "while pending");
    EXPECT_EQ(TagOf(ContentTypeReaderManager::CreateReaderForTargetTypeEXT(System::Type::Of<TestVector>())), "while pending");
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    // What the replaced creator taught is forgotten with it.
    EXPECT_EQ(ContentTypeReaderManager::CreateReaderForTargetTypeEXT(System::Type::Of<TestVector>()), nullptr);
    EXPECT_EQ(CreatedTag("X"), "builtin");

    ContentTypeReaderManager::ClearTypeCreators();
    Content::detail::NoteEveryBuiltinXnbReaderRegistered();
    ContentTypeReaderManager::AddTypeCreator("X", TaggedCreator("Test.Vector", "while complete"));
    Content::detail::DeclareBuiltinXnbReaders();
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    EXPECT_EQ(CreatedTag("X"), "while complete");
}

TEST_F(ReaderRegistry, ErasedNamesStayErasedUntilRegisteredAgain)
{
    Content::detail::DeclareBuiltinXnbReaders();
    ContentTypeReaderManager::AddTypeCreator("X", TaggedCreator("", "app"));
    EXPECT_TRUE(Content::detail::EraseTypeCreator("X"));
    EXPECT_FALSE(Content::detail::EraseTypeCreator("X"));
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    EXPECT_FALSE(Content::detail::HasTypeCreator("X"));

    ContentTypeReaderManager::AddTypeCreator("X", TaggedCreator("", "app again"));
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    EXPECT_EQ(CreatedTag("X"), "builtin");
}

TEST_F(ReaderRegistry, DeferredRegistrationRunsOnlyUntilEveryBuiltinIsIn)
{
    registrationCalls = 0;
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    EXPECT_EQ(registrationCalls, 1);
    EXPECT_FALSE(Content::detail::BuiltinXnbReadersDeclared());
    Content::detail::InstallDeclaredXnbReaders(InstallEveryBuiltin);
    EXPECT_EQ(registrationCalls, 1);

    Content::detail::DeclareBuiltinXnbReaders();
    Content::detail::InstallDeclaredXnbReaders(InstallEveryBuiltin);
    EXPECT_EQ(registrationCalls, 2);
    EXPECT_FALSE(Content::detail::DeclaredXnbReadersPending());
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    Content::detail::InstallDeclaredXnbReaders(InstallEveryBuiltin);
    EXPECT_EQ(registrationCalls, 2);

    // A second game in the same process.
    Content::detail::DeclareBuiltinXnbReaders();
    EXPECT_TRUE(Content::detail::DeclaredXnbReadersPending());
}

TEST_F(ReaderRegistry, FailedRegistrationLeavesTheThreadAsOtherCode)
{
    Content::detail::DeclareBuiltinXnbReaders();
    EXPECT_THROW(Content::detail::RegisterDeclaredXnbReaders(ThrowingRegistration), std::runtime_error);
    ContentTypeReaderManager::AddTypeCreator("X", TaggedCreator("", "app"));
    Content::detail::RegisterDeclaredXnbReaders(RegisterBuiltinX);
    EXPECT_EQ(CreatedTag("X"), "builtin");
}

TEST_F(ReaderRegistry, TypesAreFoundThroughTheCreatorThatTaughtThem)
{
    const System::Type vector = System::Type::Of<TestVector>();
    EXPECT_EQ(ContentTypeReaderManager::CreateReaderForTargetTypeEXT(System::Type()), nullptr);
    ContentTypeReaderManager::AddTypeCreator("VectorReader", TaggedCreator("Test.Vector", "learned"));
    EXPECT_EQ(ContentTypeReaderManager().GetTypeReader(vector), nullptr);
    ASSERT_NE(Content::detail::CreateRegisteredReader("VectorReader"), nullptr);
    EXPECT_EQ(TagOf(ContentTypeReaderManager().GetTypeReader(vector)), "learned");

    Content::detail::EraseTypeCreator("VectorReader");
    EXPECT_EQ(ContentTypeReaderManager::CreateReaderForTargetTypeEXT(vector), nullptr);
    ContentTypeReaderManager::AddTypeCreator("Test.Vector", TaggedCreator("Test.Vector", "by target name"));
    EXPECT_EQ(TagOf(ContentTypeReaderManager::CreateReaderForTargetTypeEXT(vector)), "by target name");
}

TEST_F(ReaderRegistry, ReadersWithoutTargetTeachNothing)
{
    ContentTypeReaderManager::AddTypeCreator("Plain", TaggedCreator("", "plain"));
    EXPECT_EQ(CreatedTag("Plain"), "plain");
    ContentTypeReaderManager::AddTypeCreator("Empty", [] { return std::unique_ptr<ContentTypeReaderBase>(); });
    EXPECT_EQ(Content::detail::CreateRegisteredReader("Empty"), nullptr);
    ContentTypeReaderManager::AddTypeCreator("Hollow", ContentTypeReaderManager::Creator());
    EXPECT_THROW(Content::detail::CreateRegisteredReader("Hollow"), std::bad_function_call);
}

TEST_F(ReaderRegistry, CreatorsMayUseTheRegistryWhileTheyRun)
{
    ContentTypeReaderManager::AddTypeCreator("Element", TaggedCreator("", "element"));
    ContentTypeReaderManager::AddTypeCreator("List", [] {
        ContentTypeReaderManager::AddTypeCreator("Late", TaggedCreator("", "late"));
        return std::make_unique<TaggedReader>("Test.List", CreatedTag("Element"));
    });
    EXPECT_EQ(CreatedTag("List"), "element");
    EXPECT_TRUE(Content::detail::HasTypeCreator("Late"));
}

TEST_F(ReaderRegistry, TypeNamesForMessages)
{
    ContentTypeReaderManager::AssociateTargetType(System::Type::Of<int>(), "Custom.Int");
    EXPECT_EQ(VRA::Internal::Xnb::ContentReaderTypeName(typeid(int)), "System.Int32");
    EXPECT_EQ(VRA::Internal::Xnb::ContentReaderTypeName(typeid(std::string)), "System.String");
    ContentTypeReaderManager::AssociateTargetType(System::Type::Of<TestVector>(), "First");
    ContentTypeReaderManager::AssociateTargetType(System::Type::Of<TestVector>(), "Test.Vector");
    ContentTypeReaderManager::AssociateTargetType(System::Type::Of<TestVector>(), "");
    EXPECT_EQ(VRA::Internal::Xnb::ContentReaderTypeName(typeid(TestVector)), "Test.Vector");
    EXPECT_EQ(VRA::Internal::Xnb::ContentReaderTypeName(typeid(UnknownType)), "(anonymous namespace)::UnknownType");

    ContentTypeReaderManager::AddTypeCreator("Kept", TaggedCreator("", "kept"));
    ContentTypeReaderManager::ClearTargetTypeAssociationsEXT();
    EXPECT_EQ(CreatedTag("Kept"), "kept");
    ContentTypeReaderManager::AssociateTargetType(System::Type::Of<TestVector>(), "Test.Vector");
    ContentTypeReaderManager::ClearTypeCreators();
    EXPECT_EQ(VRA::Internal::Xnb::ContentReaderTypeName(typeid(TestVector)), "Test.Vector");
}

}  // namespace
