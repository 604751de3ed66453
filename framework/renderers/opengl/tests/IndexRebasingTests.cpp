#include "framework/renderers/opengl/PrimitiveCounts.h"
#include "framework/renderers/opengl/RebasedIndices.h"

#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using VRA::Internal::Renderers::VudoZI::IndexRange;
using VRA::Internal::Renderers::VudoZI::RebaseIndices;
using VRA::Internal::Renderers::VudoZI::ToVudoZi;
using VRA::Internal::Renderers::VudoZI::VertexCountForPrimitives;

template <typename Index>
std::vector<std::uint8_t> BytesOf(const std::vector<Index>& values)
{
    std::vector<std::uint8_t> bytes(values.size() * sizeof(Index));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

template <typename Index>
std::vector<Index> ValuesOf(const std::vector<std::uint8_t>& bytes)
{
    std::vector<Index> values(bytes.size() / sizeof(Index));
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

TEST(PrimitiveCountsTest, EveryTypeHasItsModeAndCount)
{
    struct PrimitiveCase {
        PrimitiveType type;
        int primitives;
        int vertices;
        metagl::PrimitiveType mode;
    };
    for (const PrimitiveCase& c : {PrimitiveCase{PrimitiveType::TriangleList, 2, 6, metagl::PrimitiveType::TRIANGLES},
             PrimitiveCase{PrimitiveType::TriangleStrip, 2, 4, metagl::PrimitiveType::TRIANGLE_STRIP},
             PrimitiveCase{PrimitiveType::LineList, 3, 6, metagl::PrimitiveType::LINES},
             PrimitiveCase{PrimitiveType::LineStrip, 3, 4, metagl::PrimitiveType::LINE_STRIP},
             PrimitiveCase{PrimitiveType::PointListEXT, 7, 7, metagl::PrimitiveType::POINTS}}) {
        EXPECT_EQ(VertexCountForPrimitives(c.type, c.primitives), c.vertices);
        EXPECT_EQ(ToVudoZi(c.type), c.mode);
    }
    const auto unknown = static_cast<PrimitiveType>(5);
    EXPECT_THROW((void)ToVudoZi(unknown), System::InvalidOperationException);
    EXPECT_THROW((void)VertexCountForPrimitives(unknown, 1), System::InvalidOperationException);
}

TEST(IndexRebasingTest, RebasedIndicesKeepTheirWidthOrWidenAndZeroWhatDoesNotFit)
{
    const auto shorts = BytesOf<std::uint16_t>({10, 11, 12, 5, 65535});
    std::vector<std::uint8_t> out;

    RebaseIndices({shorts, 5, 2}, 0, 4, -10, 2, out);
    EXPECT_EQ(ValuesOf<std::uint16_t>(out), (std::vector<std::uint16_t>{0, 1, 2, 0}));

    // A 16-bit sum past 65535 fits the 32-bit copy but not a 16-bit one.
    RebaseIndices({shorts, 5, 2}, 3, 2, 1000, 4, out);
    EXPECT_EQ(ValuesOf<std::uint32_t>(out), (std::vector<std::uint32_t>{1005, 66535}));
    RebaseIndices({shorts, 5, 2}, 4, 1, 1, 2, out);
    EXPECT_EQ(ValuesOf<std::uint16_t>(out), (std::vector<std::uint16_t>{0}));

    const auto ints = BytesOf<std::uint32_t>({4294967295u, 70000});
    RebaseIndices({ints, 2, 4}, 0, 2, 1, 4, out);
    EXPECT_EQ(ValuesOf<std::uint32_t>(out), (std::vector<std::uint32_t>{0, 70001}));
}

TEST(IndexRebasingTest, RangesPastTheHeldIndicesAreRefused)
{
    const auto shorts = BytesOf<std::uint16_t>({1, 2, 3, 4});
    struct OutsideCase {
        const char* name;
        IndexRange source;
        int startIndex;
        int count;
    };
    const std::vector<OutsideCase> cases{
        {"start past the end", {shorts, 4, 2}, 5, 1},
        {"count past the end", {shorts, 4, 2}, 2, 3},
        {"negative start", {shorts, 4, 2}, -1, 2},
        {"index count above the copy", {shorts, 6, 2}, 0, 5},
        {"copy of an older, longer upload", {shorts, 2, 2}, 1, 2},
        {"no copy at all", {{}, 4, 2}, 0, 1},
    };
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> out{9, 9};
        EXPECT_THROW(RebaseIndices(c.source, c.startIndex, c.count, -1, 2, out), System::InvalidOperationException);
    }
    std::vector<std::uint8_t> out;
    RebaseIndices({shorts, 4, 2}, 4, 0, -1, 2, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
