#include "runtime/Uri.h"
#include "runtime/UriDetail.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace System;

namespace {

struct HostCase {
    std::string text;
    UriHostNameType type;
};

class UriCheckHostName : public ::testing::TestWithParam<HostCase> {};

TEST_P(UriCheckHostName, ClassifiesTheText)
{
    EXPECT_EQ(Uri::CheckHostName(GetParam().text), GetParam().type) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Ip, UriCheckHostName,
    ::testing::Values(HostCase{"[::1]", UriHostNameType::IPv6}, HostCase{"::1", UriHostNameType::IPv6},
        HostCase{"[fe80::1%3]", UriHostNameType::IPv6}, HostCase{"fe80::1%3", UriHostNameType::IPv6},
        HostCase{"[zz]", UriHostNameType::Unknown}, HostCase{"[]", UriHostNameType::Unknown},
        HostCase{"[::1", UriHostNameType::Unknown}, HostCase{"[192.0.2.1]", UriHostNameType::Unknown},
        HostCase{"1::2::3", UriHostNameType::Unknown}, HostCase{"192.0.2.1", UriHostNameType::IPv4},
        HostCase{"0x7f.0.0.1", UriHostNameType::IPv4}, HostCase{"017.1", UriHostNameType::IPv4},
        HostCase{"4294967295", UriHostNameType::IPv4}, HostCase{"1", UriHostNameType::IPv4},
        HostCase{"0x7f.1", UriHostNameType::IPv4}));

// Texts that fail the IPv4 reader fall through to the DNS checks.
INSTANTIATE_TEST_SUITE_P(Dns, UriCheckHostName,
    ::testing::Values(HostCase{"4294967296", UriHostNameType::Dns}, HostCase{"1.16777216", UriHostNameType::Dns},
        HostCase{"256.1.1.1", UriHostNameType::Dns}, HostCase{"08", UriHostNameType::Dns},
        HostCase{"0x", UriHostNameType::Dns}, HostCase{"1.2.3.4.5", UriHostNameType::Dns},
        HostCase{"example.com", UriHostNameType::Dns}, HostCase{"example.com.", UriHostNameType::Dns},
        HostCase{"a-", UriHostNameType::Dns}, HostCase{"a-b.c_d", UriHostNameType::Dns},
        HostCase{"b\xC3\xBC" "cher.de", UriHostNameType::Dns},
        HostCase{std::string(63, 'a') + ".com", UriHostNameType::Dns},
        HostCase{std::string(64, 'a') + ".com", UriHostNameType::Unknown},
        HostCase{"-a", UriHostNameType::Unknown}, HostCase{"_a", UriHostNameType::Unknown},
        HostCase{"a..b", UriHostNameType::Unknown}, HostCase{".", UriHostNameType::Unknown},
        HostCase{"a b", UriHostNameType::Unknown}, HostCase{"a\xC2\x85", UriHostNameType::Unknown},
        HostCase{"", UriHostNameType::Unknown}));

TEST(UriHostLabels, CheckOnlyFirstBytesAndLengths)
{
    const std::pair<std::string, bool> cases[] = {
        {"a", true},
        {"a.", true},
        {"a..", false},
        {"", false},
        {".", false},
        {"a.-b", false},
        {"9a.b-", true},
        {"\xC2\xA0x", true},
        {"a.\x80", false},
        {"a.\x9F", false},
        {std::string(63, 'x'), true},
        {std::string(64, 'x'), false},
        {"a." + std::string(64, 'x') + ".b", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(System::detail::hostLabelsAreValid(text), valid) << text;
    }
}

TEST(UriIPv4, ReadsClassicDottedForms)
{
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"192.0.2.1", 0xC0000201u},
        {"0x7f.1", 0x7F000001u},
        {"0X7F.0.0.1", 0x7F000001u},
        {"017.1", 0x0F000001u},
        {"1.2.3", 0x01020003u},
        {"1.2.65535", 0x0102FFFFu},
        {"1.16777215", 0x01FFFFFFu},
        {"4294967295", 0xFFFFFFFFu},
        {"0xffffffff", 0xFFFFFFFFu},
        {"037777777777", 0xFFFFFFFFu},
        {"0", 0u},
        {"00", 0u},
        {"1.2.65536", std::nullopt},
        {"1.16777216", std::nullopt},
        {"256.1", std::nullopt},
        {"1.2.3.256", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"4294967296", std::nullopt},
        {"0x100000000", std::nullopt},
        {"040000000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1..2", std::nullopt},
        {".1", std::nullopt},
        {"1.", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"0xg", std::nullopt},
        {"08", std::nullopt},
        {"1a", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        std::uint32_t address = 0x12345678;
        const bool parsed = System::detail::tryParseIPv4(text, address);
        EXPECT_EQ(parsed, expected.has_value()) << text;
        if (parsed && expected) {
            EXPECT_EQ(address, *expected) << text;
        }
    }
}

using Words = std::array<std::uint16_t, 8>;

TEST(UriIPv6, ReadsTheTextForms)
{
    const std::pair<const char*, Words> cases[] = {
        {"::1", {0, 0, 0, 0, 0, 0, 0, 1}},
        {"::", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"1:2:3:4:5:6:7:8", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"FFFF:abcd::", {0xFFFF, 0xABCD, 0, 0, 0, 0, 0, 0}},
        {"1:2:3:4:5:6:7::", {1, 2, 3, 4, 5, 6, 7, 0}},
        {"::2:3:4:5:6:7:8", {0, 2, 3, 4, 5, 6, 7, 8}},
        {"1::8", {1, 0, 0, 0, 0, 0, 0, 8}},
        {"1:2:3:4:5:6:1.2.3.4", {1, 2, 3, 4, 5, 6, 0x0102, 0x0304}},
        {"::ffff:0x7f.1", {0, 0, 0, 0, 0, 0xFFFF, 0x7F00, 0x0001}},
        {"1.2.3.4::1", {0x0102, 0x0304, 0, 0, 0, 0, 0, 1}},
        {"0001:02:3::", {1, 2, 3, 0, 0, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        Words words{};
        std::uint32_t scope = 99;
        EXPECT_TRUE(System::detail::tryParseIPv6(text, words, scope)) << text;
        EXPECT_EQ(words, expected) << text;
        EXPECT_EQ(scope, 0u) << text;
    }
}

TEST(UriIPv6, RejectsMalformedAddresses)
{
    const char* cases[] = {"", "1::2::3", ":::", "1:2:3:4:5:6:7:8:9", "1:2:3:4:5:6:7", "1:2:3:4::5:6:7:8",
        "12345::", "g::", ":1::", "1::2:", ":1:2:3:4:5:6:7", "1:", "1.2.3.4:1::", "::1.2.3.4:5", "1.2.3.4",
        "::256.1.1.1", "%3", "fe80::1%eth0", "fe80::1%", "fe80::1%4294967296", "fe80::1%-1"};
    for (const char* text : cases) {
        Words words{};
        words.fill(0xAAAA);
        std::uint32_t scope = 0;
        EXPECT_FALSE(System::detail::tryParseIPv6(text, words, scope)) << text;
        EXPECT_EQ(words[0], 0xAAAA) << text;
    }
}

TEST(UriIPv6, ZoneIsKeptEvenWhenTheAddressFails)
{
    Words words{};
    std::uint32_t scope = 0;
    ASSERT_TRUE(System::detail::tryParseIPv6("fe80::1%4294967295", words, scope));
    EXPECT_EQ(scope, 4294967295u);
    EXPECT_EQ(words[0], 0xFE80);

    Words untouched{};
    untouched.fill(0xAAAA);
    words = untouched;
    EXPECT_FALSE(System::detail::tryParseIPv6("zz::1%7", words, scope));
    EXPECT_EQ(scope, 7u);
    EXPECT_EQ(words, untouched);

    EXPECT_FALSE(System::detail::tryParseIPv6("fe80::1%eth0", words, scope));
    EXPECT_EQ(scope, 0u);
}

TEST(UriIPv6, SplitAndExpandHelpers)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(System::detail::splitOn("", ':'), Pieces{""});
    EXPECT_EQ(System::detail::splitOn("a:", ':'), (Pieces{"a", ""}));
    EXPECT_EQ(System::detail::splitOn("a::b", ':'), (Pieces{"a", "", "b"}));

    std::vector<std::uint16_t> words{7};
    EXPECT_TRUE(System::detail::expandGroups({}, words));
    EXPECT_TRUE(System::detail::expandGroups({"a", "1.2.3.4"}, words));
    EXPECT_EQ(words, (std::vector<std::uint16_t>{7, 0xA, 0x0102, 0x0304}));
    std::vector<std::uint16_t> ignored;
    EXPECT_FALSE(System::detail::expandGroups({"1.2.3.4", "a"}, ignored));
    EXPECT_FALSE(System::detail::expandGroups({"a", ""}, ignored));
}

}  // namespace
