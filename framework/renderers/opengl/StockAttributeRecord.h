#pragma once

#include "framework/renderers/opengl/VertexAttributeFormat.h"

#include <array>
#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

class VudoZIVertexBufferRenderer;

// What GL is told about one attribute location for a stock draw.
struct StockAttributeRecord {
    const VudoZIVertexBufferRenderer* buffer = nullptr;
    std::uint64_t stride = 0;
    std::int64_t offset = 0;
    VertexAttributeFormat format;
    bool enabled = false;
    unsigned divisor = 0;
    // The value a disabled location reads: 1 for colour, so a missing colour is white.
    float constant = 0.0f;

    friend bool operator==(const StockAttributeRecord&, const StockAttributeRecord&) = default;
};

using StockAttributeRecords = std::array<StockAttributeRecord, 16>;

}  // namespace VRA::Internal::Renderers::VudoZI
