#include "runtime/ArgumentException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/SHA256.h"
#include "runtime/Sha256Compression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using System::ArgumentException;
using System::ObjectDisposedException;
using System::Security::Cryptography::SHA256;
using Bytes = std::vector<std::uint8_t>;

namespace {

std::string hex(const Bytes& bytes)
{
    std::string text;
    for (const std::uint8_t b : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        text += pair;
    }
    return text;
}

Bytes repeatedChars(char c, std::size_t n)
{
    return Bytes(n, static_cast<std::uint8_t>(c));
}

// Bytes (31 i + 7) mod 256: no two neighbouring bytes alike, so byte-order slips show.
Bytes pattern(std::size_t n)
{
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    }
    return bytes;
}

Bytes asciiBytes(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

std::string digestOf(const Bytes& message)
{
    SHA256 sha;
    sha.Initialize();
    return hex(sha.ComputeDigest(message));
}

struct KnownDigest {
    const char* name;
    Bytes message;
    const char* digest;
};

// Expected values from sha256sum. 55 bytes pad within one block, 56 to 63
// need a second, 64 gets a block of only padding and length.
const KnownDigest knownDigests[] = {
    {"empty", {}, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", asciiBytes("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"two-block text", asciiBytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
        "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"55 a", repeatedChars('a', 55), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {"56 a", repeatedChars('a', 56), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {"63 a", repeatedChars('a', 63), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
    {"64 a", repeatedChars('a', 64), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {"65 a", repeatedChars('a', 65), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
    {"55 pattern", pattern(55), "8aa994584139d128848eeebc4e815639ba5ab6e6e39574195a63ac4f14f7c43b"},
    {"56 pattern", pattern(56), "ad574708f75c044c9b85de64cb568ee7711ff4f36448c6242f053ba8f6cc2b63"},
    {"63 pattern", pattern(63), "280ed3e8ff1df845b2e7dfe6ac6cee817bef20e783cc65abc41b818b4d2fe076"},
    {"64 pattern", pattern(64), "c6ab9724ade5b6a7a1edfffb12f3aa9181351355af8fd08c919952ad211339dd"},
    {"65 pattern", pattern(65), "788367c73c7ddf4c53f65e68cc0d943e6227ab55b0e78ba63ace822b1c6301c0"},
    {"200 pattern", pattern(200), "44cae5223d431caed4a9e32271d6abf17c3f2f4abac45fcdb48a99fcc6072a09"},
    {"million a", repeatedChars('a', 1000000), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

class SHA256KnownDigests : public ::testing::TestWithParam<KnownDigest> {};

TEST_P(SHA256KnownDigests, WholeMessage)
{
    EXPECT_EQ(digestOf(GetParam().message), GetParam().digest);
}

// Without an Initialize call the state would be all zero and the digest wrong.
TEST_P(SHA256KnownDigests, FreshObjectNeedsNoInitialize)
{
    SHA256 sha;
    EXPECT_EQ(hex(sha.ComputeDigest(GetParam().message)), GetParam().digest);
}

// Pieces that start and end at every offset within a block.
TEST_P(SHA256KnownDigests, PiecesEqualWhole)
{
    const Bytes& message = GetParam().message;
    for (const std::size_t piece : {1u, 2u, 3u, 63u, 64u, 65u, 127u}) {
        SCOPED_TRACE(piece);
        SHA256 sha;
        sha.Initialize();
        for (std::size_t at = 0; at < message.size(); at += piece) {
            const std::size_t count = std::min(piece, message.size() - at);
            sha.HashCore(message, static_cast<int>(at), static_cast<int>(count));
        }
        EXPECT_EQ(hex(sha.HashFinal()), GetParam().digest);
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, SHA256KnownDigests, ::testing::ValuesIn(knownDigests),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(SHA256Tests, OnlyCountedBytesAreTaken)
{
    Bytes framed = asciiBytes("XXabcYYY");
    SHA256 sha;
    sha.Initialize();
    sha.HashCore(framed, 2, 3);
    sha.HashCore(framed, 0, 0);
    EXPECT_EQ(hex(sha.HashFinal()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(SHA256Tests, RangeOutsideDataIsRejected)
{
    const Bytes data(10);
    struct Case {
        int offset;
        int count;
    };
    for (const Case& c : {Case{-1, 1}, Case{0, -1}, Case{5, 6}, Case{11, 0}, Case{0x7FFFFFFF, 0x7FFFFFFF}}) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.count));
        SHA256 sha;
        sha.Initialize();
        EXPECT_THROW(sha.HashCore(data, c.offset, c.count), ArgumentException);
        EXPECT_EQ(hex(sha.HashFinal()), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    }
}

TEST(SHA256Tests, ComputeDigestLeavesObjectReadyForNextMessage)
{
    SHA256 sha;
    sha.Initialize();
    EXPECT_TRUE(sha.getHashProperty().empty());
    const Bytes first = sha.ComputeDigest(asciiBytes("abc"));
    EXPECT_EQ(sha.getHashProperty(), first);
    EXPECT_EQ(hex(sha.ComputeDigest(repeatedChars('a', 64))),
        "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
    EXPECT_EQ(hex(sha.ComputeDigest(asciiBytes("abc"))), hex(first));
}

TEST(SHA256Tests, DisposedObjectRefusesDigestButKeepsSize)
{
    SHA256 sha;
    sha.Initialize();
    sha.Dispose();
    sha.Dispose();
    EXPECT_EQ(sha.getHashSizeProperty(), 256);
    for (const auto& use : {std::function<void()>([&] { sha.getHashProperty(); }),
             std::function<void()>([&] { sha.ComputeDigest(asciiBytes("abc")); })}) {
        try {
            use();
            ADD_FAILURE() << "no exception";
        } catch (const ObjectDisposedException& e) {
            EXPECT_EQ(e.getObjectNameProperty(), "HashAlgorithm");
        }
    }
}

// The accelerated compression must agree with the portable one on every kind
// of block; where the processor lacks it, there is nothing to compare.
TEST(SHA256Tests, AcceleratedCompressionMatchesPortable)
{
    namespace detail = System::Security::Cryptography::detail;
    std::mt19937 random(12345);
    Bytes blocks(64 * 37);
    for (auto& b : blocks) {
        b = static_cast<std::uint8_t>(random());
    }
    for (const std::size_t count : {1u, 2u, 37u}) {
        std::uint32_t portable[8];
        std::uint32_t accelerated[8];
        for (int i = 0; i < 8; ++i) {
            portable[i] = accelerated[i] = static_cast<std::uint32_t>(random());
        }
        detail::compressSha256BlocksPortable(portable, blocks.data(), count);
        if (!detail::compressSha256BlocksAccelerated(accelerated, blocks.data(), count)) {
            GTEST_SKIP() << "processor has no SHA extensions";
        }
        EXPECT_EQ(std::vector<std::uint32_t>(portable, portable + 8),
            std::vector<std::uint32_t>(accelerated, accelerated + 8));
    }
}

}  // namespace
