#include "game/render/SmoothPartCache.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ModelMeshPart.h"
#include "game/render/SubdivideMesh.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

namespace OmbrixDravlin::Game {

using namespace Microsoft::Xna::Framework::Graphics;

namespace {

constexpr int MostSmoothedTriangles = 60000;
// Above this the patches get two segments per edge instead of three.
constexpr int MostFinelySmoothedTriangles = 4000;

SubdivisionLayout SubdivisionLayoutOf(const VertexDeclaration& declaration)
{
    SubdivisionLayout layout;
    layout.stride = declaration.getVertexStrideProperty();
    for (const VertexElement& element : declaration.GetVertexElements()) {
        const VertexElementFormat format = element.Format;
        switch (element.Usage) {
        case VertexElementUsage::Position:
            if (format == VertexElementFormat::Vector3)
                layout.positionOffset = element.Offset;
            break;
        case VertexElementUsage::Normal:
            if (format == VertexElementFormat::Vector3)
                layout.normalOffset = element.Offset;
            break;
        case VertexElementUsage::TextureCoordinate:
            if (format == VertexElementFormat::Vector2 && element.UsageIndex == 0)
                layout.uvOffset = element.Offset;
            break;
        case VertexElementUsage::BlendWeight:
            if (format == VertexElementFormat::Vector4)
                layout.blendWeightOffset = element.Offset;
            break;
        case VertexElementUsage::BlendIndices:
            if (format == VertexElementFormat::Byte4)
                layout.blendIndicesOffset = element.Offset;
            break;
        default:
            break;
        }
    }
    return layout;
}

std::vector<std::uint8_t> AllVertexBytes(const VertexBuffer& buffer, int stride)
{
    const int count = buffer.getVertexCountProperty();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride));
    buffer.GetDataRawEXT(0, bytes.data(), count, stride);
    return bytes;
}

std::vector<std::uint32_t> AllIndices(const IndexBuffer& buffer)
{
    const int count = buffer.getIndexCountProperty();
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(count));
    if (buffer.getIndexElementSizeProperty() == IndexElementSize::ThirtyTwoBits) {
        buffer.GetData(indices.data(), count);
        return indices;
    }
    std::vector<std::uint16_t> narrow(static_cast<std::size_t>(count));
    buffer.GetData(narrow.data(), count);
    indices.assign(narrow.begin(), narrow.end());
    return indices;
}

// The part's triangles as indices into its whole vertex buffer.
std::vector<std::uint32_t> PartIndices(const ModelMeshPart& part)
{
    const std::vector<std::uint32_t> all = AllIndices(*part.getIndexBufferProperty());
    const std::int64_t start = part.getStartIndexProperty();
    const std::int64_t count = 3 * static_cast<std::int64_t>(part.getPrimitiveCountProperty());
    if (start < 0 || start + count > static_cast<std::int64_t>(all.size())) {
        throw std::out_of_range("the part's indices lie outside its index buffer");
    }
    // Wrapping is intended: a negative offset that leads before the buffer
    // gives an index past its end, which subdivision drops.
    const auto offset = static_cast<std::uint32_t>(part.getVertexOffsetProperty());
    std::vector<std::uint32_t> indices(all.begin() + start, all.begin() + start + count);
    for (std::uint32_t& index : indices) {
        index += offset;
    }
    return indices;
}

SmoothPart UploadSmoothPart(GraphicsDevice& device, const VertexDeclaration& declaration, const SubdividedMesh& mesh)
{
    SmoothPart smooth;
    const auto indexCount = static_cast<int>(mesh.indices.size());
    smooth.vertices = std::make_unique<VertexBuffer>(device, declaration, mesh.vertexCount, BufferUsage::None);
    smooth.vertices->SetDataRaw(mesh.vertices.data(), mesh.vertexCount, declaration.getVertexStrideProperty());
    smooth.indices = std::make_unique<IndexBuffer>(device, IndexElementSize::ThirtyTwoBits, indexCount,
                                                   BufferUsage::None);
    smooth.indices->SetData(mesh.indices.data(), indexCount);
    smooth.vertexCount = mesh.vertexCount;
    smooth.primitiveCount = indexCount / 3;
    return smooth;
}

SmoothPart SubdividedCopy(GraphicsDevice& device, const ModelMeshPart& part)
{
    const VertexBuffer& vertexBuffer = *part.getVertexBufferProperty();
    const VertexDeclaration& declaration = vertexBuffer.getVertexDeclarationProperty();
    const SubdivisionLayout layout = SubdivisionLayoutOf(declaration);
    if (layout.positionOffset < 0) {
        return {};
    }
    const std::vector<std::uint8_t> bytes = AllVertexBytes(vertexBuffer, layout.stride);
    const std::vector<std::uint32_t> indices = PartIndices(part);
    const int levels = part.getPrimitiveCountProperty() <= MostFinelySmoothedTriangles ? 3 : 2;
    const SubdividedMesh mesh =
        SubdivideMesh(bytes, vertexBuffer.getVertexCountProperty(), indices, layout, levels);
    if (mesh.vertexCount < 1 || mesh.indices.empty()) {
        return {};
    }
    return UploadSmoothPart(device, declaration, mesh);
}

bool Smoothable(const ModelMeshPart& part)
{
    const int triangles = part.getPrimitiveCountProperty();
    // Other primitive types would be read as a triangle list and come out torn.
    return part.getVertexBufferProperty() != nullptr && part.getIndexBufferProperty() != nullptr &&
        triangles >= 1 && triangles <= MostSmoothedTriangles &&
        part.getPrimitiveTypeEXTProperty() == PrimitiveType::TriangleList;
}

// A part that fails is reported once and then drawn as modelled.
SmoothPart TrySubdividedCopy(GraphicsDevice& device, const ModelMeshPart& part)
{
    if (!Smoothable(part)) {
        return {};
    }
    try {
        return SubdividedCopy(device, part);
    } catch (const std::exception& error) {
        std::printf("OmbrixDravlinVRA: Ultra: a model part not made smoother (%s).\n", error.what());
        std::fflush(stdout);
        return {};
    }
}

} // namespace

bool SmoothPartCache::Draw(GraphicsDevice& device, const ModelMeshPart& part)
{
    const SmoothPart& smooth = Find(device, part);
    if (!smooth.Drawable()) {
        return false;
    }
    device.SetVertexBuffer(smooth.vertices.get());
    device.setIndicesProperty(smooth.indices.get());
    device.DrawIndexedPrimitives(PrimitiveType::TriangleList, 0, 0, smooth.vertexCount, 0, smooth.primitiveCount);
    return true;
}

const SmoothPart& SmoothPartCache::Find(GraphicsDevice& device, const ModelMeshPart& part)
{
    const auto found = parts_.find(&part);
    if (found != parts_.end() && found->second.partId == part.getIdInternal()) {
        return found->second.smooth;
    }
    Entry& entry = parts_[&part];
    entry.partId = part.getIdInternal();
    entry.smooth = TrySubdividedCopy(device, part);
    return entry.smooth;
}

} // namespace OmbrixDravlin::Game
