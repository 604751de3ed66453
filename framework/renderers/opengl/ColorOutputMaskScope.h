#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

// The renderer's own programs (stock and sprite) write output 0 only.
inline constexpr std::uint32_t kStockProgramOutputs = 1u;

// A program that leaves some colour outputs unwritten would put undefined
// values into the targets bound there: with several targets bound, the draw
// writes only the outputs in the mask (bit i = output i), and all are written
// again at the end of the scope, also when the draw throws. Nothing happens
// with one target or none, or when the mask covers every bound target.
class ColorOutputMaskScope {
public:
    ColorOutputMaskScope(int boundTargetCount, std::uint32_t outputMask);
    ~ColorOutputMaskScope();
    ColorOutputMaskScope(const ColorOutputMaskScope&) = delete;
    ColorOutputMaskScope& operator=(const ColorOutputMaskScope&) = delete;

private:
    int restoreCount_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
