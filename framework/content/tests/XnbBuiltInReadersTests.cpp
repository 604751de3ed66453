#include "framework/content/ContentLoadException.h"
#include "framework/content/ContentManager.h"
#include "framework/content/XnbTypeName.h"
#include "framework/content/tests/ContentTestSupport.h"
#include "framework/content/tests/XnbFileBuilder.h"
#include "framework/content/tests/XnbReaderTestSupport.h"
#include "framework/content/xnb/KnownUnsupportedContentTypeReader.h"
#include "framework/content/xnb/XnbBuiltInReaders.h"
#include "framework/content/xnb/XnbValueReaders.h"
#include "framework/math/Ray.h"
#include "runtime/TimeSpan.h"
#include "runtime/EndOfStreamException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Xna = Microsoft::Xna::Framework;
namespace Content = Microsoft::Xna::Framework::Content;
using VraContentTest::FailureOf;

const std::string kBuiltInInt32Reader = "Microsoft.Xna.Framework.Content.Int32Reader";

bool Registered(const std::string& name)
{
    return Content::detail::HasTypeCreator(name);
}

class XnbBuiltInReaders : public VraContentTest::XnbReaderTest {};

// The primitive family gives 29 names, the math family 27, the decimal, date
// and time family 6.
TEST_F(XnbBuiltInReaders, EveryNameIsCanonicalAndMakesAFreshReaderOfVersionZero)
{
    VRA::Internal::Xnb::RegisterAllBuiltInXnbReaders();
    const std::vector<std::string> names = Content::detail::RegisteredReaderNames();
    EXPECT_EQ(names.size(), 62u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        unsigned long long position = 0;
        EXPECT_EQ(VRA::Internal::Xnb::Detail::ParseOne(name, position, 0, 256).ToCanonicalString(), name);
        EXPECT_EQ(position, name.size());
        const auto first = Content::detail::CreateRegisteredReader(name);
        const auto second = Content::detail::CreateRegisteredReader(name);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_FALSE(first->getTargetTypeNameProperty().empty());
        EXPECT_TRUE(first->SupportsVersion(0));
        EXPECT_FALSE(first->SupportsVersion(1));
        EXPECT_FALSE(first->SupportsVersion(-1));
    }
}

TEST_F(XnbBuiltInReaders, ReadersReportTheirTargetsAndKinds)
{
    struct TargetCase {
        std::string reader;
        std::string targetTypeName;
        bool valueType;
        bool fillsExisting;
    };
    const std::vector<TargetCase> cases = {
        {"Microsoft.Xna.Framework.Content.Int32Reader", "System.Int32", true, false},
        {"Microsoft.Xna.Framework.Content.StringReader", "System.String", false, false},
        {"Microsoft.Xna.Framework.Content.BoundingFrustumReader", "Microsoft.Xna.Framework.BoundingFrustum", false, false},
        {"Microsoft.Xna.Framework.Content.DateTimeReader", "System.DateTime", true, false},
        {"Microsoft.Xna.Framework.Content.NullableReader`1[[Microsoft.Xna.Framework.Ray]]",
            "System.Nullable`1[[Microsoft.Xna.Framework.Ray]]", true, false},
        {"Microsoft.Xna.Framework.Content.NullableReader`1[[System.TimeSpan]]", "System.Nullable`1[[System.TimeSpan]]", true,
            false},
        {"Microsoft.Xna.Framework.Content.ListReader`1[[System.Int32]]", "System.Collections.Generic.List`1[[System.Int32]]",
            false, true},
        {"Microsoft.Xna.Framework.Content.ArrayReader`1[[Microsoft.Xna.Framework.Vector3]]",
            "Microsoft.Xna.Framework.Vector3[]", false, false},
        {"Microsoft.Xna.Framework.Content.DictionaryReader`2[[System.String],[System.String]]",
            "System.Collections.Generic.Dictionary`2[[System.String],[System.String]]", false, true},
    };
    VRA::Internal::Xnb::RegisterAllBuiltInXnbReaders();
    for (const TargetCase& targetCase : cases) {
        SCOPED_TRACE(targetCase.reader);
        const auto reader = Content::detail::CreateRegisteredReader(targetCase.reader);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getTargetTypeNameProperty(), targetCase.targetTypeName);
        EXPECT_EQ(reader->TargetIsValueType(), targetCase.valueType);
        EXPECT_EQ(reader->getCanDeserializeIntoExistingObjectProperty(), targetCase.fillsExisting);
    }
    // Creating a reader taught the registry each produced type's name.
    EXPECT_EQ(VRA::Internal::Xnb::ContentReaderTypeName(typeid(std::optional<Xna::Ray>)),
        "System.Nullable`1[[Microsoft.Xna.Framework.Ray]]");
    EXPECT_EQ(VRA::Internal::Xnb::ContentReaderTypeName(typeid(std::vector<Xna::Vector3>)), "Microsoft.Xna.Framework.Vector3[]");
}

TEST_F(XnbBuiltInReaders, ValueEntryPointRegistersPrimitivesAndMathWithoutCompletingTheBuiltIns)
{
    Content::detail::RegisterValueXnbReaders();
    EXPECT_EQ(Content::detail::RegisteredReaderNames().size(), 56u);
    EXPECT_TRUE(Registered("Microsoft.Xna.Framework.Content.NullableReader`1[[Microsoft.Xna.Framework.Plane]]"));
    EXPECT_FALSE(Registered("Microsoft.Xna.Framework.Content.DecimalReader"));

    Content::detail::RegisterEveryBuiltinXnbReader();
    EXPECT_EQ(Content::detail::RegisteredReaderNames().size(), 62u);
}

