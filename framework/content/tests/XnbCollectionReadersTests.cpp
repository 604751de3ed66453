#include "framework/content/ContentLoadException.h"
#include "framework/content/tests/XnbReaderTestSupport.h"
#include "framework/content/xnb/NullableReader.h"
#include "framework/content/xnb/XnbBuiltInReaders.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/OverflowException.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace Xna = Microsoft::Xna::Framework;
namespace Content = Microsoft::Xna::Framework::Content;
using VraContentTest::FailureOf;
using VraContentTest::Int32s;
using VraContentTest::Join;
using VraContentTest::Singles;

const std::string kStringReader = "Microsoft.Xna.Framework.Content.StringReader";
const std::string kInt32Reader = "Microsoft.Xna.Framework.Content.Int32Reader";
const std::string kVector3Reader = "Microsoft.Xna.Framework.Content.Vector3Reader";
const std::string kListOfInt32 = "Microsoft.Xna.Framework.Content.ListReader`1[[System.Int32]]";
const std::string kListOfString = "Microsoft.Xna.Framework.Content.ListReader`1[[System.String]]";
const std::string kListOfMatrix = "Microsoft.Xna.Framework.Content.ListReader`1[[Microsoft.Xna.Framework.Matrix]]";
const std::string kArrayOfVector3 = "Microsoft.Xna.Framework.Content.ArrayReader`1[[Microsoft.Xna.Framework.Vector3]]";
const std::string kStringToInt32
    = "Microsoft.Xna.Framework.Content.DictionaryReader`2[[System.String],[System.Int32]]";
const std::string kStringToString
    = "Microsoft.Xna.Framework.Content.DictionaryReader`2[[System.String],[System.String]]";

using IntMap = std::unordered_map<std::string, int>;
using StringMap = std::unordered_map<std::string, std::string>;

class XnbCollectionReaders : public VraContentTest::XnbReaderTest {
protected:
    XnbCollectionReaders() { VRA::Internal::Xnb::RegisterAllBuiltInXnbReaders(); }

    // Reads the root's payload straight through a fresh reader of `name`, with
    // an existing instance (empty std::any for none).
    template <typename T>
    T ReadInto(const std::vector<std::string>& table, const std::vector<std::uint8_t>& payload, std::any existing)
    {
        auto& input = OpenRoot(table, payload);
        input.Read7BitEncodedInt();
        const auto reader = Content::detail::CreateRegisteredReader(table.front());
        return std::any_cast<T>(reader->ReadUntyped(input, std::move(existing)));
    }
};

TEST_F(XnbCollectionReaders, ListOfInt32ReadsInlineAndAppendsToAnExistingList)
{
    EXPECT_EQ(std::any_cast<std::vector<int>>(ReadWholeRoot({kListOfInt32}, Int32s({2, 5, 7}))), (std::vector<int>{5, 7}));
    EXPECT_EQ(ReadInto<std::vector<int>>({kListOfInt32}, Int32s({2, 5, 7}), std::vector<int>{1}), (std::vector<int>{1, 5, 7}));
}

TEST_F(XnbCollectionReaders, ListWithNoElementsNeedsNoElementReader)
{
    EXPECT_TRUE(Content::detail::EraseTypeCreator(kInt32Reader));
    for (const int count : {0, -1}) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(std::any_cast<std::vector<int>>(ReadWholeRoot({kListOfInt32}, Int32s({count}))).empty());
        EXPECT_EQ(ReadInto<std::vector<int>>({kListOfInt32}, Int32s({count}), std::vector<int>{3}), (std::vector<int>{3}));
    }
    auto& reader = OpenRoot({kListOfInt32}, Int32s({1, 5}));
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { reader.InnerReadObjectAny(); }).message,
        "Unregistered .xnb element content type reader '" + kInt32Reader + "'.");
}

TEST_F(XnbCollectionReaders, ListOfStringReadsObjectsThroughTheFileTable)
{
    const std::vector<std::uint8_t> payload = Join({Int32s({2}), {0x02, 0x02, 'h', 'i', 0x00}});
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(ReadWholeRoot({kListOfString, kStringReader}, payload)),
        (std::vector<std::string>{"hi", ""}));

    auto& reader = OpenRoot({kListOfString, kStringReader, kInt32Reader}, Join({Int32s({1}), {0x05}}));
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { reader.InnerReadObjectAny(); }).message, "Error loading \"hero\".");
}

