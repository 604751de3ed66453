#include "framework/content/json/JsonParseException.h"
#include "framework/content/json/JsonParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using VRA::Internal::JsonParseException;
using VRA::Internal::JsonValue;
using VRA::Internal::Detail::JsonParser;

JsonValue ParseJson(std::string_view text)
{
    JsonParser parser{text, 0};
    return parser.ParseDocument();
}

std::string JsonFailure(std::string_view text)
{
    try {
        ParseJson(text);
    } catch (const JsonParseException& e) {
        return e.what();
    }
    return "(parsed)";
}

struct JsonFailureCase {
    std::string text;
    std::string message;
};

class JsonMalformedDocument : public ::testing::TestWithParam<JsonFailureCase> {};

TEST_P(JsonMalformedDocument, ThrowsWithTheOffsetWhereReadingStopped)
{
    EXPECT_EQ(JsonFailure(GetParam().text), GetParam().message) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(JsonParser, JsonMalformedDocument,
    ::testing::Values(JsonFailureCase{"", "Unexpected end of JSON document."},
        JsonFailureCase{" \t\r\n", "Unexpected end of JSON document."},
        JsonFailureCase{"{} x", "Unexpected trailing content after JSON value at offset 3."},
        JsonFailureCase{"[1,]", "Unexpected character ']' at offset 3."},
        JsonFailureCase{"{1:2}", "Expected string object key at offset 1."},
        JsonFailureCase{"{\"a\":1,}", "Expected string object key at offset 7."},
        JsonFailureCase{"{\"a\" 1}", "Expected ':' at offset 5."},
        JsonFailureCase{"{\"a\":1 2}", "Expected ',' or '}' in JSON object at offset 7."},
        JsonFailureCase{"{\"a\":1", "Unterminated JSON object."},
        JsonFailureCase{"[1 2]", "Expected ',' or ']' in JSON array at offset 3."},
        JsonFailureCase{"[1", "Unterminated JSON array."},
        JsonFailureCase{"01", "Invalid JSON number: unexpected trailing character '1' at offset 1."},
        JsonFailureCase{"0x1F", "Invalid JSON number: unexpected trailing character 'x' at offset 1."},
        JsonFailureCase{"1.2.3", "Invalid JSON number: unexpected trailing character '.' at offset 3."},
        JsonFailureCase{"12abc", "Invalid JSON number: unexpected trailing character 'a' at offset 2."},
        JsonFailureCase{"1.", "Invalid JSON number (bad fraction) at offset 0."},
        JsonFailureCase{"1e", "Invalid JSON number (bad exponent) at offset 0."},
        JsonFailureCase{"[1e+]", "Invalid JSON number (bad exponent) at offset 1."},
        JsonFailureCase{"-", "Invalid JSON number at offset 0."},
        JsonFailureCase{"1e400", "JSON number '1e400' at offset 0 is outside the range a double can represent."},
        JsonFailureCase{"[-1e400]", "JSON number '-1e400' at offset 1 is outside the range a double can represent."},
        JsonFailureCase{"tru", "Invalid JSON literal at offset 0."},
        JsonFailureCase{"[nul]", "Invalid JSON literal at offset 1."},
        JsonFailureCase{"truex", "Unexpected trailing content after JSON value at offset 4."},
        JsonFailureCase{"+1", "Unexpected character '+' at offset 0."},
        JsonFailureCase{".5", "Unexpected character '.' at offset 0."},
        JsonFailureCase{"NaN", "Unexpected character 'N' at offset 0."},
        JsonFailureCase{"Infinity", "Unexpected character 'I' at offset 0."},
        JsonFailureCase{"\xEF\xBB\xBF{}", "Unexpected character '\xEF' at offset 0."},
        JsonFailureCase{"\"a\tb\"", "Unescaped control character in JSON string."},
        JsonFailureCase{"\"ab\\", "Unterminated escape in JSON string."},
        JsonFailureCase{"\"\\u12", "Truncated \\u escape in JSON string."},
        JsonFailureCase{"\"\\u12G4\"", "Invalid \\u escape in JSON string."},
        JsonFailureCase{"\"\\q\"", "Invalid escape '\\q' in JSON string."},
        JsonFailureCase{"\"abc", "Unterminated JSON string."}));

TEST(JsonParser, ReadsEveryKindInDocumentOrder)
{
    const JsonValue root = ParseJson(R"( {"n": null, "t": true, "f": false, "x": -2.5e1, "s": "hi", "a": [1, [], {}]} )");
    ASSERT_EQ(root.kind, JsonValue::Kind::Object);
    ASSERT_EQ(root.members.size(), 6u);
    EXPECT_EQ(root.members[0].key, "n");
    EXPECT_EQ(root.FindMember("n")->kind, JsonValue::Kind::Null);
    EXPECT_TRUE(root.FindMember("t")->boolValue);
    EXPECT_EQ(root.FindMember("f")->kind, JsonValue::Kind::Bool);
    EXPECT_FALSE(root.FindMember("f")->boolValue);
    EXPECT_EQ(root.FindMember("x")->numberValue, -25.0);
    EXPECT_EQ(root.FindMember("s")->stringValue, "hi");
    const JsonValue& array = *root.FindMember("a");
    ASSERT_EQ(array.items.size(), 3u);
    EXPECT_EQ(array.items[1].kind, JsonValue::Kind::Array);
    EXPECT_EQ(array.items[2].kind, JsonValue::Kind::Object);
    EXPECT_EQ(root.FindMember("missing"), nullptr);
    EXPECT_EQ(array.FindMember("a"), nullptr);
}

TEST(JsonParser, KeepsRepeatedKeysAndFindsTheFirst)
{
    const JsonValue root = ParseJson(R"({"a":1,"a":2})");
    ASSERT_EQ(root.members.size(), 2u);
    EXPECT_EQ(root.members[1].value.numberValue, 2.0);
    EXPECT_EQ(root.FindMember("a")->numberValue, 1.0);
}

TEST(JsonParser, NumbersUnderflowAndNegativeZero)
{
    EXPECT_EQ(ParseJson("1e-400").numberValue, 0.0);
    EXPECT_EQ(ParseJson("4.9406564584124654e-324").numberValue, std::ldexp(1.0, -1074));
    const double negativeZero = ParseJson("-0").numberValue;
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(ParseJson("1.7976931348623157e308").numberValue, 1.7976931348623157e308);
    EXPECT_EQ(ParseJson("0.1").numberValue, 0.1);
}

TEST(JsonParser, NestingLimitIs128Containers)
{
    const auto nested = [](int count) { return std::string(count, '[') + std::string(count, ']'); };
    EXPECT_NO_THROW(ParseJson(nested(128)));
    EXPECT_EQ(JsonFailure(nested(129)), "JSON nesting exceeds the limit of 128 containers.");
    EXPECT_EQ(JsonFailure("{\"a\":" + nested(128) + "}"), "JSON nesting exceeds the limit of 128 containers.");
}

struct JsonStringCase {
    std::string text;
    std::string bytes;
};

class JsonStringEscapes : public ::testing::TestWithParam<JsonStringCase> {};

TEST_P(JsonStringEscapes, DecodeToUtf8Bytes)
{
    EXPECT_EQ(ParseJson(GetParam().text).stringValue, GetParam().bytes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(JsonParser, JsonStringEscapes,
    ::testing::Values(JsonStringCase{R"("\"\/\\\b\f\n\r\t")", "\"/\\\b\f\n\r\t"},
        JsonStringCase{R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
        JsonStringCase{R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        JsonStringCase{R"("\uD83Dx")", "\xED\xA0\xBDx"},
        JsonStringCase{R"("\uD83D\u0041")", "\xED\xA0\xBD" "A"},
        JsonStringCase{R"("\uDE00")", "\xED\xB8\x80"},
        JsonStringCase{"\"\xC3\xA9\x7F\xFF\"", "\xC3\xA9\x7F\xFF"},
        JsonStringCase{std::string(R"("a\u0000b")"), std::string("a\0b", 3)}));

TEST(JsonParser, ValueParseLeavesPositionBehindTheValue)
{
    const std::string text = " [1] tail";
    JsonParser parser{text, 0};
    const JsonValue value = parser.ParseValue(0);
    EXPECT_EQ(value.items.size(), 1u);
    EXPECT_EQ(parser.position, 4u);
}

}  // namespace