TEST_F(XnbBuiltInReaders, CompletedRegistrationRunsAgainOnlyAfterANewDeclaration)
{
    Content::detail::RegisterEveryBuiltinXnbReader();
    ASSERT_TRUE(Content::detail::EraseTypeCreator(kBuiltInInt32Reader));
    Content::detail::RegisterEveryBuiltinXnbReader();
    Content::detail::RegisterValueXnbReaders();
    EXPECT_FALSE(Registered(kBuiltInInt32Reader));

    Content::detail::DeclareBuiltinXnbReaders();
    Content::detail::RegisterEveryBuiltinXnbReader();
    EXPECT_TRUE(Registered(kBuiltInInt32Reader));
}

TEST_F(XnbBuiltInReaders, ApplicationCreatorIsReplacedOnlyWhenRegisteredWhileBuiltInsArePending)
{
    const auto addApplicationInt32 = [] {
        Content::ContentTypeReaderManager::AddTypeCreator(kBuiltInInt32Reader, [] {
            return std::make_unique<Content::KnownUnsupportedContentTypeReader>(
                "application", Content::UnsupportedContentReaderReason::Unspecified);
        });
    };
    const auto createdTarget = [] { return Content::detail::CreateRegisteredReader(kBuiltInInt32Reader)->getTargetTypeNameProperty(); };

    addApplicationInt32();
    Content::detail::RegisterEveryBuiltinXnbReader();
    EXPECT_EQ(createdTarget(), "application");

    ClearRegistry();
    Content::detail::DeclareBuiltinXnbReaders();
    addApplicationInt32();
    Content::detail::RegisterEveryBuiltinXnbReader();
    EXPECT_EQ(createdTarget(), "System.Int32");
}

TEST_F(XnbBuiltInReaders, KnownUnsupportedReaderRefusesEveryReadWithItsReason)
{
    const std::vector<std::pair<Content::UnsupportedContentReaderReason, std::string>> cases = {
        {Content::UnsupportedContentReaderReason::CompiledPlatformShaderBytecode,
            "The 'Test.EffectReader' content type reader is recognized but not supported by VRA (compiled platform shader "
            "bytecode is not supported; see docs/fx-compiled-effects.md)."},
        {Content::UnsupportedContentReaderReason::Unspecified,
            "The 'Test.EffectReader' content type reader is recognized but not supported by VRA (reason unspecified)."},
    };
    for (const auto& [reason, message] : cases) {
        Content::KnownUnsupportedContentTypeReader reader("Test.EffectReader", reason);
        auto& input = Open(VraContentTest::XnbBodyBuilder().Bytes({1, 2, 3}));
        EXPECT_EQ(FailureOf<System::ArgumentException>([&] { reader.ReadUntyped(input, std::any(1)); }).message, message);
        EXPECT_EQ(RemainingBytes(), 3);
    }
}

// The untyped path reads whatever the file names, so it registers every built-in first.
class UntypedXnbLoads : public VraContentTest::XnbReaderTest {
protected:
    UntypedXnbLoads() { manager.setRootDirectoryProperty(tree.ContentRoot()); }

    void WriteRoot(const std::string& name, const std::vector<std::string>& readers, const std::vector<std::uint8_t>& payload)
    {
        const auto body = VraContentTest::XnbBodyBuilder().Table(readers).Count(0).Count(1).Bytes(payload);
        tree.Write(name + ".xnb", VraContentTest::AsText(VraContentTest::XnbFile(body)));
    }

    VraContentTest::ContentTree tree;
    Content::ContentManager manager;
};

TEST_F(UntypedXnbLoads, ReadValuesOfEveryValueFamily)
{
    WriteRoot("position", {"Microsoft.Xna.Framework.Content.Vector3Reader, Microsoft.Xna.Framework, Version=4.0.0.0"},
        VraContentTest::Singles({1, 2, 3}));
    WriteRoot("names", {"Microsoft.Xna.Framework.Content.ListReader`1[[System.String, mscorlib]]", "Microsoft.Xna.Framework.Content.StringReader"},
        {1, 0, 0, 0, 2, 2, 'o', 'k'});
    WriteRoot("span", {"Microsoft.Xna.Framework.Content.TimeSpanReader"}, VraContentTest::LittleEndian(10, 8));

    EXPECT_EQ(std::any_cast<Xna::Vector3>(manager.LoadUntypedXnbReference("position")), Xna::Vector3(1, 2, 3));
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(manager.LoadUntypedXnbReference("names")), std::vector<std::string>{"ok"});
    EXPECT_EQ(std::any_cast<System::TimeSpan>(manager.LoadUntypedXnbReference("span")), System::TimeSpan(10));
}

TEST_F(UntypedXnbLoads, TruncatedValueIsAnErrorLoadingTheAsset)
{
    WriteRoot("short", {kBuiltInInt32Reader}, {1, 2});
    try {
        manager.LoadUntypedXnbReference("short");
        ADD_FAILURE() << "expected a failure";
    } catch (const Content::ContentLoadException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Error loading \"short\".");
        EXPECT_TRUE(VraContentTest::InnerIs<System::IO::EndOfStreamException>(e));
    }
}

}  // namespace
