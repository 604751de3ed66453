#include "framework/renderers/opengl/XnaToGlState.h"

#include <array>
#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

// Tables indexed by the XNA code minus 1; code 0 and unknown codes take the fallback.
template <typename Token, std::size_t N>
Token LookUpXnaCode(const std::array<std::uint32_t, N>& table, int code, Token fallback) noexcept
{
    if (code < 1 || static_cast<std::size_t>(code) > N) {
        return fallback;
    }
    return static_cast<Token>(table[static_cast<std::size_t>(code - 1)]);
}

constexpr std::array<std::uint32_t, 7> kCompareTokens{0x200, 0x201, 0x203, 0x202, 0x206, 0x204, 0x205};
constexpr std::array<std::uint32_t, 7> kStencilTokens{0x0, 0x1E01, 0x8507, 0x8508, 0x1E02, 0x1E03, 0x150A};
constexpr std::array<std::uint32_t, 12> kBlendTokens{
    0x0, 0x300, 0x301, 0x302, 0x303, 0x306, 0x307, 0x304, 0x305, 0x8001, 0x8002, 0x308};
constexpr std::array<std::uint32_t, 4> kEquationTokens{0x800A, 0x800B, 0x8007, 0x8008};

}  // namespace

metagl::CompareFunc GlCompareFunction(int xnaCompareFunction) noexcept
{
    return LookUpXnaCode(kCompareTokens, xnaCompareFunction, static_cast<metagl::CompareFunc>(0x207));
}

metagl::StencilOp GlStencilOperation(int xnaStencilOperation) noexcept
{
    return LookUpXnaCode(kStencilTokens, xnaStencilOperation, static_cast<metagl::StencilOp>(0x1E00));
}

metagl::BlendFactor GlBlendFactor(int xnaBlend) noexcept
{
    return LookUpXnaCode(kBlendTokens, xnaBlend, static_cast<metagl::BlendFactor>(1));
}

metagl::BlendEquation GlBlendEquation(int xnaBlendFunction) noexcept
{
    return LookUpXnaCode(kEquationTokens, xnaBlendFunction, static_cast<metagl::BlendEquation>(0x8006));
}

}  // namespace VRA::Internal::Renderers::VudoZI
