#include "framework/graphics/EffectFrameworkPreflight.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using VRA::Internal::Graphics::EffectFrameworkPreflight;

// Builds an effect binary: a data area of strings, types and values, then the
// tables. Offsets into the data area are what Data* return.
class EffectBinary {
public:
    std::uint32_t DataWord(std::uint32_t value)
    {
        const auto at = static_cast<std::uint32_t>(data_.size() * 4);
        data_.push_back(value);
        return at;
    }
    std::uint32_t DataWords(std::initializer_list<std::uint32_t> values)
    {
        const auto at = static_cast<std::uint32_t>(data_.size() * 4);
        data_.insert(data_.end(), values);
        return at;
    }
    // A string of `length` text bytes; the last one is 0 when terminated.
    std::uint32_t DataString(std::uint32_t length, bool terminated)
    {
        const std::uint32_t at = DataWord(length);
        std::vector<std::uint8_t> text(length, 'a');
        if (length > 0 && terminated) {
            text.back() = 0;
        }
        text.resize((length + 3) / 4 * 4, 0);
        for (std::size_t i = 0; i < text.size(); i += 4) {
            data_.push_back(text[i] | text[i + 1] << 8 | text[i + 2] << 16 |
                            static_cast<std::uint32_t>(text[i + 3]) << 24);
        }
        return at;
    }
    // A type record with empty name and semantic.
    std::uint32_t NumericType(std::uint32_t type, std::uint32_t klass, std::uint32_t elements, std::uint32_t columns,
                              std::uint32_t rows)
    {
        return DataWords({type, klass, emptyString(), emptyString(), elements, columns, rows});
    }
    std::uint32_t ObjectType(std::uint32_t type, std::uint32_t elements)
    {
        return DataWords({type, 4, emptyString(), emptyString(), elements});
    }

    void Table(std::initializer_list<std::uint32_t> values) { tables_.insert(tables_.end(), values); }

    std::vector<std::uint8_t> Bytes(bool wrapped = false) const
    {
        std::vector<std::uint32_t> words;
        if (wrapped) {
            words = {0xBCF00BCFu, 8};
        }
        words.push_back(0xFEFF0901u);
        words.push_back(static_cast<std::uint32_t>(data_.size() * 4));
        words.insert(words.end(), data_.begin(), data_.end());
        words.insert(words.end(), tables_.begin(), tables_.end());
        std::vector<std::uint8_t> bytes;
        for (const std::uint32_t w : words) {
            for (int b = 0; b < 4; ++b) {
                bytes.push_back(static_cast<std::uint8_t>(w >> (8 * b)));
            }
        }
        return bytes;
    }

private:
    std::uint32_t emptyString()
    {
        if (!empty_) {
            empty_ = DataWord(0);
        }
        return *empty_;
    }

    std::vector<std::uint32_t> data_;
    std::vector<std::uint32_t> tables_;
    std::optional<std::uint32_t> empty_;
};

bool Passes(const std::vector<std::uint8_t>& bytes)
{
    return EffectFrameworkPreflight(bytes).Run();
}

// One technique of one pass without states.
void OneEmptyTechnique(EffectBinary& binary, std::uint32_t name)
{
    binary.Table({name, 0, 1, name, 0, 0});
}

EffectBinary Minimal(std::uint32_t objects = 0)
{
    EffectBinary binary;
    const std::uint32_t name = binary.DataString(0, true);
    binary.Table({0, 1, 0, objects});
    OneEmptyTechnique(binary, name);
    binary.Table({0, 0});
    return binary;
}

TEST(EffectFrameworkPreflightTest, OuterLayoutIsChecked)
{
    EXPECT_TRUE(Passes(Minimal().Bytes()));
    EXPECT_TRUE(Passes(Minimal().Bytes(true)));
    std::vector<std::uint8_t> bytes = Minimal().Bytes();
    bytes[0] ^= 1;
    EXPECT_FALSE(Passes(bytes)) << "unknown magic";
    std::vector<std::uint8_t> short23 = Minimal().Bytes();
    short23.resize(23);
    EXPECT_FALSE(Passes(short23));
    EXPECT_FALSE(Passes({1, 2, 3}));

    for (const std::uint8_t header : {4, 10}) {
        std::vector<std::uint8_t> wrapped = Minimal().Bytes(true);
        wrapped[4] = header;
        EXPECT_FALSE(Passes(wrapped)) << "wrapped header at " << int(header);
    }
    std::vector<std::uint8_t> wrongInner = Minimal().Bytes(true);
    wrongInner[8] ^= 1;
    EXPECT_FALSE(Passes(wrongInner));
}