TEST_F(XnbCollectionReaders, ElementOfAnotherTypeIsAMismatch)
{
    auto& reader = OpenRoot({kListOfString, kInt32Reader}, Join({Int32s({1}), {0x02}, Int32s({9})}));
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { reader.InnerReadObjectAny(); }).message,
        "Error loading \"hero\". File contains System.Int32 but trying to load as System.String.");
}

TEST_F(XnbCollectionReaders, ListOfMatrixReadsSixteenSinglesPerElement)
{
    const auto list = std::any_cast<std::vector<Xna::Matrix>>(
        ReadWholeRoot({kListOfMatrix}, Join({Int32s({1}), Singles({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1})})));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], Xna::Matrix::CreateTranslation(4, 5, 6));
}

TEST_F(XnbCollectionReaders, ArrayOfVector3HoldsExactlyTheElementsRead)
{
    const std::vector<std::uint8_t> two = Join({Int32s({2}), Singles({1, 2, 3, 4, 5, 6})});
    const std::vector<Xna::Vector3> expected{Xna::Vector3(1, 2, 3), Xna::Vector3(4, 5, 6)};
    EXPECT_EQ(std::any_cast<std::vector<Xna::Vector3>>(ReadWholeRoot({kArrayOfVector3}, two)), expected);
    EXPECT_EQ(ReadInto<std::vector<Xna::Vector3>>({kArrayOfVector3}, two, std::vector<Xna::Vector3>(5, Xna::Vector3(9, 9, 9))),
        expected);
    EXPECT_EQ(ReadInto<std::vector<Xna::Vector3>>({kArrayOfVector3}, two, std::vector<Xna::Vector3>{Xna::Vector3(9, 9, 9)}),
        expected);
}

TEST_F(XnbCollectionReaders, ArrayRefusesANegativeCountAndNeedsItsElementReaderEvenWhenEmpty)
{
    auto& negative = OpenRoot({kArrayOfVector3}, Int32s({-1}));
    const auto overflow = FailureOf<System::ArgumentException>([&] { negative.InnerReadObjectAny(); });
    EXPECT_EQ(*overflow.type, typeid(System::OverflowException));
    EXPECT_EQ(overflow.message, "Arithmetic operation resulted in an overflow.");

    EXPECT_TRUE(std::any_cast<std::vector<Xna::Vector3>>(ReadWholeRoot({kArrayOfVector3}, Int32s({0}))).empty());
    EXPECT_TRUE(Content::detail::EraseTypeCreator(kVector3Reader));
    auto& empty = OpenRoot({kArrayOfVector3}, Int32s({0}));
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { empty.InnerReadObjectAny(); }).message,
        "Unregistered .xnb element content type reader '" + kVector3Reader + "'.");
}

TEST_F(XnbCollectionReaders, CountsAboveTheLimitNameTheTargetType)
{
    struct LimitCase {
        std::string reader;
        std::string targetTypeName;
    };
    const std::vector<LimitCase> cases = {
        {kListOfInt32, "System.Collections.Generic.List`1[[System.Int32]]"},
        {kArrayOfVector3, "Microsoft.Xna.Framework.Vector3[]"},
        {kStringToInt32, "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]"},
    };
    for (const LimitCase& limitCase : cases) {
        SCOPED_TRACE(limitCase.reader);
        auto& over = OpenRoot({limitCase.reader}, Int32s({10000001}));
        const auto failure = FailureOf<System::ArgumentException>([&] { over.InnerReadObjectAny(); });
        EXPECT_EQ(*failure.type, typeid(Content::ContentLoadException));
        EXPECT_EQ(failure.message, "'hero': " + limitCase.targetTypeName + " declares an invalid element count (10000001).");
        // At the limit the count passes and the read fails only for want of data.
        auto& atLimit = OpenRoot({limitCase.reader}, Int32s({10000000}));
        EXPECT_EQ(*FailureOf<System::ArgumentException>([&] { atLimit.InnerReadObjectAny(); }).type,
            typeid(System::IO::EndOfStreamException));
    }
}

