#include "framework/renderers/opengl/StockVertexLayout.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using metagl::DataType;

constexpr VertexAttributeFormat kFloat2{2, DataType::FLOAT, false};
constexpr VertexAttributeFormat kFloat3{3, DataType::FLOAT, false};
constexpr VertexAttributeFormat kFloat4{4, DataType::FLOAT, false};
constexpr VertexAttributeFormat kColorBytes{4, DataType::UNSIGNED_BYTE, true};
constexpr VertexAttributeFormat kIndexBytes{4, DataType::UNSIGNED_BYTE, false};

constexpr std::array<StockVertexAttribute, 2> kStride16{{{0, kFloat3, 0}, {1, kColorBytes, 12}}};
constexpr std::array<StockVertexAttribute, 2> kStride20{{{0, kFloat3, 0}, {1, kFloat2, 12}}};
constexpr std::array<StockVertexAttribute, 3> kStride24{{{0, kFloat3, 0}, {1, kColorBytes, 12}, {2, kFloat2, 16}}};
constexpr std::array<StockVertexAttribute, 3> kStride32{{{0, kFloat3, 0}, {1, kFloat3, 12}, {2, kFloat2, 24}}};
constexpr std::array<StockVertexAttribute, 4> kStride48{
    {{0, kFloat3, 0}, {1, kFloat3, 12}, {2, kFloat4, 24}, {3, kFloat2, 40}}};
constexpr std::array<StockVertexAttribute, 6> kStride56{{{0, kFloat3, 0}, {1, kFloat3, 12}, {2, kFloat2, 24},
    {3, kFloat4, 32}, {4, kIndexBytes, 48}, {5, kColorBytes, 52}}};
constexpr std::array<StockVertexAttribute, 6> kStride60{{{0, kFloat3, 0}, {1, kFloat3, 12}, {2, kFloat4, 24},
    {3, kFloat2, 40}, {4, kFloat2, 48}, {5, kColorBytes, 56}}};
constexpr std::array<StockVertexAttribute, 8> kStride80{{{0, kFloat3, 0}, {1, kFloat3, 12}, {2, kFloat4, 24},
    {3, kFloat2, 40}, {4, kFloat4, 48}, {5, kIndexBytes, 64}, {6, kFloat2, 68}, {7, kColorBytes, 76}}};

}  // namespace

std::span<const StockVertexAttribute> StockVertexLayoutForStride(std::uint64_t stride) noexcept
{
    // The 52, 68 and 76 layouts are the first attributes of the 56 and 80 ones.
    switch (stride) {
    case 16: return kStride16;
    case 20: return kStride20;
    case 24: return kStride24;
    case 32: return kStride32;
    case 48: return kStride48;
    case 52: return std::span(kStride56).first(5);
    case 56: return kStride56;
    case 60: return kStride60;
    case 68: return std::span(kStride80).first(6);
    case 76: return std::span(kStride80).first(7);
    case 80: return kStride80;
    default: return {};
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