TEST(EffectFrameworkPreflightTest, TechniqueAndPassCounts)
{
    const struct {
        const char* name;
        std::uint32_t techniques;
        std::uint32_t passes;
        bool passes_;
    } cases[] = {
        {"no technique", 0, 1, false},
        {"4096 techniques of one pass", 4096, 1, true},
        {"4097 techniques", 4097, 1, false},
        {"a technique without passes", 1, 0, false},
    };
    for (const auto& c : cases) {
        EffectBinary binary;
        const std::uint32_t name = binary.DataString(0, true);
        binary.Table({0, c.techniques, 0, 0});
        for (std::uint32_t t = 0; t < c.techniques; ++t) {
            binary.Table({name, 0, c.passes});
            for (std::uint32_t p = 0; p < c.passes; ++p) {
                binary.Table({name, 0, 0});
            }
        }
        binary.Table({0, 0});
        EXPECT_EQ(Passes(binary.Bytes()), c.passes_) << c.name;
    }
}

TEST(EffectFrameworkPreflightTest, StringsMustEndInsideWithAZero)
{
    for (const bool terminated : {true, false}) {
        EffectBinary binary;
        const std::uint32_t name = binary.DataString(5, terminated);
        binary.Table({0, 1, 0, 0});
        OneEmptyTechnique(binary, name);
        binary.Table({0, 0});
        EXPECT_EQ(Passes(binary.Bytes()), terminated);
    }
}

// A float4 parameter without elements (16 bytes of value) whose value starts
// `fromEnd` bytes before the end of the input.
std::vector<std::uint8_t> VectorValueNearTheEnd(std::uint32_t fromEnd)
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t valueOffset = 0;
    for (int round = 0; round < 2; ++round) {
        EffectBinary binary;
        const std::uint32_t name = binary.DataString(0, true);
        const std::uint32_t type = binary.NumericType(3, 1, 0, 4, 1);
        binary.Table({1, 1, 0, 0});
        binary.Table({type, valueOffset, 0, 0});
        OneEmptyTechnique(binary, name);
        binary.Table({0, 0});
        bytes = binary.Bytes();
        // Offsets count from the data area, 8 bytes in.
        valueOffset = static_cast<std::uint32_t>(bytes.size() - 8 - fromEnd);
    }
    return bytes;
}

TEST(EffectFrameworkPreflightTest, NumericValueNeedsItsData)
{
    EXPECT_TRUE(Passes(VectorValueNearTheEnd(16)));
    EXPECT_FALSE(Passes(VectorValueNearTheEnd(12)));
}

// Two parameters naming object 0 with the given texture types; a small object for it.
bool TexturesShareOneObject(std::uint32_t first, std::uint32_t second)
{
    EffectBinary binary;
    const std::uint32_t name = binary.DataString(0, true);
    const std::uint32_t firstType = binary.ObjectType(first, 0);
    const std::uint32_t secondType = binary.ObjectType(second, 0);
    const std::uint32_t index = binary.DataWord(0);
    binary.Table({2, 1, 0, 1});
    binary.Table({firstType, index, 0, 0, secondType, index, 0, 0});
    OneEmptyTechnique(binary, name);
    binary.Table({1, 0, 0, 0});
    return Passes(binary.Bytes());
}

TEST(EffectFrameworkPreflightTest, ObjectTypesMustAgree)
{
    EXPECT_TRUE(TexturesShareOneObject(5, 7)) << "generic then 2-D";
    EXPECT_TRUE(TexturesShareOneObject(7, 5)) << "2-D then generic";
    EXPECT_TRUE(TexturesShareOneObject(7, 7));
    EXPECT_FALSE(TexturesShareOneObject(7, 8)) << "2-D and 3-D";
    EXPECT_FALSE(TexturesShareOneObject(4, 7)) << "string and texture";
}

TEST(EffectFrameworkPreflightTest, SmallObjectMustBeDeclared)
{
    EffectBinary binary = Minimal(1);
    std::vector<std::uint8_t> bytes = binary.Bytes();
    // Replace the two trailing counts with one small object for object 0.
    bytes.resize(bytes.size() - 8);
    for (const std::uint32_t w : {1u, 0u, 0u, 0u}) {
        for (int b = 0; b < 4; ++b) {
            bytes.push_back(static_cast<std::uint8_t>(w >> (8 * b)));
        }
    }
    EXPECT_FALSE(Passes(bytes));
}

