#include "framework/content/ContentLoadException.h"
#include "framework/content/XnbTypeName.h"
#include "framework/content/XnbTypeReaderTable.h"

#include "framework/content/tests/XnbBodyBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Content::ContentLoadException;
using VraContentTest::XnbBodyBuilder;
namespace Xnb = VRA::Internal::Xnb;

std::string CanonicalOf(const std::string& stored, int maxDepth = 256)
{
    unsigned long long position = 0;
    return Xnb::Detail::ParseOne(stored, position, 0, maxDepth).ToCanonicalString();
}

std::string ParseFailure(const std::string& stored)
{
    try {
        CanonicalOf(stored);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "accepted";
}

TEST(XnbTypeNames, AssemblyQualificationsGoAndStructureStays)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"System.Int32", "System.Int32"},
        {"System.Int32, mscorlib, Version=4.0.0.0", "System.Int32"},
        {"Pair2[[System.String, mscorlib],[System.Int32, mscorlib]]", "Pair2[[System.String],[System.Int32]]"},
        {"Pair2[ [System.String] , [System.Int32] ]", "Pair2[[System.String],[System.Int32]]"},
        {"System.Int32[]", "System.Int32[]"},
        {"Box[[Foo]][]", "Box[[Foo]][]"},
        {"X[ , ]", "X[ , ]"},
        {"Microsoft.Xna.Framework.Content.ListReader`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral]]",
            "Microsoft.Xna.Framework.Content.ListReader`1[[System.Int32]]"},
    };
    for (const auto& [stored, canonical] : cases) {
        EXPECT_EQ(CanonicalOf(stored), canonical) << stored;
    }
}

TEST(XnbTypeNames, MalformedNamesAreRefused)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Box[[Foo", "XnbTypeName: unbalanced brackets in generic argument list."},
        {"Box[[Foo]", "XnbTypeName: expected ',' or ']' after a generic argument."},
        {"Box[[Foo] x", "XnbTypeName: expected ',' or ']' after a generic argument."},
        {"Box[Foo]", "XnbTypeName: expected '[' to start a generic argument."},
        {"Box[[Foo],]", "XnbTypeName: expected '[' to start a generic argument."},
    };
    for (const auto& [stored, message] : cases) {
        EXPECT_EQ(ParseFailure(stored), message) << stored;
    }
}

std::string Nested(int levels)
{
    std::string text = "T";
    for (int level = 0; level < levels; ++level) {
        text = "B[[" + text + "]]";
    }
    return text;
}

TEST(XnbTypeNames, NestingIsBoundedByTheLimit)
{
    EXPECT_NO_THROW(CanonicalOf(Nested(256)));
    EXPECT_EQ(ParseFailure(Nested(257)), "XnbTypeName: exceeds the maximum generic-argument nesting depth (256).");
}

std::vector<Xnb::XnbTypeReaderTableEntry> ParseTable(const XnbBodyBuilder& body, const Xnb::XnbReadLimits& limits)
{
    auto stream = body.Stream();
    System::IO::BinaryReader reader(stream.get(), true);
    return Xnb::ParseXnbTypeReaderTable(reader, "hero", limits);
}

TEST(XnbTypeReaderTables, EntriesKeepStoredAndCanonicalNames)
{
    XnbBodyBuilder body;
    body.Count(2).Text("System.Int32, mscorlib").Int32(0).Text("B[[C, x]]").Int32(7);
    const auto entries = ParseTable(body, Xnb::DefaultXnbReadLimits());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "System.Int32, mscorlib");
    EXPECT_EQ(entries[0].canonicalName, "System.Int32");
    EXPECT_EQ(entries[1].canonicalName, "B[[C]]");
    EXPECT_EQ(entries[1].version, 7);
    EXPECT_TRUE(ParseTable(XnbBodyBuilder().Count(0), Xnb::DefaultXnbReadLimits()).empty());
}

TEST(XnbTypeReaderTables, CountsLengthsAndNamesAreChecked)
{
    Xnb::XnbReadLimits limits = Xnb::DefaultXnbReadLimits();
    limits.maxTypeReaders = 2;
    limits.maxStringBytes = 4;
    auto failure = [&](const XnbBodyBuilder& body) {
        try {
            ParseTable(body, limits);
        } catch (const ContentLoadException& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(failure(XnbBodyBuilder().Count(2).Text("A").Int32(0).Text("ABCD").Int32(0)), "accepted");
    EXPECT_EQ(failure(XnbBodyBuilder().Count(3)), "'hero' has an invalid type-reader count (3).");
    EXPECT_EQ(failure(XnbBodyBuilder().Count(-1)), "'hero' has an invalid type-reader count (-1).");
    EXPECT_EQ(failure(XnbBodyBuilder().Count(1).Text("ABCDE").Int32(0)),
        "'hero' has a type-reader name of 5 bytes, exceeding the maximum of 4.");
    EXPECT_EQ(failure(XnbBodyBuilder().Count(1).Text("B[C]").Int32(0)),
        "'hero' has a malformed type-reader name 'B[C]': XnbTypeName: expected '[' to start a generic argument.");
}

}  // namespace