TEST_F(XnbCollectionReaders, DictionaryReadsKeysAsObjectsAndValuesInline)
{
    const std::vector<std::uint8_t> payload = Join({Int32s({2}), {0x02, 0x01, 'a'}, Int32s({1}), {0x02, 0x01, 'b'}, Int32s({2})});
    EXPECT_EQ(std::any_cast<IntMap>(ReadWholeRoot({kStringToInt32, kStringReader}, payload)), (IntMap{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(ReadInto<IntMap>({kStringToInt32, kStringReader}, payload, IntMap{{"z", 26}}),
        (IntMap{{"a", 1}, {"b", 2}, {"z", 26}}));
}

TEST_F(XnbCollectionReaders, DictionaryRefusesARepeatedKeyAfterReadingIt)
{
    const std::vector<std::uint8_t> twice = Join({Int32s({2}), {0x02, 0x01, 'a'}, Int32s({1}), {0x02, 0x01, 'a'}, Int32s({2})});
    auto& reader = OpenRoot({kStringToInt32, kStringReader}, twice);
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { reader.InnerReadObjectAny(); }).message,
        "An item with the same key has already been added.");
    EXPECT_EQ(RemainingBytes(), 0);

    const std::vector<std::uint8_t> once = Join({Int32s({1}), {0x02, 0x01, 'a'}, Int32s({1})});
    EXPECT_THROW(ReadInto<IntMap>({kStringToInt32, kStringReader}, once, IntMap{{"a", 0}}), System::ArgumentException);
}

TEST_F(XnbCollectionReaders, DictionaryNullKeysAreEmptyStrings)
{
    const std::vector<std::uint8_t> oneNull = Join({Int32s({1}), {0x00, 0x02, 0x01, 'v'}});
    EXPECT_EQ(std::any_cast<StringMap>(ReadWholeRoot({kStringToString, kStringReader}, oneNull)), (StringMap{{"", "v"}}));

    auto& twoNulls = OpenRoot({kStringToString, kStringReader}, Join({Int32s({2}), {0x00, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { twoNulls.InnerReadObjectAny(); }).message,
        "An item with the same key has already been added.");
}

TEST_F(XnbCollectionReaders, DictionaryNegativeCountKeepsTheExistingOrFails)
{
    EXPECT_EQ(ReadInto<IntMap>({kStringToInt32}, Int32s({-1}), IntMap{{"k", 3}}), (IntMap{{"k", 3}}));
    EXPECT_EQ(RemainingBytes(), 0);

    auto& reader = OpenRoot({kStringToInt32}, Int32s({-1}));
    const auto failure = FailureOf<System::ArgumentOutOfRangeException>([&] { reader.InnerReadObjectAny(); });
    EXPECT_EQ(*failure.type, typeid(System::ArgumentOutOfRangeException));
    EXPECT_EQ(failure.paramName, "capacity");
    EXPECT_EQ(failure.message.rfind("Specified argument was out of the range of valid values.", 0), 0u);
}

TEST_F(XnbCollectionReaders, ObjectElementsHonourTheNestingLimit)
{
    auto& reader = OpenRoot({kListOfString, kStringReader}, Join({Int32s({1}), {0x02, 0x00}}));
    reader.Read7BitEncodedInt();
    const auto list = Content::detail::CreateRegisteredReader(kListOfString);
    // Hold the depth just above the limit while the list reads its element.
    std::vector<std::unique_ptr<Content::ContentReader::NestedReadScope>> scopes;
    for (int depth = 0; depth <= VRA::Internal::Xnb::DefaultXnbReadLimits().maxNestingDepth; ++depth) {
        scopes.push_back(std::make_unique<Content::ContentReader::NestedReadScope>(reader));
    }
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { list->ReadUntyped(reader, {}); }).message,
        "'hero' exceeds the maximum object nesting depth (256).");
    // A failed element leaves the depth where it was: one level down, the element reads.
    scopes.pop_back();
    EXPECT_EQ(std::any_cast<std::string>(reader.InnerReadObjectAny()), "");
}

TEST_F(XnbCollectionReaders, NullableLooksItsInnerReaderUpOnlyForPresentValues)
{
    ClearRegistry();
    VRA::Internal::Xnb::RegisterNullableXnbReader<int>("System.Int32", "Test.MissingReader");
    const std::string nullable = "Microsoft.Xna.Framework.Content.NullableReader`1[[System.Int32]]";
    EXPECT_FALSE(std::any_cast<std::optional<int>>(ReadWholeRoot({nullable}, {0x00})).has_value());
    auto& present = OpenRoot({nullable}, {0x01, 0x2A, 0, 0, 0});
    EXPECT_EQ(FailureOf<System::ArgumentException>([&] { present.InnerReadObjectAny(); }).message,
        "Unregistered .xnb element content type reader 'Test.MissingReader'.");
}

}  // namespace
