#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace VRA {

// Numeric limits a capability profile reports; values 0 to 20 are reserved,
// only these are stored.
enum class RendererLimit : std::int32_t {
    MaxTextureDimension = 0,
    MaxVertexStreams = 1,
    MaxUniformBufferBytes = 11,
    MaxSampledTexturesPerShaderStage = 14,
    MaxVertexInputBindings = 16,
    MaxVertexInputAttributes = 17,
    MaxColorAttachments = 18,
    MinUniformBufferOffsetAlignment = 20,
};

// The 8 limits in report order.
std::span<const RendererLimit> AllRendererLimits();
// "UnknownRendererLimit" for a value that is not a limit.
std::string_view GetRendererLimitName(RendererLimit limit);

}  // namespace VRA