// A sampler parameter with `states` texture states over object 0 (a 2-D
// texture), then a large object that refers to sampler state `referenced`.
std::vector<std::uint8_t> SamplerWithLargeObject(std::uint32_t states, std::uint32_t referenced)
{
    EffectBinary binary;
    const std::uint32_t name = binary.DataString(0, true);
    const std::uint32_t textureType = binary.ObjectType(7, 0);
    const std::uint32_t index = binary.DataWord(0);
    const std::uint32_t samplerType = binary.ObjectType(12, 0);
    const std::uint32_t sampler = binary.DataWord(states);
    for (std::uint32_t s = 0; s < states; ++s) {
        binary.DataWords({4, 0, textureType, index});
    }
    binary.Table({1, 1, 0, 1});
    binary.Table({samplerType, sampler, 0, 0});
    OneEmptyTechnique(binary, name);
    binary.Table({0, 1});
    binary.Table({0xFFFFFFFFu, 0, 0, referenced, 0, 4, 0x00616100u});
    return binary.Bytes();
}

TEST(EffectFrameworkPreflightTest, LargeObjectMustReferToAnExistingState)
{
    EXPECT_TRUE(Passes(SamplerWithLargeObject(1, 0)));
    EXPECT_FALSE(Passes(SamplerWithLargeObject(1, 1))) << "the sampler's second state does not exist";
    EXPECT_TRUE(Passes(SamplerWithLargeObject(2, 1)));
}

// A pass whose one state is a vertex shader object, with a standalone
// preshader large object carrying `payload`.
std::vector<std::uint8_t> ShaderWithPreshader(std::initializer_list<std::uint32_t> payload)
{
    EffectBinary binary;
    const std::uint32_t name = binary.DataString(0, true);
    const std::uint32_t shaderType = binary.ObjectType(16, 0);
    const std::uint32_t index = binary.DataWord(0);
    binary.Table({0, 1, 0, 1});
    binary.Table({name, 0, 1, name, 0, 1, 146, 0, shaderType, index});
    binary.Table({0, 1});
    binary.Table({0, 0, 0, 0, 2, static_cast<std::uint32_t>(payload.size() * 4)});
    binary.Table(payload);
    return binary.Bytes();
}

TEST(EffectFrameworkPreflightTest, StandalonePreshaderNeedsATerminatedText)
{
    EXPECT_TRUE(Passes(ShaderWithPreshader({3, 0x00006161u})));
    EXPECT_FALSE(Passes(ShaderWithPreshader({0, 0x00006161u}))) << "a count of 0";
    EXPECT_FALSE(Passes(ShaderWithPreshader({3, 0x00616161u}))) << "not terminated";
    EXPECT_FALSE(Passes(ShaderWithPreshader({5, 0x00006161u}))) << "longer than the payload";
}

TEST(EffectFrameworkPreflightTest, PassStatesOutsideTheKnownSetFail)
{
    for (const std::uint32_t state : {102u, 103u, 178u, 179u}) {
        EffectBinary binary;
        const std::uint32_t name = binary.DataString(0, true);
        const std::uint32_t type = binary.NumericType(2, 0, 0, 1, 1);
        const std::uint32_t value = binary.DataWord(1);
        binary.Table({0, 1, 0, 0});
        binary.Table({name, 0, 1, name, 0, 1, state, 0, type, value});
        binary.Table({0, 0});
        EXPECT_EQ(Passes(binary.Bytes()), state == 102 || state == 178) << state;
    }
}

TEST(EffectFrameworkPreflightTest, HostileSizesFailWithoutReadingOutside)
{
    std::vector<std::uint8_t> bytes = Minimal().Bytes();
    for (std::size_t cut = 24; cut < bytes.size(); ++cut) {
        std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(Passes(truncated)) << cut;
    }
    std::vector<std::uint8_t> huge = Minimal().Bytes();
    huge[4] = 0xFC;
    huge[5] = 0xFF;
    huge[6] = 0xFF;
    huge[7] = 0xFF;
    EXPECT_FALSE(Passes(huge)) << "data area past the end";
}

}  // namespace
