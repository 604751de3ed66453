#include "framework/graphics/RendererLimit.h"

#include <array>

namespace VRA {

namespace {

constexpr std::array<RendererLimit, 8> Limits = {RendererLimit::MaxTextureDimension, RendererLimit::MaxVertexStreams,
    RendererLimit::MaxUniformBufferBytes, RendererLimit::MaxSampledTexturesPerShaderStage,
    RendererLimit::MaxVertexInputBindings, RendererLimit::MaxVertexInputAttributes, RendererLimit::MaxColorAttachments,
    RendererLimit::MinUniformBufferOffsetAlignment};

}  // namespace

std::span<const RendererLimit> AllRendererLimits()
{
    return Limits;
}

std::string_view GetRendererLimitName(RendererLimit limit)
{
    switch (limit) {
    case RendererLimit::MaxTextureDimension:
        return "MaxTextureDimension";
    case RendererLimit::MaxVertexStreams:
        return "MaxVertexStreams";
    case RendererLimit::MaxUniformBufferBytes:
        return "MaxUniformBufferBytes";
    case RendererLimit::MaxSampledTexturesPerShaderStage:
        return "MaxSampledTexturesPerShaderStage";
    case RendererLimit::MaxVertexInputBindings:
        return "MaxVertexInputBindings";
    case RendererLimit::MaxVertexInputAttributes:
        return "MaxVertexInputAttributes";
    case RendererLimit::MaxColorAttachments:
        return "MaxColorAttachments";
    case RendererLimit::MinUniformBufferOffsetAlignment:
        return "MinUniformBufferOffsetAlignment";
    }
    return "UnknownRendererLimit";
}

}  // namespace VRA
