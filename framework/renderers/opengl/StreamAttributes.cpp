#include "framework/renderers/opengl/StreamAttributes.h"

#include "framework/renderers/opengl/VertexAttributeFormat.h"
#include "runtime/InvalidOperationException.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr std::uint64_t kAttributeLimit = 16;

}  // namespace

void ConfigureDeclarationAttributes(const vudozi::VertexArray& vao, const VudoZIVertexBufferRenderer& buffer,
    unsigned firstAttribute, int vertexOffset, unsigned divisor, std::uint64_t count)
{
    const auto& declaration = buffer.Declaration();
    if (declaration.size() < count || firstAttribute + count > kAttributeLimit) {
        throw System::InvalidOperationException("VudoZI instanced drawing requires a complete vertex declaration "
                                                "within the 16-attribute XNA profile limit.");
    }
    buffer.GlBuffer().bind(metagl::BufferTarget::ARRAY_BUFFER);
    const std::uint64_t stride = buffer.Stride();
    const std::int64_t streamOffset = static_cast<std::int64_t>(vertexOffset) * static_cast<std::int64_t>(stride);
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto& element = declaration[i];
        const VertexAttributeFormat format = GlFormatOf(element.Format);
        const auto location = static_cast<unsigned>(firstAttribute + i);
        const std::int64_t offset = streamOffset + element.Offset;
        vao.enable_attribute(location);
        vao.set_attribute_pointer(location, format.components, format.type, format.normalized, stride,
            reinterpret_cast<const void*>(static_cast<std::intptr_t>(offset)));
        vao.set_attribute_divisor(location, divisor);
    }
}

const VudoZIVertexBufferRenderer* StreamVertexBuffer(const GpuVertexStream& stream) noexcept
{
    return dynamic_cast<const VudoZIVertexBufferRenderer*>(stream.vertexBuffer);
}

bool ConfigureMultiStreamAttributes(const vudozi::VertexArray& vao, const GpuDrawParams& params)
{
    std::uint64_t nextAttribute = 0;
    for (int i = 0; i < params.UsedStreamCount(); ++i) {
        const GpuVertexStream& stream = params.streams[i];
        if (stream.instanceFrequency != 0) {
            continue;
        }
        const auto* buffer = StreamVertexBuffer(stream);
        if (buffer == nullptr || buffer->Declaration().empty()) {
            return false;
        }
        const std::uint64_t count = buffer->Declaration().size();
        // The array's own layout already describes the first stream at offset 0.
        if (i > 0 || stream.vertexOffset != 0) {
            ConfigureDeclarationAttributes(vao, *buffer, static_cast<unsigned>(nextAttribute), stream.vertexOffset,
                0, count);
        }
        nextAttribute += count;
    }
    return true;
}

}  // namespace VRA::Internal::Renderers::VudoZI
