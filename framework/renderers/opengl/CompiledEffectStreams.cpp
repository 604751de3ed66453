#include "framework/renderers/opengl/CompiledEffectStreams.h"

#include "framework/renderers/opengl/StreamAttributes.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace VRA::Internal::Renderers::VudoZI {

std::vector<CompiledEffectStreamEXT> CollectCompiledEffectStreams(
    const VudoZIVertexBufferRenderer& primary, const GpuDrawParams& params)
{
    std::vector<CompiledEffectStreamEXT> streams;
    for (int s = 0; s < params.UsedStreamCount(); ++s) {
        const GpuVertexStream& binding = params.streams[s];
        const auto* buffer = StreamVertexBuffer(binding);
        if (buffer == nullptr) {
            continue;
        }
        const std::uint64_t stride = binding.stride > 0 ? static_cast<std::uint64_t>(binding.stride) : buffer->Stride();
        const auto first = static_cast<std::uint64_t>(std::max(binding.vertexOffset, 0));
        streams.push_back({buffer, stride, stride * first,
            static_cast<std::uint32_t>(std::max(binding.instanceFrequency, 0)), &binding});
    }
    if (streams.empty()) {
        streams.push_back({&primary, primary.Stride(), 0, 0, nullptr});
    }
    return streams;
}

void ApplyCompiledEffectBaseVertex(std::vector<CompiledEffectStreamEXT>& streams, int baseVertex)
{
    const auto shift = static_cast<std::uint64_t>(std::max(baseVertex, 0));
    for (auto& stream : streams) {
        if (stream.instanceFrequency != 0 || stream.stride == 0) {
            continue;
        }
        if ((std::numeric_limits<std::uint64_t>::max() - stream.offset) / stream.stride < shift) {
            throw System::InvalidOperationException(
                "VudoZI compiled effect: baseVertex overflows a vertex-stream byte offset.");
        }
        stream.offset += shift * stream.stride;
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
